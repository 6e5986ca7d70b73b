"""Body pieces of the children (skin, face, hair), drawn from one template per view with each
child's colours, hair style and eye style. Every child shares the same joints, so every garment
fits every child."""
import math

from svgkit import Art, capsule, darken, ellipse, lighten, mirror, mix, move, rotate, rounded, smooth

INK = "#2B1B14"      # pupils and closed lids
FAR = 0.14           # how much darker the far-side limbs are in the side view

# Face layout shared by the views: (eye centre x, eye y, mouth centre) in design pixels.
FRONT_EYES = (28, -112)
SIDE_EYE = (44, -114)


def skin_of(ch, far=False):
    return darken(ch["skin"], FAR) if far else ch["skin"]


def shade_of(ch, far=False):
    return darken(skin_of(ch, far), 0.13)


def hair_shade(ch):
    # dark hair reads better with a lifted shade than a darker one
    base = ch["hair"]
    return lighten(base, 0.16) if sum(int(base[i:i + 2], 16) for i in (1, 3, 5)) < 200 else darken(base, 0.16)


def blush(ch):
    return mix(ch["skin"], "#FF4F5E", 0.45)


# --- limbs ------------------------------------------------------------------------------------

def arm(view, side, ch, far=False):
    a = Art()
    sx = 1 if side > 0 else -1
    if view == "side":
        x = -4 if far else 2
        a.poly(capsule((x, -30), (x, 52), 13, 12), skin_of(ch, far))
    else:
        a.poly(capsule((50 * sx, -30), (62 * sx, 52), 13, 12), skin_of(ch))
    return a


def hand(view, side, ch, far=False):
    a = Art()
    sx = 1 if side > 0 else -1
    skin = skin_of(ch, far)
    if view == "side":
        x = -4 if far else 2
        a.poly(ellipse(x + 2, 64, 13, 15.5, 28), skin)
        a.poly(ellipse(x + 11, 58, 5.5, 8, 16, rot=-25), skin)
        a.line([(x - 2, 71), (x + 5, 74)], shade_of(ch, far), 2.2, 0.8)
    else:
        cx = 63 * sx
        a.poly(ellipse(cx + 1 * sx, 65, 15, 16, 28), skin)
        # thumb towards the body for the front, away from it for the back (the palm faces in)
        tx = -10 * sx if view == "front" else 11 * sx
        a.poly(ellipse(cx + tx, 59, 5.5, 9, 16, rot=22 * sx * (1 if view == "front" else -1)), skin)
        a.line([(cx - 5 * sx, 73), (cx + 4 * sx, 75)], shade_of(ch), 2.2, 0.7)
    return a


def open_hand(view, side, ch):
    """A spread palm for waving, drawn pointing down the arm like the fist it replaces."""
    a = Art()
    sx = 1 if side > 0 else -1
    skin = skin_of(ch)
    cx, cy = 63 * sx, 66
    for k, ang in enumerate((-30, -12, 4, 20)):
        tip = rotate([(cx, cy + 24)], ang * sx, cx, cy)[0]
        a.poly(capsule((cx, cy), tip, 5.2, 4.6), skin)
    thumb = rotate([(cx, cy + 14)], 62 * sx * (1 if view == "front" else -1), cx, cy - 4)[0]
    a.poly(capsule((cx, cy - 4), thumb, 5.5, 5), skin)
    a.poly(ellipse(cx, cy + 1, 13.5, 12.5, 28), skin)
    a.poly(ellipse(cx + 1 * sx, cy + 3, 6, 4, 14), shade_of(ch), 0.3)
    return a


def leg(view, side, ch, far=False):
    a = Art()
    sx = 1 if side > 0 else -1
    if view == "side":
        x = -6 if far else 4
        a.poly(capsule((x, 66), (x, 188), 15, 14), skin_of(ch, far))
        a.poly(ellipse(x + 5, 128, 6, 5, 14), shade_of(ch, far), 0.35)  # knee
    else:
        a.poly(capsule((24 * sx, 66), (25 * sx, 188), 15, 14), skin_of(ch))
        if view == "front":
            a.poly(ellipse(24 * sx, 128, 6.5, 4.5, 14), shade_of(ch), 0.35)
    return a


def foot(view, side, ch, far=False):
    a = Art()
    sx = 1 if side > 0 else -1
    skin = skin_of(ch, far)
    if view == "side":
        x = -6 if far else 4
        a.poly(ellipse(x, 190, 13, 12, 24), skin)
        a.poly(rounded([(x - 14, 186), (x + 24, 190), (x + 34, 200), (x + 30, 210), (x - 14, 210)], [8, 10, 8, 6, 8]), skin)
        for i in range(3):
            a.circle(x + 26 - i * 6, 207 - i, 2.2, shade_of(ch, far), 0.35)
    elif view == "front":
        a.poly(ellipse(25 * sx, 190, 13, 12, 24), skin)
        a.poly(ellipse(31 * sx, 200, 20, 10.5, 28), skin)
        for i in range(4):
            a.circle((36 + i * 5) * sx if sx > 0 else (36 + i * 5) * sx, 206 - abs(i - 1.5), 2.1, shade_of(ch), 0.35)
    else:
        a.poly(ellipse(25 * sx, 190, 13, 12, 24), skin)
        a.poly(ellipse(25 * sx, 202, 15, 9, 24), skin)
        a.poly(ellipse(25 * sx, 205, 10, 4, 16), shade_of(ch), 0.3)
    return a


def torso(view, ch):
    """Neck and the body under the shirt: only the neck shows, the rest keeps gaps from showing."""
    a = Art()
    skin = ch["skin"]
    if view == "side":
        a.poly(rounded([(-8, -70), (16, -70), (18, -36), (-10, -36)], 4), skin)
        a.poly(rounded([(-32, -40), (34, -40), (46, 10), (46, 56), (-36, 56)], [12, 12, 10, 4, 4]), skin)
        a.poly(ellipse(10, -56, 12, 6, 20), shade_of(ch), 0.6)
    else:
        a.poly(rounded([(-14, -70), (14, -70), (15, -36), (-15, -36)], 4), skin)
        a.poly(rounded([(-48, -46), (48, -46), (50, 58), (-50, 58)], [16, 16, 4, 4]), skin)
        if view == "front":
            a.poly(ellipse(0, -54, 15, 6, 20), shade_of(ch), 0.6)
    return a


# --- head -------------------------------------------------------------------------------------

def head(view, ch):
    a = Art()
    skin, shade = ch["skin"], shade_of(ch)
    if view == "front":
        for sx in (-1, 1):
            a.poly(ellipse(71 * sx, -110, 13, 16, 24), skin)
            a.poly(ellipse(72 * sx, -110, 7, 10, 18), shade, 0.7)
        a.poly(ellipse(0, -120, 74, 64, 64), skin)
        for sx in (-1, 1):
            a.poly(ellipse(46 * sx, -88, 12, 7.5, 22), blush(ch), 0.6)
            a.curve((-40 * sx, -137), (-28 * sx, -146), (-16 * sx, -139), ch["brow"], 4.5)
        a.poly(ellipse(0, -97, 6, 4.5, 16), shade, 0.8)
    elif view == "side":
        a.poly(ellipse(4, -120, 72, 64, 64), skin)
        a.poly(ellipse(70, -100, 10, 9, 20), skin)  # nose
        a.poly(ellipse(-14, -110, 13, 16, 24), skin)
        a.poly(ellipse(-13, -110, 7, 10, 18), shade, 0.7)
        a.curve((-20, -116), (-14, -124), (-8, -114), shade, 2.5, 0.8)
        a.poly(ellipse(38, -90, 12, 7.5, 22), blush(ch), 0.6)
        a.curve((32, -139), (44, -147), (56, -141), ch["brow"], 4.5)
    else:
        for sx in (-1, 1):
            a.poly(ellipse(71 * sx, -110, 13, 16, 24), skin)
            a.poly(ellipse(70 * sx, -110, 6, 9, 18), shade, 0.5)
        a.poly(ellipse(0, -120, 74, 64, 64), skin)
    return a


def _eye(a, ch, cx, cy, squash, outer):
    rx = (11 if ch["eyes"] == "iris" else 10.5) * squash
    if ch["eyes"] == "iris":
        a.poly(ellipse(cx, cy, rx, 13.5, 28), "#FFFFFF")
        a.poly(ellipse(cx + 1.5 * squash, cy + 1.5, 8.5 * squash, 9.5, 24), ch["iris"])
        a.poly(ellipse(cx + 1.5 * squash, cy + 1.5, 4.6 * squash, 5, 18), INK)
        a.circle(cx + 3.5 * squash, cy - 3, 3, "#FFFFFF")
        a.circle(cx - 1.5 * squash, cy + 5, 1.5, "#FFFFFF", 0.9)
    else:
        a.poly(ellipse(cx, cy, rx, 13, 28), ch["iris"])
        a.circle(cx + 3.5 * squash, cy - 4.5, 3.8, "#FFFFFF")
        a.circle(cx - 3 * squash, cy + 4.5, 1.8, "#FFFFFF", 0.9)
    if ch["lashes"]:
        ox = cx + outer * rx * 0.8
        a.curve((ox, cy - 9), (ox + outer * 4, cy - 12), (ox + outer * 7, cy - 16), INK, 2.6)
        a.curve((ox + outer * 2, cy - 4), (ox + outer * 6, cy - 6), (ox + outer * 9, cy - 9), INK, 2.6)


def _closed_eye(a, ch, cx, cy, squash, outer):
    w = 11 * squash
    a.curve((cx - w, cy), (cx, cy + 8), (cx + w, cy), INK, 4)
    if ch["lashes"]:
        ox = cx + outer * w
        a.curve((ox, cy), (ox + outer * 4, cy + 2), (ox + outer * 7, cy + 6), INK, 2.5)


def eyes(view, ch, closed):
    a = Art()
    draw = _closed_eye if closed else _eye
    if view == "front":
        ex, ey = FRONT_EYES
        for sx in (-1, 1):
            draw(a, ch, ex * sx, ey, 1.0, sx)
    else:
        draw(a, ch, SIDE_EYE[0], SIDE_EYE[1], 0.78, -1)
    return a


def mouth(view, ch, kind):
    a = Art()
    col = ch["mouth"]
    inside = mix(col, "#5A0F1A", 0.35)
    if view == "front":
        cx, cy, w, s = 0, -78, 13, 1.0
    else:
        cx, cy, w, s = 56, -80, 9, 0.8
    if kind == "smile":
        if view == "side":
            a.curve((cx - w + 1, cy - 2), (cx + 2, cy + 7), (cx + w - 1, cy - 4), col, 4.5)
        else:
            a.curve((cx - w, cy - 4), (cx, cy + 10), (cx + w, cy - 4), col, 4.5)
    elif kind == "sad":
        a.curve((cx - w * 0.85, cy + 4), (cx, cy - 6), (cx + w * 0.85, cy + 4), col, 4.5)
    else:
        ww = w + 2
        pts = [(cx - ww, cy - 6)] + [(cx + ww * math.cos(t), cy - 6 + 20 * s * math.sin(t))
                                    for t in (i * math.pi / 16 for i in range(17))][::-1]
        pts = [(cx + ww, cy - 6)] + pts[1:]
        # the open mouth: a "D" on its back with a tongue
        d = [(cx - ww, cy - 6), (cx + ww, cy - 6)] + [(cx + ww * math.cos(t), cy - 6 + 17 * s * math.sin(t))
                                                       for t in (i * math.pi / 14 for i in range(1, 14))]
        a.poly(d, inside)
        a.poly([p for p in ellipse(cx, cy + 6 * s, 8 * s, 5 * s, 20)], "#FF7F8E")
        a.poly([(cx - ww + 3, cy - 6), (cx + ww - 3, cy - 6), (cx + ww - 4, cy - 2.5), (cx - ww + 4, cy - 2.5)], "#FFFFFF")
    return a


# --- hair -------------------------------------------------------------------------------------

def _bumpy(cx, cy, r, bumps, depth, phase=0.0, n=120):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        rr = r * (1 + depth * (0.5 + 0.5 * math.cos(bumps * t + phase)))
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    return pts


def _scallops(a, pts, r, col):
    for x, y in pts:
        a.circle(x, y, r, col)


def hair_front(view, ch):
    """The hair layer over the face (bangs, top, sides)."""
    a = Art()
    h, hs = ch["hair"], hair_shade(ch)
    style = ch["hairStyle"]
    if view == "front":
        if style == "tufts":
            cap = [(-80, -112), (-78, -150), (-58, -182), (-22, -198), (-6, -199), (0, -214), (10, -199),
                   (40, -194), (68, -172), (80, -140), (80, -112), (70, -124), (62, -134), (52, -148),
                   (40, -138), (26, -156), (12, -142), (-4, -158), (-18, -143), (-34, -155), (-46, -140),
                   (-60, -146), (-70, -126)]
            a.poly(rounded(cap, [8, 30, 30, 20, 2, 0, 2, 30, 30, 30, 8, 4, 4, 2, 5, 2, 5, 2, 5, 2, 5, 2, 4], 5), h)
            for x0, x1 in ((-50, -36), (-20, -8), (12, 24), (40, 52)):
                a.curve((x0, -176), ((x0 + x1) / 2 - 4, -168), (x1, -160), hs, 3, 0.8)
        elif style == "curls":
            col = h
            a.poly(ellipse(0, -166, 70, 26, 48), col)
            for i in range(11):
                t = math.radians(180 + i * 18)
                _scallops(a, [(66 * math.cos(t), -128 + 62 * math.sin(t))], 19, col)
            for x in (-54, -36, -18, 0, 18, 36, 54):
                a.circle(x, -161 + abs(x) / 5, 13, col)
            for x, y in ((-40, -176), (-6, -188), (30, -180), (54, -160), (-60, -150)):
                a.curve((x - 6, y + 3), (x, y - 4), (x + 6, y + 3), hs, 3, 0.9)
        elif style == "pigtails":
            cap = [(-82, -92), (-84, -140), (-62, -180), (-20, -198), (20, -198), (62, -180), (84, -140),
                   (82, -92), (70, -96), (66, -130), (48, -144), (28, -140), (8, -148), (-12, -141),
                   (-32, -148), (-52, -140), (-66, -130), (-70, -96)]
            a.poly(rounded(cap, [6, 34, 34, 30, 30, 34, 34, 6, 6, 10, 6, 8, 6, 8, 6, 8, 10, 6], 6), h)
            a.curve((-40, -184), (-20, -190), (-4, -186), lighten(h, 0.25), 4, 0.8)
        else:  # puffs: a soft curly hairline
            col = h
            a.poly(ellipse(0, -166, 70, 26, 48), col)
            for i in range(13):
                t = math.radians(180 + i * 15)
                a.circle(68 * math.cos(t), -130 + 58 * math.sin(t), 12, col)
            for x in range(-60, 61, 15):
                a.circle(x, -158 + abs(x) / 5, 9, col)
            for sx in (-1, 1):
                a.poly(ellipse(50 * sx, -181, 14, 7, 20, rot=-38 * sx), ch["accent"])
                a.poly(ellipse(53 * sx, -183, 6, 2.5, 12, rot=-38 * sx), lighten(ch["accent"], 0.45))
    elif view == "side":
        if style == "tufts":
            cap = [(-72, -96), (-78, -140), (-58, -182), (-20, -200), (-4, -214), (6, -200), (36, -196),
                   (62, -176), (76, -150), (60, -152), (64, -140), (46, -146), (40, -134), (26, -146),
                   (10, -138), (-6, -146), (-24, -130), (-30, -104), (-50, -94)]
            a.poly(rounded(cap, [10, 30, 30, 2, 0, 2, 30, 30, 4, 2, 4, 2, 4, 2, 4, 10, 10, 10, 10], 5), h)
            for x0 in (-40, -10, 20):
                a.curve((x0, -178), (x0 + 8, -172), (x0 + 16, -162), hs, 3, 0.8)
        elif style == "curls":
            a.poly(ellipse(-10, -164, 64, 30, 48), h)
            a.poly(ellipse(-40, -130, 36, 40, 32), h)
            for i in range(12):
                t = math.radians(150 + i * 18)
                a.circle(-2 + 64 * math.cos(t), -128 + 60 * math.sin(t), 19, h)
            for x in (0, 16, 32, 46):
                a.circle(x, -162 + x / 6, 12, h)
            a.circle(-58, -100, 16, h)
            for x, y in ((-36, -176), (0, -188), (34, -174), (-60, -130)):
                a.curve((x - 6, y + 3), (x, y - 4), (x + 6, y + 3), hs, 3, 0.9)
        elif style == "pigtails":
            cap = [(-74, -96), (-80, -140), (-56, -182), (-10, -200), (36, -194), (66, -172), (78, -146),
                   (60, -142), (40, -150), (20, -142), (0, -150), (-20, -136), (-30, -100), (-50, -90)]
            a.poly(rounded(cap, [10, 34, 34, 30, 30, 30, 6, 8, 6, 8, 10, 10, 10, 10], 6), h)
            a.curve((-30, -184), (-8, -192), (12, -188), lighten(h, 0.25), 4, 0.8)
        else:
            a.poly(ellipse(-10, -166, 64, 28, 48), h)
            a.poly(ellipse(-40, -130, 36, 40, 32), h)
            for i in range(13):
                t = math.radians(160 + i * 15)
                a.circle(-4 + 66 * math.cos(t), -130 + 58 * math.sin(t), 12, h)
            for x in range(-6, 50, 13):
                a.circle(x, -160 + x / 6, 9, h)
            a.circle(-62, -100, 12, h)
            a.poly(ellipse(-22, -186, 15, 7, 20, rot=-8), ch["accent"])
            a.poly(ellipse(-20, -188, 6, 2.5, 12, rot=-8), lighten(ch["accent"], 0.45))
    else:  # back: the hair covers the head
        if style == "tufts":
            cap = smooth([(-80, -112), (-74, -160), (-40, -192), (0, -200), (40, -192), (74, -160), (80, -112),
                          (64, -84), (40, -76), (20, -68), (0, -78), (-20, -68), (-40, -76), (-64, -84)], 8)
            a.poly(cap, h)
            a.poly([(-4, -198), (2, -216), (10, -198)], h)
            for x in (-44, -16, 14, 42):
                a.curve((x, -172), (x + 4, -140), (x - 2, -104), hs, 3, 0.7)
        elif style == "curls":
            a.poly(ellipse(0, -126, 72, 60, 48), h)
            for i in range(16):
                t = math.radians(150 + i * 16)
                a.circle(68 * math.cos(t), -124 + 62 * math.sin(t), 18, h)
            for x in (-46, -24, 0, 24, 46):
                a.circle(x, -80 + abs(x) / 3, 14, h)
            for x, y in ((-40, -170), (0, -182), (40, -170), (-20, -130), (24, -120), (-50, -110), (52, -108)):
                a.curve((x - 6, y + 3), (x, y - 4), (x + 6, y + 3), hs, 3, 0.9)
        elif style == "pigtails":
            _pigtails(a, ch, back=True)
            cap = smooth([(-82, -100), (-78, -156), (-44, -194), (0, -200), (44, -194), (78, -156), (82, -100),
                          (60, -70), (30, -62), (0, -66), (-30, -62), (-60, -70)], 8)
            a.poly(cap, h)
            a.line([(0, -198), (0, -150)], hs, 3, 0.7)
            for sx in (-1, 1):
                a.circle(78 * sx, -140, 10, ch["accent"])
                a.circle(78 * sx, -140, 4, lighten(ch["accent"], 0.4))
        else:
            _puffs(a, ch)
            a.poly(ellipse(0, -124, 74, 62, 48), h)
            for i in range(17):
                t = math.radians(150 + i * 15)
                a.circle(70 * math.cos(t), -124 + 62 * math.sin(t), 12, h)
            for x in range(-56, 57, 14):
                a.circle(x, -70 + abs(x) / 4, 10, h)
            for sx in (-1, 1):
                a.poly(ellipse(46 * sx, -170, 13, 7, 20, rot=-35 * sx), ch["accent"])
    return a


def _pigtails(a, ch, back=False, side=False):
    h, hs = ch["hair"], hair_shade(ch)
    for sx in ((-1,) if side else (-1, 1)):
        tx, ty = (-64, -142) if side else (80 * sx, -140)
        tail = [(tx - 6 * sx, ty - 6), (tx + 18 * sx, ty + 8), (tx + 32 * sx, ty + 40), (tx + 30 * sx, ty + 74),
                (tx + 20 * sx, ty + 96), (tx + 10 * sx, ty + 70), (tx + 4 * sx, ty + 36), (tx - 4 * sx, ty + 10)]
        a.poly(smooth(tail, 8), h)
        a.curve((tx + 10 * sx, ty + 20), (tx + 22 * sx, ty + 44), (tx + 16 * sx, ty + 74), hs, 3, 0.7)
        if not back:
            a.circle(tx, ty, 10, ch["accent"])
            a.circle(tx, ty, 4, lighten(ch["accent"], 0.4))


def _puffs(a, ch, side=False):
    h, hs = ch["hair"], hair_shade(ch)
    spots = ((-34, -186, 34, darken(h, 0.0)),) if side else ((-62, -180, 34, h), (62, -180, 34, h))
    if side:
        spots = ((-60, -176, 30, darken(h, 0.15)), (-24, -190, 34, h))
    for cx, cy, r, col in spots:
        a.poly(_bumpy(cx, cy, r, 9, 0.13, phase=cx / 10), col)
        for k in range(3):
            t = math.radians(200 + k * 50)
            x, y = cx + r * 0.55 * math.cos(t), cy + r * 0.55 * math.sin(t)
            a.curve((x - 5, y + 3), (x, y - 3), (x + 5, y + 3), hs, 2.6, 0.8)


def hair_back(view, ch):
    """Hair behind the head: volume at the back, pigtails, puffs."""
    a = Art()
    h = ch["hair"]
    back = darken(h, 0.12)
    style = ch["hairStyle"]
    if view == "front":
        if style == "tufts":
            a.poly(ellipse(0, -128, 82, 66, 48), back)
        elif style == "curls":
            a.poly(_bumpy(0, -128, 80, 14, 0.07), back)
        elif style == "pigtails":
            a.poly(ellipse(0, -126, 84, 70, 48), back)
            _pigtails(a, ch)
        else:
            a.poly(_bumpy(0, -130, 80, 16, 0.06), back)
            _puffs(a, ch)
            for sx in (-1, 1):
                a.poly(ellipse(46 * sx, -170, 13, 7, 20, rot=-35 * sx), ch["accent"])
    elif view == "side":
        if style == "tufts":
            a.poly(ellipse(-14, -132, 70, 60, 48), back)
        elif style == "curls":
            a.poly(_bumpy(-14, -130, 72, 14, 0.07), back)
        elif style == "pigtails":
            a.poly(ellipse(-14, -128, 74, 64, 48), back)
            _pigtails(a, ch, side=True)
        else:
            a.poly(_bumpy(-14, -130, 72, 16, 0.06), back)
            _puffs(a, ch, side=True)
            a.poly(ellipse(-40, -170, 13, 7, 20, rot=-50), ch["accent"])
    return a

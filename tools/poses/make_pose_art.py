#!/usr/bin/env python3
"""Draws the extra character pieces the washroom poses need into assets/art/poses/: bare torsos and
shoulders, swim pants, the washing mouths, wet-hair shine, the seated legs for the toilet and a
towel wrap.

It reuses the children's colours from tools/characters/manifest.json and the drawing kit of
tools/characters, so every piece shares the rig's joints, boxes and colours. Run it from the
repository root (Python 3, nothing to install):

    python3 tools/poses/make_pose_art.py

Like the character script it refuses to write a piece whose drawing leaves its box.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "art", "poses")
sys.path.insert(0, os.path.join(ROOT, "tools", "characters"))

from svgkit import Art, capsule, clip, darken, ellipse, inside, lighten, mix, rounded, smooth  # noqa: E402
import art_body  # noqa: E402
from art_body import shade_of, skin_of  # noqa: E402

# Swim pants, one bright pair per child: body colour, trim colour, print.
PANTS = [
    {"color": "#2F9BEA", "trim": "#FFFFFF", "print": "stripe"},
    {"color": "#36B870", "trim": "#FFE066", "print": "stripe"},
    {"color": "#FF6FA8", "trim": "#FFFFFF", "print": "dots"},
    {"color": "#FFB627", "trim": "#FF7A2F", "print": "wave"},
]
WATER = "#7CCBFF"
TOWEL = "#FFFFFF"
TOWEL_STRIPE = ["#4FC3F7", "#FF8FB1"]

# Every piece: box [x, y, w, h] in character space (design px, y down, 100 px a unit) and the joint
# it pivots on, the same conventions as the character manifest.
BOX = {
    ("front", "bare_torso"): ([-62, -70, 124, 144], (0, 60)),
    ("front", "bare_shoulder_left"): ([22, -54, 66, 76], (50, -30)),
    ("front", "bare_shoulder_right"): ([-88, -54, 66, 76], (-50, -30)),
    ("front", "swim_pants"): ([-80, 34, 160, 106], (0, 60)),
    ("front", "mouth_smile"): ([-28, -98, 56, 40], (0, -78)),
    ("front", "mouth_dirty_teeth"): ([-28, -98, 56, 40], (0, -78)),
    ("front", "mouth_clean_teeth"): ([-28, -98, 56, 40], (0, -78)),
    ("front", "mouth_open_round"): ([-28, -98, 56, 40], (0, -78)),
    ("front", "wet_hair"): ([-100, -222, 200, 132], (0, -140)),
    ("front", "seated_leg_left"): ([2, 48, 48, 122], (24, 66)),
    ("front", "seated_leg_right"): ([-50, 48, 48, 122], (-24, 66)),
    ("front", "seated_lap"): ([-66, 30, 132, 82], (0, 60)),
    ("front", "seated_pants_lowered"): ([-58, 118, 116, 34], (0, 134)),
    ("back", "bare_torso"): ([-62, -70, 124, 144], (0, 60)),
    ("back", "bare_shoulder_left"): ([-88, -54, 66, 76], (-50, -30)),
    ("back", "bare_shoulder_right"): ([22, -54, 66, 76], (50, -30)),
    ("back", "swim_pants"): ([-80, 34, 160, 106], (0, 60)),
    ("back", "wet_hair"): ([-130, -226, 260, 210], (0, -52)),
    ("side", "bare_torso"): ([-44, -70, 92, 142], (0, 60)),
    ("side", "bare_shoulder_left"): ([-24, -54, 52, 76], (2, -30)),
    ("side", "bare_shoulder_right"): ([-30, -54, 52, 76], (-4, -30)),
    ("side", "swim_pants_front"): ([-62, 34, 132, 104], (0, 60)),
    ("side", "swim_pants_back"): ([-62, 34, 132, 104], (0, 60)),
    ("side", "wet_hair"): ([-100, -222, 190, 166], (0, -140)),
    ("side", "seated_leg_left"): ([-16, 48, 96, 106], (4, 66)),
    ("side", "seated_leg_right"): ([-26, 48, 96, 106], (-6, 66)),
    ("side", "seated_lap"): ([-40, 30, 126, 70], (0, 60)),
    ("side", "seated_pants_lowered"): ([30, 100, 58, 38], (62, 118)),
    ("side", "lying_seat"): ([-46, 18, 96, 122], (0, 60)),
}
GARMENT_BOX = {
    ("front", "towel_wrap"): ([-84, 28, 168, 116], (0, 60)),
    ("back", "towel_wrap"): ([-84, 28, 168, 116], (0, 60)),
    ("side", "towel_wrap_front"): ([-62, 28, 132, 116], (0, 60)),
}


def load_children():
    with open(os.path.join(ROOT, "tools", "characters", "manifest.json"), encoding="utf-8") as f:
        return json.load(f)["characters"]


# --- bodies -----------------------------------------------------------------------------------

def bare_torso(view, ch, n):
    """Neck, shoulders and tummy in the child's skin: soft round shapes and a belly button, no lines
    across the chest or belly (a small child's body is smooth). The girls wear a swimsuit top."""
    a = Art()
    skin, shade = ch["skin"], shade_of(ch)
    light = lighten(skin, 0.12)
    if view == "side":
        a.poly(rounded([(-8, -70), (16, -70), (18, -36), (-10, -36)], 4), skin)
        body = smooth([(-14, -46), (12, -47), (28, -36), (30, -6), (36, 22), (38, 44), (30, 60), (-20, 60),
                       (-26, 36), (-24, 0), (-26, -28)], 8)
        a.poly(body, skin)
        a.poly(clip(body, [(-40, -60), (-10, -60), (-14, 70), (-40, 70)]), shade, 0.2)  # the back in shade
        a.poly(ellipse(10, -56, 12, 6, 20), shade, 0.45)
        a.poly(ellipse(22, 10, 12, 20, 24), light, 0.2)
        a.circle(31, 30, 2.2, shade, 0.7)  # belly button from the side
        if n >= 2:
            _swim_top(a, clip(body, [(-40, -40), (50, -40), (50, 4), (-40, 4)]), n)
    else:
        a.poly(rounded([(-14, -70), (14, -70), (15, -36), (-15, -36)], 4), skin)
        body = smooth([(0, -47), (34, -46), (47, -38), (46, -8), (44, 24), (47, 50), (30, 60), (0, 61),
                       (-30, 60), (-47, 50), (-44, 24), (-46, -8), (-47, -38), (-34, -46)], 8)
        a.poly(body, skin)
        for sx in (-1, 1):  # a faint shade down each side so the body reads round
            a.poly(clip(body, [(42 * sx, -60), (60 * sx, -60), (60 * sx, 70), (40 * sx, 70)]), shade, 0.2)
        if view == "front":
            a.poly(ellipse(0, -44, 15, 6, 20), shade, 0.45)  # under the chin
            a.poly(ellipse(-12, 4, 16, 24, 24), light, 0.18)
            a.circle(0, 32, 2.6, shade, 0.8)  # belly button
            if n >= 2:
                _swim_top(a, clip(body, [(-60, -40), (60, -40), (60, 6), (-60, 6)]), n, straps=True)
        elif n >= 2:
            _swim_top(a, clip(body, [(-60, -40), (60, -40), (60, 6), (-60, 6)]), n, straps=True)
    return a


def _swim_top(a, shape, n, straps=False):
    """The swimsuit's top in the colour of its pants, with their trim along the hem."""
    p = PANTS[n]
    a.poly(shape, p["color"])
    a.poly(clip(shape, [(-70, -2), (70, -2), (70, 8), (-70, 8)]), p["trim"])
    if straps:
        for sx in (-1, 1):
            a.poly(rounded([(18 * sx - 4, -47), (18 * sx + 4, -47), (22 * sx + 4, -36), (22 * sx - 4, -36)], 2), p["color"])
    if n == 2:  # the frill of the girl's swim shorts
        for x in range(-40, 41, 12):
            a.circle(x, 4, 3.6, lighten(p["color"], 0.35))


def bare_shoulder(view, side, ch, far=False):
    """Skin over the shoulder joint where a sleeve would otherwise be: plain, so it joins the arm to
    the body without showing as a disc."""
    a = Art()
    skin = skin_of(ch, far)
    if view == "side":
        x = -4 if far else 2
        a.poly(ellipse(x, -32, 13, 15, 28), skin)
    else:
        a.poly(ellipse(45 * side, -34, 14, 14, 28, rot=-20 * side), skin)
    return a


def _pants_print(a, out, p, x0, x1, y0, y1):
    if p["print"] == "stripe":
        for sx in (-1, 1):
            a.poly(clip(out, [(54 * sx, 40), (60 * sx, 40), (66 * sx, 120), (58 * sx, 120)]), p["trim"])
    elif p["print"] == "dots":
        for x in range(int(x0) + 10, int(x1) - 6, 16):
            for k, y in enumerate(range(int(y0) + 16, int(y1) - 4, 14)):
                cx = x + (8 if k % 2 else 0)
                pts = ellipse(cx, y, 3.6, 3.6, 14)
                if all(inside(q, out) for q in pts):
                    a.poly(pts, p["trim"])
    else:  # wave
        y = (y0 + y1) / 2 + 2
        pts = [(x0 + i * 4, y + 4 * math.sin(i * 0.9)) for i in range(int((x1 - x0) / 4) + 1)]
        for i in range(len(pts) - 1):
            (ax, ay), (bx, by) = pts[i], pts[i + 1]
            strip = [(ax, ay - 2.5), (bx, by - 2.5), (bx, by + 2.5), (ax, ay + 2.5)]
            a.poly(clip(out, strip), p["trim"])


def swim_pants(view, n, part="front"):
    p = PANTS[n]
    a = Art()
    c = p["color"]
    dark = darken(c, 0.3)
    if view in ("front", "back"):
        out = rounded([(-52, 44), (52, 44), (56, 70), (60, 94), (30, 98), (6, 88), (0, 84), (-6, 88),
                       (-30, 98), (-60, 94), (-56, 70)], [6, 6, 10, 5, 8, 6, 4, 6, 8, 5, 10], 5)
        a.poly(out, c)
        _pants_print(a, out, p, -58, 58, 44, 96)
        a.poly(clip(out, [(-70, 40), (70, 40), (70, 53), (-70, 53)]), p["trim"])  # waistband
        a.poly(clip(out, [(-70, 50), (70, 50), (70, 54), (-70, 54)]), dark, 0.35)
        if view == "front":
            a.circle(0, 49, 3, dark)  # the drawstring knot
            a.curve((0, 51), (-3, 58), (-6, 62), dark, 2.2)
            a.curve((0, 51), (3, 58), (6, 62), dark, 2.2)
            if n == 2:  # a little frill for the girl's swim shorts
                for x in range(-54, 55, 12):
                    a.circle(x, 95 - abs(x) * 0.08, 4.5, lighten(c, 0.35))
        else:
            a.line([(0, 56), (0, 84)], dark, 2.4, 0.45)
    else:
        if part == "front":
            out = rounded([(-30, 44), (38, 44), (42, 70), (44, 98), (20, 102), (-14, 102), (-30, 88), (-32, 64)],
                          [6, 6, 10, 6, 4, 6, 10, 10], 5)
            a.poly(out, c)
            _pants_print(a, out, dict(p, print="wave" if p["print"] == "wave" else "dots" if p["print"] == "dots" else "none"),
                         -30, 44, 44, 100)
            if p["print"] == "stripe":
                a.poly(clip(out, [(2, 40), (8, 40), (12, 110), (6, 110)]), p["trim"])
            a.poly(clip(out, [(-40, 40), (50, 40), (50, 53), (-40, 53)]), p["trim"])
            a.poly(clip(out, [(-40, 50), (50, 50), (50, 54), (-40, 54)]), dark, 0.35)
            if n == 2:
                for x in range(-22, 42, 12):
                    a.circle(x, 100, 4.5, lighten(c, 0.35))
        else:
            c = darken(c, 0.2)
            out = rounded([(-28, 74), (14, 74), (16, 100), (-28, 100)], 4, 4)
            a.poly(out, c)
    return a


def seated_leg(ch, far=False):
    """The side view's leg bent at the knee: thigh forward along the seat, shin hanging down."""
    a = Art()
    x = -6 if far else 4
    skin, shade = skin_of(ch, far), shade_of(ch, far)
    knee = (x + 56, 74)
    a.poly(capsule((x, 66), knee, 15, 14), skin)
    a.poly(capsule(knee, (x + 58, 136), 14, 13), skin)
    a.poly(ellipse(knee[0] + 6, knee[1] - 2, 7, 7, 16), shade, 0.3)
    a.curve((x + 30, 80), (x + 44, 84), (x + 52, 82), shade, 2.4, 0.35)
    return a


def seated_leg_front(ch, sx):
    """The front view's leg while seated: a short foreshortened thigh, the knee, the shin hanging down."""
    a = Art()
    skin, shade = ch["skin"], shade_of(ch)
    a.poly(capsule((24 * sx, 66), (27 * sx, 98), 16, 17), skin)
    a.poly(capsule((27 * sx, 102), (27 * sx, 150), 14, 13), skin)
    a.poly(ellipse(27 * sx, 99, 16, 13, 24), lighten(skin, 0.06))  # the knee, towards us
    a.curve((16 * sx, 109), (27 * sx, 113), (38 * sx, 109), shade, 2.4, 0.4)
    return a


def seated_lap(ch, n, view="side"):
    """What covers the lap when seated: the girls' skirt draped over the thighs, the boys' shirt hem."""
    a = Art()
    if view == "front":
        if ch["bottom"] == "skirt":
            # the skirt falls over the knees
            c = ch["baseBottom"]
            out = smooth([(-52, 38), (52, 38), (60, 70), (62, 100), (30, 106), (0, 104), (-30, 106), (-62, 100), (-60, 70)], 6)
            a.poly(out, c)
            a.poly(clip(out, [(-70, 96), (70, 96), (70, 110), (-70, 110)]), darken(c, 0.35), 0.3)
            for x in (-30, 0, 30):
                a.line([(x * 0.8, 50), (x, 98)], darken(c, 0.35), 2, 0.25)
        else:
            # the shirt's hem over the top of the thighs; the knees come forward below it
            c = ch["baseShirt"]
            out = smooth([(-54, 38), (54, 38), (59, 62), (57, 84), (28, 90), (0, 88), (-28, 90), (-57, 84), (-59, 62)], 6)
            a.poly(out, c)
            a.poly(clip(out, [(-70, 80), (70, 80), (70, 96), (-70, 96)]), darken(c, 0.35), 0.3)
        return a
    if ch["bottom"] == "skirt":
        c = ch["baseBottom"]
        out = smooth([(-32, 42), (30, 40), (62, 50), (82, 62), (78, 84), (40, 90), (0, 92), (-34, 86), (-36, 62)], 6)
        a.poly(out, c)
        a.poly(clip(out, [(-50, 36), (90, 36), (90, 48), (-50, 48)]), darken(c, 0.35), 0.35)
        for x0, x1 in ((10, 20), (36, 52), (58, 74)):
            a.line([(x0, 52), (x1, 84)], darken(c, 0.35), 2, 0.3)
        a.poly(clip(out, [(-50, 84), (90, 74), (90, 100), (-50, 100)]), darken(c, 0.35), 0.3)
    else:
        c = ch["baseShirt"]
        out = smooth([(-34, 34), (38, 34), (46, 56), (40, 74), (-4, 76), (-34, 72), (-36, 52)], 6)
        a.poly(out, c)
        a.poly(clip(out, [(-50, 66), (60, 66), (60, 80), (-50, 80)]), darken(c, 0.35), 0.28)
    return a


def seated_pants_lowered(ch, n, view="side"):
    """Underpants or shorts gathered round the shins while seated, so the child is never bare."""
    a = Art()
    c = ch["baseBottom"] if ch["bottom"] == "shorts" else "#FFFFFF"
    trim = darken(c, 0.3) if ch["bottom"] == "shorts" else ch.get("accent", "#FF8FB1")
    if view == "front":
        band = rounded([(-56, 120), (56, 120), (54, 150), (-54, 150)], 12, 5)
        a.poly(band, c)
        for y in (129, 139):
            a.curve((-50, y), (0, y + 5), (50, y), darken(c, 0.25), 2.2, 0.5)
        a.poly(clip(band, [(-60, 116), (60, 116), (60, 124), (-60, 124)]), trim)
        a.poly(clip(band, [(-60, 146), (60, 146), (60, 154), (-60, 154)]), trim)
        return a
    band = rounded([(34, 104), (86, 104), (84, 132), (36, 132)], [10, 10, 10, 10], 5)
    a.poly(band, c)
    for y in (112, 121):
        a.curve((38, y), (60, y + 4), (82, y), darken(c, 0.25), 2.2, 0.5)
    a.poly(clip(band, [(30, 100), (90, 100), (90, 108), (30, 108)]), trim)
    a.poly(clip(band, [(30, 128), (90, 128), (90, 136), (30, 136)]), trim)
    return a


def lying_seat(ch):
    """The shorts or skirt of a child lying or sitting in bed, drawn on the legs' side of the hip so
    it stays with the legs while the body sits up. The round hip under the waistband keeps the seat
    whole whatever the body's angle; the skirt lies pressed along the thighs."""
    a = Art()
    c = ch["baseBottom"]
    fold = darken(c, 0.35)
    if ch["bottom"] == "skirt":
        out = smooth([(-40, 46), (0, 40), (44, 46), (44, 84), (36, 124), (10, 134), (-24, 132), (-36, 110), (-38, 80)], 6)
    else:
        out = smooth([(-40, 46), (0, 40), (44, 46), (40, 80), (30, 112), (2, 116), (-26, 114), (-36, 96), (-38, 74)], 6)
    a.poly(out, c)
    hip = ellipse(2, 60, 40, 40, 40)
    a.poly(hip, c)
    a.poly(clip(out, [(-50, 90), (50, 90), (50, 140), (-50, 140)]), darken(c, 0.12), 0.5)  # the thighs in shade
    hem = 122 if ch["bottom"] == "skirt" else 106
    a.poly(clip(out, [(-50, hem), (50, hem), (50, 140), (-50, 140)]), fold, 0.3)
    if ch["bottom"] == "skirt":
        for x0, x1 in ((-14, -18), (4, 6), (20, 24)):
            a.line([(x0, 72), (x1, 124)], fold, 2, 0.3)
    else:
        a.curve((20, 70), (14, 84), (16, 100), fold, 2.5, 0.4)
    return a


# --- faces ------------------------------------------------------------------------------------

def _grin_outline(cx=0.0, cy=-80.0, w=17.0, h=16.0):
    """The wide open grin: flat-ish top lip, round bottom."""
    top = [(cx - w, cy - 4), (cx - w * 0.5, cy - 6.5), (cx, cy - 7), (cx + w * 0.5, cy - 6.5), (cx + w, cy - 4)]
    bottom = [(cx + w * math.cos(t), cy - 4 + h * math.sin(t)) for t in (i * math.pi / 16 for i in range(1, 16))]
    return top + bottom


def mouth(ch, kind):
    a = Art()
    col = ch["mouth"]
    inside = mix(col, "#5A0F1A", 0.35)
    if kind == "smile":
        return art_body.mouth("front", ch, "smile")
    if kind == "open_round":
        # a round "O" for drinking and gargling
        a.poly(ellipse(0, -76, 11, 13, 32), col)
        a.poly(ellipse(0, -76, 8, 10, 28), inside)
        a.poly(ellipse(0, -71, 6, 4, 18), "#FF7F8E")
        a.poly(ellipse(0, -84, 5, 2, 12), "#FFFFFF", 0.25)
        return a
    # dirty and clean teeth share one outline so the clean layer covers the dirty one exactly
    out = _grin_outline()
    a.poly(out, col)
    inner = _grin_outline(w=14.5, h=13.5)
    a.poly(inner, inside)
    a.poly(ellipse(0, -70, 8, 3.6, 18), "#FF7F8E")
    if kind == "dirty_teeth":
        tooth, gap, spot = "#F2E2A8", "#C9B06A", "#B7A04E"
    else:
        tooth, gap, spot = "#FFFFFF", "#D6E4F0", None
    upper = clip(inner, [(-20, -90), (20, -90), (20, -79), (-20, -79)])
    lower = clip(inner, [(-20, -72.5), (20, -72.5), (20, -64), (-20, -64)])
    for band_ in (upper, lower):
        if band_:
            a.poly(band_, tooth)
    for x in (-7, 0, 7):
        a.line([(x, -85), (x, -80)], gap, 1.2, 0.9)
        a.line([(x, -72), (x, -68)], gap, 1.2, 0.9)
    if spot:
        for x, y, r in ((-9, -82.5, 1.8), (4, -81.5, 1.5), (9.5, -83, 1.2), (-3, -69.5, 1.4), (6, -70, 1.2)):
            a.circle(x, y, r, spot, 0.9)
    else:
        a.poly(ellipse(-8, -83.5, 3, 1.2, 12), "#FFFFFF")
        a.poly([(10, -93), (11, -90), (14, -89), (11, -88), (10, -85), (9, -88), (6, -89), (9, -90)], "#FFFFFF")
        a.poly([(10, -92), (10.7, -90), (12.5, -89), (10.7, -88.3), (10, -86.5), (9.3, -88.3), (7.5, -89), (9.3, -90)],
               "#BDE7FF")
    return a


def _drop(a, cx, cy, s, opacity=1.0):
    pts = [(cx, cy - 9 * s)] + [(cx + 5.5 * s * math.cos(t), cy + 5.5 * s * math.sin(t))
                                for t in (math.radians(-30 + i * 15) for i in range(17))]
    a.poly(pts, WATER, opacity)
    a.poly(ellipse(cx - 1.8 * s, cy - 0.5 * s, 1.6 * s, 2.4 * s, 10), "#FFFFFF", 0.85 * opacity)


def wet_hair(view, ch):
    """Shine streaks and a few drops over the hair, for the child fresh out of the bath."""
    a = Art()
    shine = "#FFFFFF"
    dark_hair = sum(int(ch["hair"][i:i + 2], 16) for i in (1, 3, 5)) < 200
    op = 0.55 if dark_hair else 0.7
    if view == "front":
        a.curve((-56, -168), (-40, -190), (-14, -196), shine, 5, op)
        a.curve((14, -192), (30, -190), (44, -180), shine, 4, op * 0.8)
        a.curve((-66, -146), (-64, -156), (-60, -162), shine, 3.5, op * 0.7)
        # Drops high on the hair only: beside the eyes they would read as tears.
        for cx, cy, s in ((-44, -170, 0.8), (40, -172, 0.75), (22, -150, 0.7), (-30, -150, 0.7)):
            _drop(a, cx, cy, s)
        if ch["hairStyle"] == "pigtails":
            _drop(a, -92, -138, 0.8)
            _drop(a, 92, -134, 0.8)
    elif view == "side":
        a.curve((-48, -176), (-24, -196), (6, -200), shine, 5, op)
        a.curve((24, -192), (42, -186), (56, -172), shine, 4, op * 0.8)
        for cx, cy, s in ((-56, -112, 1.0), (12, -150, 0.7), (-30, -160, 0.7)):
            _drop(a, cx, cy, s)
        if ch["hairStyle"] in ("pigtails",):
            _drop(a, -72, -64, 0.8)
    else:
        a.curve((-50, -170), (-28, -192), (0, -196), shine, 5, op)
        a.curve((20, -190), (40, -182), (56, -166), shine, 4, op * 0.8)
        for cx, cy, s in ((-48, -120, 1.0), (42, -112, 0.9), (0, -92, 0.8), (-12, -150, 0.7)):
            _drop(a, cx, cy, s)
    return a


# --- towel ------------------------------------------------------------------------------------

def towel_wrap(view):
    a = Art()
    if view == "side":
        out = smooth([(-34, 40), (44, 40), (50, 80), (54, 124), (10, 130), (-36, 126), (-40, 80)], 6)
    else:
        out = smooth([(-56, 40), (0, 38), (56, 40), (64, 84), (70, 128), (20, 136), (-20, 136), (-70, 128), (-64, 84)], 6)
    a.poly(out, TOWEL)
    for k, y in enumerate((112, 122)):
        a.poly(clip(out, [(-90, y - 3.5), (90, y - 3.5), (90, y + 3.5), (-90, y + 3.5)]), TOWEL_STRIPE[k])
    a.poly(clip(out, [(-90, 36), (90, 36), (90, 50), (-90, 50)]), "#E3EEF7")  # the rolled top
    if view == "front":
        a.poly(smooth([(18, 46), (34, 44), (38, 62), (30, 92), (22, 70)], 6), "#E3EEF7")  # tucked corner
    for x in range(-60, 61, 12):
        a.line([(x, 128 + abs(x) * 0.04), (x, 133)], "#D9E6F0", 2, 0.8)
    return a


# --- writing ----------------------------------------------------------------------------------

class Writer:
    def __init__(self):
        self.errors = []
        self.rows = []

    def write(self, rel, art, box, joint, note):
        x, y, w, h = box
        e = art.extent
        if e[0] < x - 0.5 or e[1] < y - 0.5 or e[2] > x + w + 0.5 or e[3] > y + h + 0.5:
            self.errors.append("%s: drawing (%.1f %.1f .. %.1f %.1f) leaves the box %s" % (rel, e[0], e[1], e[2], e[3], box))
        path = os.path.join(OUT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(art.svg(box, note))
        jx, jy = joint
        self.rows.append((rel, box, joint, (round((jx - x) / w, 4), round((y + h - jy) / h, 4))))


def main():
    kids = load_children()
    w = Writer()
    for n, ch in enumerate(kids):
        for (view, name), (box, joint) in BOX.items():
            if name == "bare_torso":
                art = bare_torso(view, ch, n)
            elif name.startswith("bare_shoulder"):
                left = name.endswith("left")
                side = (1 if left else -1) if view == "front" else (-1 if left else 1)
                art = bare_shoulder(view, side, ch, far=(view == "side" and not left))
            elif name == "swim_pants":
                art = swim_pants(view, n)
            elif name.startswith("swim_pants_"):
                art = swim_pants(view, n, name.rsplit("_", 1)[1])
            elif name.startswith("mouth_"):
                art = mouth(ch, name[len("mouth_"):])
            elif name == "wet_hair":
                art = wet_hair(view, ch)
            elif name.startswith("seated_leg") and view == "front":
                art = seated_leg_front(ch, 1 if name.endswith("left") else -1)
            elif name.startswith("seated_leg"):
                art = seated_leg(ch, far=name.endswith("right"))
            elif name == "seated_lap":
                art = seated_lap(ch, n, view)
            elif name == "lying_seat":
                art = lying_seat(ch)
            elif name == "seated_pants_lowered":
                art = seated_pants_lowered(ch, n, view)
            else:
                raise SystemExit("no drawing for " + name)
            w.write("child%d/%s/%s.svg" % (n, view, name), art, box, joint,
                    "%s, %s view: washroom pose piece; box %s, joint %s (design px)" % (ch["name"], view, box, joint))
    for (view, name), (box, joint) in GARMENT_BOX.items():
        w.write("garments/%s/%s.svg" % (view, name), towel_wrap(view), box, joint,
                "Towel wrap, %s view, for every child; box %s, joint %s (design px)" % (view, box, joint))
    if w.errors:
        raise SystemExit("\n".join(w.errors))
    if "--table" in sys.argv:
        seen = set()
        for rel, box, joint, piv in w.rows:
            key = rel.split("/", 1)[1] if rel.startswith("child") else rel
            if key in seen:
                continue
            seen.add(key)
            print("| `%s` | %s | %s | (%s, %s) |" % (key, box, list(joint), piv[0], piv[1]))


if __name__ == "__main__":
    main()

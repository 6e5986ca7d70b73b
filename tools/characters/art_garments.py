"""Garments, one template per view and slot, filled with each garment's colour and print. The same
outlines serve the children's plain base shirt and bottom, so a chosen garment sits exactly where the
base one did."""
import math

from svgkit import Art, band, clip, darken, ellipse, fabric, lighten, mirror, rounded, smooth

FAR = 0.14  # far-side pieces in the side view are a little darker, as the limbs are


def _shade(look, t):
    s = dict(look)
    s["color"] = darken(look["color"], t)
    if "pattern" in s and "color" in s["pattern"]:
        s["pattern"] = dict(s["pattern"], color=darken(s["pattern"]["color"], t))
    for k in ("collar", "cuff", "sole", "trim", "laces", "strap"):
        if k in s:
            s[k] = darken(s[k], t)
    return s


def _hem(a, outline, y, half, col, opacity=0.28, angle=0):
    """A darker fold along a hem, waistband or cuff."""
    a.poly(clip(outline, _band_at(y, half, angle)), col, opacity)


def _band_at(y, half, angle=0):
    return band((0, y), angle, half)


# --- shirts -----------------------------------------------------------------------------------

SHIRT = {
    "front": [(-18, -54), (-8, -46), (0, -44), (8, -46), (18, -54), (44, -48), (56, -34), (54, 2), (58, 72),
              (30, 76), (0, 77), (-30, 76), (-58, 72), (-54, 2), (-56, -34), (-44, -48)],
    "back": [(-18, -57), (0, -58), (18, -57), (44, -48), (56, -34), (54, 2), (58, 72), (30, 76), (0, 77),
             (-30, 76), (-58, 72), (-54, 2), (-56, -34), (-44, -48)],
    "side": [(-8, -51), (14, -49), (34, -47), (48, -32), (52, -2), (58, 36), (55, 72), (12, 78), (-44, 75),
             (-46, 20), (-44, -22), (-30, -47)],
}
SHIRT_R = {
    "front": [3, 4, 4, 4, 3, 10, 12, 8, 5, 3, 3, 3, 5, 8, 12, 10],
    "back": [4, 6, 4, 10, 12, 8, 5, 3, 3, 3, 5, 8, 12, 10],
    "side": [4, 6, 12, 16, 18, 16, 6, 4, 6, 12, 16, 16],
}


def shirt_body(view, look, tee=False):
    a = Art()
    out = rounded(SHIRT[view], SHIRT_R[view], 5)
    fabric(a, out, look)
    _hem(a, out, 72, 6, darken(look["color"], 0.35))
    if view == "front":
        if tee:
            a.curve((-19, -53), (0, -38), (19, -53), darken(look["color"], 0.18), 4)
        else:
            for y in (-24, 0, 24, 50):
                a.circle(0, y, 3, lighten(look.get("collar", "#FFFFFF"), 0.1))
                a.circle(0, y, 3, darken(look["color"], 0.3), 0.35)
    elif view == "back":
        if not tee:
            a.poly(rounded([(-20, -57), (20, -57), (22, -49), (-22, -49)], 4), look["collar"])
        else:
            a.curve((-19, -56), (0, -60), (19, -56), darken(look["color"], 0.18), 4)
        a.curve((-30, -36), (0, -30), (30, -36), darken(look["color"], 0.3), 2.5, 0.35)
    else:
        if tee:
            a.curve((-6, -55), (6, -50), (15, -53), darken(look["color"], 0.18), 4)
    return a


def _sleeve_outline(shoulder, wrist, sign):
    """A short sleeve on an arm from `shoulder` towards `wrist`; sign > 0 puts its outer edge on +x."""
    ax, ay = wrist[0] - shoulder[0], wrist[1] - shoulder[1]
    n = math.hypot(ax, ay)
    ux, uy = ax / n, ay / n
    px, py = uy * sign, -ux * sign   # outward across the arm
    if sign < 0:
        px, py = -uy, ux
    frame = [(-17, -8), (-12, -19), (0, -22), (14, -18), (19, -6), (18, 26), (-17, 26)]
    pts = [(shoulder[0] + u * ux + v * px, shoulder[1] + u * uy + v * py) for v, u in frame]
    out = rounded(pts, [6, 8, 10, 8, 6, 3, 3], 5)
    cuff = (shoulder[0] + 23 * ux, shoulder[1] + 23 * uy)
    return out, cuff, math.degrees(math.atan2(py, px))


def sleeve(view, side, look, far=False):
    """side > 0: the sleeve on the +x arm (front: the child's left; back: the child's right)."""
    a = Art()
    if far:
        look = _shade(look, FAR)
    if view == "side":
        x = -4 if far else 2
        out, cuff, ang = _sleeve_outline((x, -30), (x, 52), 1)
    else:
        sx = 1 if side > 0 else -1
        out, cuff, ang = _sleeve_outline((50 * sx, -30), (62 * sx, 52), sx)
    fabric(a, out, look)
    a.poly(clip(out, band(cuff, ang, 3.5)), darken(look["color"], 0.35), 0.3)
    return a


def collar(view, look):
    a = Art()
    col = look["collar"]
    edge = darken(col, 0.18)
    if view == "front":
        a.poly(rounded([(-16, -62), (16, -62), (17, -53), (-17, -53)], 4), edge)
        for sx in (-1, 1):
            wing = [(-2 * sx, -45), (-13 * sx, -60), (-25 * sx, -53), (-21 * sx, -29)]
            if sx < 0:
                wing = list(reversed(wing))
            a.poly(rounded(wing, [2, 5, 6, 3], 5), col)
            a.curve((-4 * sx, -44), (-14 * sx, -40), (-20 * sx, -31), edge, 2.2, 0.8)
    else:
        a.poly(rounded([(-12, -62), (16, -60), (17, -52), (-12, -54)], 4), edge)
        a.poly(rounded([(12, -56), (30, -56), (40, -36), (20, -44)], [3, 5, 3, 4], 5), col)
        a.curve((14, -52), (23, -44), (36, -38), edge, 2.2, 0.8)
    return a


def tie(view, look):
    a = Art()
    if view == "front":
        knot = rounded([(-7, -46), (7, -46), (5, -33), (-5, -33)], 2, 3)
        blade = rounded([(-5, -33), (5, -33), (11, 16), (0, 30), (-11, 16)], [1, 1, 4, 2, 4], 4)
    else:
        knot = rounded([(30, -48), (40, -47), (40, -37), (32, -37)], 2, 3)
        blade = rounded([(32, -37), (40, -37), (53, 12), (50, 24), (41, 16)], [1, 1, 4, 2, 4], 4)
    fabric(a, blade, look)
    fabric(a, knot, look)
    a.poly(knot, darken(look["color"], 0.3), 0.3)
    return a


# --- shorts and skirts ------------------------------------------------------------------------

def bottom(view, kind, look, part="front"):
    """`kind` is "shorts" or "skirt"; the side view has a front and a back part."""
    a = Art()
    c = look["color"]
    if view in ("front", "back"):
        if kind == "shorts":
            out = rounded([(-54, 44), (54, 44), (58, 78), (62, 110), (34, 114), (8, 112), (4, 90), (0, 86),
                           (-4, 90), (-8, 112), (-34, 114), (-62, 110), (-58, 78)],
                          [6, 6, 10, 5, 4, 4, 6, 4, 6, 4, 4, 5, 10], 5)
            fabric(a, out, look)
            _hem(a, out, 47, 4.5, darken(c, 0.35), 0.35)
            if view == "front":
                a.curve((2, 54), (6, 70), (1, 84), darken(c, 0.35), 2.5, 0.5)
                for sx in (-1, 1):
                    a.curve((40 * sx, 54), (30 * sx, 62), (28 * sx, 74), darken(c, 0.35), 2.5, 0.45)
            else:
                a.line([(0, 52), (0, 86)], darken(c, 0.35), 2.5, 0.45)
                for sx in (-1, 1):
                    a.poly(rounded([(14 * sx, 60), (38 * sx, 60), (37 * sx, 78), (15 * sx, 78)], 5), darken(c, 0.25), 0.35)
        else:
            out = smooth([(-52, 44), (0, 43), (52, 44), (60, 72), (76, 116), (40, 126), (0, 128), (-40, 126),
                          (-76, 116), (-60, 72)], 6)
            fabric(a, out, look)
            _hem(a, out, 47, 4.5, darken(c, 0.35), 0.35)
            _hem(a, out, 124, 5, darken(c, 0.35), 0.3)
            for x in (-40, -14, 14, 40):
                a.line([(x * 0.55, 56), (x, 120)], darken(c, 0.35), 2, 0.3)
    else:
        if part == "back":
            look = _shade(look, 0.2)
            c = look["color"]
        if kind == "shorts":
            if part == "front":
                out = rounded([(-44, 44), (56, 44), (60, 76), (56, 108), (32, 114), (-16, 114), (-42, 98), (-46, 70)],
                              [6, 6, 10, 5, 4, 4, 10, 10], 5)
                fabric(a, out, look)
                _hem(a, out, 47, 4.5, darken(c, 0.35), 0.35)
                a.curve((42, 54), (34, 62), (34, 76), darken(c, 0.35), 2.5, 0.45)
            else:
                out = rounded([(-28, 76), (14, 76), (16, 110), (-28, 112)], [4, 4, 4, 4], 4)
                fabric(a, out, look)
        else:
            if part == "front":
                out = smooth([(-42, 44), (54, 44), (62, 80), (70, 116), (34, 124), (-6, 126), (-52, 118), (-50, 80)], 6)
                fabric(a, out, look)
                _hem(a, out, 47, 4.5, darken(c, 0.35), 0.35)
                _hem(a, out, 124, 5, darken(c, 0.35), 0.3)
                for x0, x1 in ((0, 4), (22, 40), (-20, -28)):
                    a.line([(x0, 56), (x1, 118)], darken(c, 0.35), 2, 0.3)
            else:
                out = smooth([(-30, 62), (36, 62), (56, 100), (68, 128), (10, 132), (-50, 128), (-46, 96)], 6)
                fabric(a, out, look)
    return a


# --- socks and shoes --------------------------------------------------------------------------

def _sock_outline(view, sx, far):
    if view == "side":
        x = -6 if far else 4
        pts = [(x - 16, 146), (x + 16, 146), (x + 16, 182), (x + 28, 188), (x + 36, 198), (x + 32, 211),
               (x - 16, 211), (x - 17, 196)]
        return rounded(pts, [3, 3, 6, 8, 8, 6, 8, 6], 5), x
    if view == "front":
        pts = [(9, 146), (41, 146), (41, 186), (50, 192), (53, 200), (48, 210), (30, 212), (12, 210), (7, 200), (9, 190)]
        r = [3, 3, 6, 6, 6, 6, 4, 6, 6, 4]
    else:
        pts = [(9, 146), (41, 146), (41, 196), (38, 208), (25, 212), (12, 208), (9, 196)]
        r = [3, 3, 8, 8, 4, 8, 8]
    pts = [(p[0] * sx, p[1]) for p in pts]
    if sx < 0:
        pts, r = list(reversed(pts)), list(reversed(r))
    return rounded(pts, r, 5), 25 * sx


def socks(view, side, look, far=False):
    a = Art()
    if far:
        look = _shade(look, FAR)
    sx = 1 if side > 0 else -1
    out, cx = _sock_outline(view, sx, far)
    fabric(a, out, look)
    cuff = clip(out, _band_at(151, 6))
    a.poly(cuff, look["cuff"])
    for k in range(-2, 3):
        a.line([(cx + k * 6, 147), (cx + k * 6, 155)], darken(look["cuff"], 0.25), 1.8, 0.6)
    return a


def _shoe_parts(view, sx, far):
    """Upper, sole, toe cap and the point where laces or a strap go."""
    if view == "side":
        x = -6 if far else 4
        upper = rounded([(x - 16, 184), (x - 14, 174), (x + 6, 174), (x + 16, 182), (x + 36, 190), (x + 46, 198),
                         (x + 46, 205), (x - 18, 205)], [6, 4, 6, 8, 8, 6, 3, 4], 5)
        sole = rounded([(x - 20, 202), (x + 48, 202), (x + 48, 211), (x - 20, 211)], [3, 6, 4, 4], 4)
        toe = ellipse(x + 38, 200, 10, 6, 20)
        return upper, sole, toe, (x + 12, 186)
    if view == "front":
        up = [(6, 186), (14, 177), (36, 177), (48, 185), (56, 197), (55, 205), (4, 205), (2, 196)]
        ur = [8, 6, 6, 10, 8, 4, 4, 6]
        so = [(-1, 202), (59, 202), (59, 211), (-1, 211)]
        toe = ellipse(34 * sx, 200, 17, 6.5, 24)
        lace = (26 * sx, 184)
    else:
        up = [(5, 184), (12, 177), (38, 177), (45, 184), (48, 199), (46, 205), (4, 205), (2, 199)]
        ur = [6, 6, 6, 6, 6, 4, 4, 6]
        so = [(0, 202), (50, 202), (50, 211), (0, 211)]
        toe = rounded([(20 * sx, 175), (30 * sx, 175), (30 * sx, 188), (20 * sx, 188)], 3, 3)  # heel tab
        lace = None
    up = [(p[0] * sx, p[1]) for p in up]
    so = [(p[0] * sx, p[1]) for p in so]
    if sx < 0:
        up, ur, so = list(reversed(up)), list(reversed(ur)), list(reversed(so))
    return rounded(up, ur, 5), rounded(so, [3, 3, 4, 4], 4), toe, lace


def shoes(view, side, look, far=False):
    a = Art()
    if far:
        look = _shade(look, FAR)
    sx = 1 if side > 0 else -1
    upper, sole, toe, lace = _shoe_parts(view, sx, far)
    fabric(a, upper, look)
    if view != "back":
        a.poly(clip(toe, [(-999, -999), (999, -999), (999, 203), (-999, 203)]), look["trim"])
    else:
        a.poly(clip(upper, _band_at(198, 4.5)), darken(look["color"], 0.3), 0.35)
        a.poly(toe, look["trim"])
    a.poly(sole, look["sole"])
    a.poly(clip(sole, _band_at(209, 2)), darken(look["sole"], 0.2), 0.5)
    if lace is not None:
        lx, ly = lace
        if "strap" in look:
            a.poly(rounded([(lx - 13, ly - 3), (lx + 13, ly - 3), (lx + 13, ly + 4), (lx - 13, ly + 4)], 3), look["strap"])
            a.circle(lx + 8 * (sx if view != "side" else 1), ly + 0.5, 2.6, lighten(look["strap"], 0.5))
        else:
            for k in (-4, 3):
                a.line([(lx - 7, ly + k), (lx + 7, ly + k + 1)], look["laces"], 2.6)
    return a

"""The wardrobe's garment samples: each shirt, tie, bottom, socks and shoes of the children's
manifest drawn flat, as it lies or hangs in the wardrobe, in the same colours and prints as the
pieces the children wear (the prints come from the same fabric code).

Coordinates are design pixels, y down, the sample's centre at (0, 0); 100 px are one unit of the
wardrobe's garment shelf space.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "characters"))

from svgkit import Art, band, clip, darken, ellipse, fabric, lighten, mirror, rounded  # noqa: E402

OUTLINE = 3.0


def _edge(a, pts, col, w=OUTLINE):
    a.line(pts + pts[:1], col, w, 0.55)


def shirt(look):
    """Short-sleeved shirt with a collar and buttons, front view, 150 x 130."""
    a = Art()
    pts = [(-20, -60), (-46, -57), (-75, -34), (-60, -12), (-47, -24), (-47, 63), (47, 63),
           (47, -24), (60, -12), (75, -34), (46, -57), (20, -60), (0, -44)]
    body = rounded(pts, [4, 12, 8, 6, 3, 8, 8, 3, 6, 8, 12, 4, 3], 4)
    fabric(a, body, look, anchor=(0, -40))
    dark = darken(look["color"], 0.3)
    # hem and sleeve cuffs
    a.clipped(body, band((0, 60), 0, 4), dark, 0.35)
    for s in (-1, 1):
        a.clipped(body, band((s * 67, -23), s * 55, 4), dark, 0.35)
    # placket with buttons
    a.line([(0, -40), (0, 60)], dark, 2.5, 0.35)
    for y in (-28, -6, 16, 38):
        a.circle(0, y, 4.2, lighten(look.get("collar", "#FFFFFF"), 0.1))
        a.circle(0, y, 4.2, dark, 0.15)
    # collar: two rounded flaps
    col = look.get("collar", "#FFFFFF")
    left = rounded([(0, -44), (-21, -61), (-27, -54), (-13, -30)], [2, 4, 5, 5], 3)
    for flap in (left, [(-x, y) for x, y in left]):
        a.poly(flap, col)
        a.line(flap + flap[:1], darken(col, 0.35), 2, 0.5)
    _edge(a, body, darken(look["color"], 0.45))
    return a


def tie(look):
    """Knot and blade, 36 x 100."""
    a = Art()
    knot = rounded([(-12, -50), (12, -50), (8, -32), (-8, -32)], 3, 3)
    blade = rounded([(-7, -33), (7, -33), (17, 30), (0, 50), (-17, 30)], [2, 2, 5, 4, 5], 4)
    fabric(a, blade, look, anchor=(0, -33))
    a.clipped(blade, band((0, -33), 0, 3), darken(look["color"], 0.3), 0.35)
    fabric(a, knot, look, anchor=(0, -50))
    a.poly(knot, darken(look["color"], 0.25), 0.3)
    _edge(a, blade, darken(look["color"], 0.45), 2.5)
    _edge(a, knot, darken(look["color"], 0.45), 2.5)
    return a


def shorts(look):
    """Shorts lying flat, 130 x 70."""
    a = Art()
    pts = [(-58, -35), (58, -35), (65, 30), (64, 35), (8, 35), (0, 6), (-8, 35), (-64, 35), (-65, 30)]
    out = rounded(pts, [5, 5, 4, 4, 4, 3, 4, 4, 4], 4)
    fabric(a, out, look, anchor=(0, -35))
    dark = darken(look["color"], 0.3)
    a.clipped(out, band((0, -27), 0, 8), dark, 0.3)   # waistband
    a.line([(0, -19), (0, 2)], dark, 2.5, 0.35)       # fly seam
    for s in (-1, 1):
        a.clipped(out, band((s * 36, 30), s * -3, 4), dark, 0.3)  # leg hems
    a.circle(0, -27, 3.5, lighten(look["color"], 0.5))
    _edge(a, out, darken(look["color"], 0.45))
    return a


def skirt(look):
    """A flared, pleated skirt, 140 x 80."""
    a = Art()
    hem = [(70 - 14 * i, 34 + (6 if i % 2 else 0)) for i in range(11)]
    out = rounded([(-44, -40), (44, -40)] + hem, [5, 5] + [4] * len(hem), 3)
    fabric(a, out, look, anchor=(0, -40))
    dark = darken(look["color"], 0.3)
    a.clipped(out, band((0, -32), 0, 8), dark, 0.3)
    for x in (-42, -14, 14, 42):
        a.line([(x * 0.6, -24), (x, 34)], dark, 2.5, 0.28)
    a.circle(28, -32, 3.5, lighten(look["color"], 0.5))
    _edge(a, out, darken(look["color"], 0.45))
    return a


def socks(look):
    """A pair, side by side, toes to the right, 100 x 80."""
    a = Art()
    for dx, shade in ((-22, 0.12), (22, 0.0)):
        s = dict(look, color=darken(look["color"], shade))
        leg = rounded([(dx - 17, -40), (dx + 13, -40), (dx + 13, 14), (dx + 28, 17), (dx + 28, 40),
                       (dx - 17, 40)], [4, 4, 8, 10, 12, 12], 4)
        fabric(a, leg, s, anchor=(dx, -40))
        cuff = clip(leg, band((dx, -33), 0, 8))
        a.poly(cuff, darken(look["cuff"], shade))
        for k in range(-14, 14, 6):
            a.clipped(cuff, band((dx + k, -33), 90, 1.2), darken(look["cuff"], shade + 0.2), 0.5)
        a.clipped(leg, band((dx + 20, 30), 90, 8), darken(look["color"], shade + 0.15), 0.35)  # toe
        _edge(a, leg, darken(look["color"], 0.5), 2.5)
    return a


def shoes(look):
    """A pair of shoes, toes to the right, the far one behind, 130 x 56."""
    a = Art()
    for dx, dy, shade in ((-14, -5, 0.14), (12, 3, 0.0)):
        col = darken(look["color"], shade)
        upper = rounded([(dx - 44, -22 + dy), (dx - 8, -22 + dy), (dx + 2, -6 + dy), (dx + 44, 4 + dy),
                         (dx + 50, 14 + dy), (dx - 48, 14 + dy)], [10, 8, 10, 12, 6, 6], 4)
        fabric(a, upper, dict(look, color=col), anchor=(dx, dy))
        sole = rounded([(dx - 50, 12 + dy), (dx + 52, 12 + dy), (dx + 50, 22 + dy), (dx - 48, 22 + dy)], 5, 3)
        a.poly(sole, darken(look["sole"], shade))
        a.poly(clip(upper, band((dx - 40, dy), 90, 5)), darken(look["trim"], shade), 0.9)  # heel tab
        if "laces" in look:
            for k in range(3):
                x = dx - 6 + k * 11
                a.line([(x - 5, -10 + dy + k * 3), (x + 5, -4 + dy + k * 3)], darken(look["laces"], shade), 3.2)
        else:
            a.poly(clip(upper, band((dx - 4, dy), 75, 5)), darken(look["strap"], shade))
            a.circle(dx - 8, -8 + dy, 3, "#FFD43B")
        _edge(a, upper, darken(look["color"], 0.5), 2.5)
    return a


KINDS = {
    "shirt": (shirt, "shirts", (150, 130)),
    "tie": (tie, "ties", (36, 100)),
    "shorts": (shorts, "shorts", (130, 70)),
    "skirt": (skirt, "skirts", (140, 80)),
    "socks": (socks, "socks", (100, 80)),
    "shoes": (shoes, "shoes", (130, 56)),
}


def sample_svg(kind, look, index):
    draw, _, (w, h) = KINDS[kind]
    a = draw(look)
    x0, y0, x1, y1 = a.extent
    pad = 3
    if x0 < -w / 2 - pad or y0 < -h / 2 - pad or x1 > w / 2 + pad or y1 > h / 2 + pad:
        raise SystemExit("%s %d leaves its box: %s" % (kind, index, a.extent))
    note = ("Wardrobe sample: %s %d, %dx%d px, drawn to the garment shelf space (100 px a unit), pivot at the "
            "centre. Same colours and print as the matching garment the children wear." % (kind, index, w, h))
    return a.svg((-w / 2 - pad, -h / 2 - pad, w + 2 * pad, h + 2 * pad), note)

"""Connect the dots: the room, the dot and its stretch of small dots, the two pictures' guides
and finished drawings, and the prefabs that lay each picture out (dots in tracing order, each
with the stretch that leads to it and the drawing it reveals)."""
import json
import math

from common import OUTLINE, circle, ellipse, g, lgrad, n, path, poly, rect, rgrad, sparkle, star, stroke, svg
from colouring import _dump

PX = 100.0
STEP = 0.36  # world units between the small dots of a stretch


def house_dots():
    return [(-1.6, -2.0), (1.6, -2.0), (1.6, 0.5), (0.0, 2.2), (-1.6, 0.5)]


def star_dots():
    pts = []
    for i in range(10):
        r = 2.3 if i % 2 == 0 else 1.0
        a = math.radians(90 - 36 * i)
        pts.append((round(r * math.cos(a), 3), round(r * math.sin(a) - 0.1, 3)))
    return pts


def stretch(a, b):
    """The small dots between two dots, ends left out."""
    d = math.hypot(b[0] - a[0], b[1] - a[1])
    k = max(1, int(round(d / STEP)))
    return [(round(a[0] + (b[0] - a[0]) * i / k, 3), round(a[1] + (b[1] - a[1]) * i / k, 3)) for i in range(1, k)]


def guide(dots, w, h):
    """The faint dashed outline through the dots, in a w x h unit box centred on the section."""
    pts = [((x + w / 2) * PX, (h / 2 - y) * PX) for x, y in dots]
    d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in pts) + " Z"
    return svg(w * PX, h * PX, "The picture's guide: a faint dashed outline through its dots.",
               [path(d, "none", extra=' stroke="#B9AEDB" stroke-width="8" stroke-dasharray="6 22" stroke-linecap="round" stroke-linejoin="round"')])


def dot():
    return svg(80, 80, "A dot to reach: pale yellow with a purple rim; tinted green once reached.",
               [circle(40, 42, 34, "#3B2F57", 0.2), circle(40, 40, 34, "#7B61C9"), circle(40, 40, 25, "#FFF2B3"),
                circle(32, 31, 7, "#FFFFFF")])


def small_dot():
    return svg(24, 24, "One small dot of a stretch, clear until the stretch draws itself.", [circle(12, 12, 10, "#6A4FC0")])


def house_drawing():
    """The finished house: 380x460 px, centred where the dots' middle is (the dots at the walls'
    corners and the roof's tip)."""
    # section units to px of this 3.8 x 4.6 box, centred on the section's (0, 0.1)
    def p(x, y):
        return (x + 1.9) * PX, (2.3 + 0.1 - y) * PX
    wall = [p(-1.6, -2.0), p(1.6, -2.0), p(1.6, 0.5), p(-1.6, 0.5)]
    roof = [p(-1.85, 0.4), p(0, 2.2), p(1.85, 0.4)]
    it = [poly(wall, "#FFCF70", extra=' stroke="%s" stroke-width="10" stroke-linejoin="round"' % OUTLINE),
          poly(roof, "#EF5B5B", extra=' stroke="%s" stroke-width="10" stroke-linejoin="round"' % OUTLINE)]
    dx, dy = p(-0.35, -0.6)
    it += [rect(dx, dy, 70, 140 - 2, "#8C5A2E", extra=' stroke="%s" stroke-width="8"' % OUTLINE, rx=30), circle(dx + 54, dy + 80, 6, "#FFD23F")]
    for wx in (-1.25, 0.6):
        x, y = p(wx, 0.1)
        it += [rect(x, y, 65, 65, "#9EE0FF", extra=' stroke="%s" stroke-width="8"' % OUTLINE, rx=6),
               stroke("M%s %s L%s %s M%s %s L%s %s" % (n(x + 32), n(y), n(x + 32), n(y + 65), n(x), n(y + 32), n(x + 65), n(y + 32)), OUTLINE, 6)]
    cx, cy = p(0, 1.1)
    it += [circle(cx, cy, 26, "#FFFFFF", extra=' stroke="%s" stroke-width="7"' % OUTLINE), sparkle(cx + 120, cy - 70, 16, "#FFC93C")]
    return svg(380, 460, "The house the dots make, coloured in: yellow walls, a red roof, a door and two windows.", it)


def star_drawing():
    """The finished star: 500x500 px centred on the section's (0, -0.1)."""
    pts = [((x + 2.5) * PX, (2.4 - y) * PX) for x, y in star_dots()]
    it = [poly(pts, "#FFC93C", extra=' stroke="%s" stroke-width="12" stroke-linejoin="round"' % OUTLINE)]
    cx, cy = 250, 260
    it += [circle(cx - 40, cy - 10, 12, OUTLINE), circle(cx + 40, cy - 10, 12, OUTLINE),
           stroke("M%s %s Q%s %s %s %s" % (cx - 40, cy + 30, cx, cy + 70, cx + 40, cy + 30), OUTLINE, 10),
           circle(cx - 80, cy + 25, 16, "#FF9FB3", 0.8), circle(cx + 80, cy + 25, 16, "#FF9FB3", 0.8),
           sparkle(60, 60, 22, "#FFC93C"), sparkle(440, 80, 18, "#FF8FB8")]
    return svg(500, 500, "The star the dots make, coloured in, with a smile.", it)


def background():
    defs = [lgrad("dwall", 0, 0, 0, 740, [(0, "#FFF1D6"), (1, "#FDE3B8")]),
            lgrad("dfloor", 0, 740, 0, 1000, [(0, "#9ED4A8"), (1, "#7CC08A")]),
            lgrad("cork", 0, 120, 0, 860, [(0, "#D9A66B"), (1, "#C98F52")])]
    it = [rect(0, 0, 2400, 740, "url(#dwall)")]
    for row, y in enumerate(range(40, 720, 100)):
        for x in range(50 + (70 if row % 2 else 0), 2400, 140):
            it.append(star(x, y, 9, "#F6D49A") if (row + x // 140) % 2 else circle(x, y, 6, "#F6D49A"))
    it += [rect(0, 740, 2400, 260, "url(#dfloor)"), rect(0, 730, 2400, 16, "#FFFFFF")]
    # the cork board with two sheets pinned up, one for each picture; within world |x| 6.55, so
    # every screen shows it whole and the grown-ups' home button stays off it
    it += [rect(557, 80, 1290, 800, "#000000", 0.12, rx=34), rect(545, 66, 1310, 800, "#A8683C", rx=34),
           rect(571, 92, 1258, 748, "url(#cork)", rx=20)]
    for k in range(90):
        it.append(circle(590 + (k * 197) % 1220, 110 + (k * 89) % 710, 4, "#B8864E", 0.55))
    for cx in (870, 1530):
        it += [rect(cx - 276, 130, 560, 680, "#5B3E2A", 0.15, rx=10), rect(cx - 280, 120, 560, 680, "#FFFFFF", rx=10),
               circle(cx - 232, 150, 12, "#EF5B5B"), circle(cx + 232, 150, 12, "#4AA3DF")]
    # crayons on the ledge
    it += [rect(545, 860, 1310, 26, "#8C5A2E", rx=10)]
    for k, col in enumerate(["#EF5B5B", "#FFB020", "#69C779", "#4AA3DF", "#A77BD8"]):
        it.append(g([rect(-12, -70, 24, 140, col, rx=8), path("M-12 70 L0 96 L12 70 Z", "#FFE0B8")],
                    "translate(%s 850) rotate(90)" % (1560 + k * 56)))
    return svg(2400, 1000, "The classroom's drawing corner: a cork board with two sheets pinned up, one per dot "
               "picture, crayons on its ledge.", it, defs)


def section(name, dots, drawing, size, drawing_centre, w, h):
    """A picture as a prefab placed as `name` at the scene's top level (the dots' data names their
    stretches and drawing by path)."""
    children = [{"name": "Drawing", "position": list(drawing_centre), "scale": [0, 0, 1],
                 "sprite": {"image": "art/library/dots/%s_drawing.svg" % drawing, "size": list(size), "order": 3}}]
    lines = [{"name": "Guide", "sprite": {"image": "art/library/dots/%s_guide.svg" % drawing, "size": [w, h], "order": 1}}]
    dot_objs = []
    for i, p in enumerate(dots):
        prev = dots[i - 1]  # the first dot's stretch closes the outline from the last
        pts = stretch(prev, p)
        for j, q in enumerate(pts):
            lines.append({"name": "Stretch%d_%d" % (i, j), "position": list(q),
                          "sprite": {"image": "art/library/dots/small_dot.svg", "size": [0.2, 0.2], "color": "#ffffff00", "order": 2}})
        dot_objs.append({"name": "Dot%d" % i, "position": list(p),
                         "sprite": {"image": "art/library/dots/dot.svg", "size": [0.8, 0.8], "order": 5},
                         "scripts": [{"class": "MiniGame_8_DotData", "fields": {
                             "mainObject": "%s/Drawing" % name,
                             "arrayOfInvisiblePoints": ["%s/Lines/Stretch%d_%d" % (name, i, j) for j in range(len(pts))]}}]})
    body = {"name": name, "children": children + [{"name": "Lines", "children": lines}, {"name": "Dots", "children": dot_objs}]}
    head = ("// The %s dot picture, written by tools/library/make_library_art.py: change the script, not this\n"
            "// file. Place it as \"%s\" at the scene's top level: the dots name their stretches and the\n"
            "// drawing by path. Dots in tracing order; each one's stretch of small dots leads to it (the\n"
            "// first dot's closes the outline from the last).\n" % (drawing, name))
    return head + _dump(body) + "\n"


def write_all(write):
    write("library/dots/background.svg", background())
    write("library/dots/dot.svg", dot())
    write("library/dots/small_dot.svg", small_dot())
    write("library/dots/house_drawing.svg", house_drawing())
    write("library/dots/star_drawing.svg", star_drawing())
    write("library/dots/house_guide.svg", guide(house_dots(), 4.4, 5.2))
    write("library/dots/star_guide.svg", guide(star_dots(), 5.0, 5.2))
    write("prefabs/library/dots_house.json", section("Section1", house_dots(), "house", (3.8, 4.6), (0, 0.1), 4.4, 5.2))
    write("prefabs/library/dots_star.json", section("Section2", star_dots(), "star", (5.0, 5.0), (0, -0.1), 5.0, 5.2))

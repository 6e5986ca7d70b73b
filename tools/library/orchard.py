"""Fruit catching: the orchard under a wide tree whose fruit falls, and the basket in two
pieces (the inside behind the caught fruit, the front before it)."""
import math
import random

from common import circle, ellipse, g, lgrad, n, path, poly, rect, rgrad, sparkle, star, stroke, svg
from shapes import blob_pts


def _blob_d(circles):
    pts = blob_pts(circles, k=30)
    return "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in pts) + " Z"


def background():
    defs = [lgrad("osky", 0, 0, 0, 700, [(0, "#8ED6FF"), (1, "#DDF4FF")]),
            lgrad("ograss", 0, 640, 0, 1000, [(0, "#8FD46B"), (1, "#62B44A")])]
    # Drawn in the design's 2400x1000 and moved down a unit: the picture reaches 100 px above it,
    # what a 4:3 screen sees over the crown, so no leaf crosses the top edge to be stretched there.
    it = [rect(0, -100, 2400, 1100, "url(#osky)")]
    it += [circle(1900, 330, 70, "#FFE066", 0.9)]
    # far hills and a fence
    it += [path("M0 640 Q300 500 700 600 Q1100 690 1500 570 Q1900 470 2400 600 L2400 1000 L0 1000 Z", "#B6E59A"),
           path("M0 700 Q500 610 1000 680 Q1500 740 2400 660 L2400 1000 L0 1000 Z", "url(#ograss)")]
    for x in range(0, 2400, 90):
        it += [rect(x + 30, 640, 18, 100, "#F2D7B0", rx=6)]
    it += [rect(0, 660, 2400, 14, "#E9C897"), rect(0, 700, 2400, 14, "#E9C897")]
    # flowers and tufts in the grass
    rnd = random.Random(5)
    for _ in range(40):
        x, y = rnd.randint(20, 2380), rnd.randint(760, 980)
        col = rnd.choice(["#FFFFFF", "#FFD93D", "#FF8FB8", "#B69CFF"])
        it += [circle(x - 8, y, 7, col), circle(x + 8, y, 7, col), circle(x, y - 8, 7, col), circle(x, y + 8, 7, col),
               circle(x, y, 5, "#FFB020")]
    # two trunks at the sides and one wide crown across the top, fruit painted in its leaves
    for x in (230, 2170):
        it += [path("M%s 1000 Q%s 600 %s 200 L%s 200 Q%s 600 %s 1000 Z" % (x - 80, x - 40, x - 40, x + 40, x + 40, x + 80), "#9C6A3C"),
               stroke("M%s 820 Q%s 700 %s 560" % (x - 20, x, x - 10), "#7E5230", 8)]
    crown = [(k * 150, 90 + (k % 3) * 36, 140 + (k % 2) * 36) for k in range(-1, 18)]
    it.append(rect(0, -100, 2400, 220, "#3F9E4D"))
    it += [circle(x, y + 60, r, "#3F9E4D") for x, y, r in crown]
    it += [circle(x + 50, y + 10, r * 0.86, "#55B85C") for x, y, r in crown]
    for k in range(34):
        x, y = rnd.randint(40, 2360), rnd.randint(40, 230)
        it.append(circle(x, y, rnd.randint(40, 70), "#6CCB6A", 0.8))
    for k in range(26):
        x, y = rnd.randint(60, 2340), rnd.randint(40, 220)
        col = rnd.choice(["#EF3B3B", "#FF9F1C", "#FFD23F", "#EF3B3B"])
        it += [circle(x, y, 20, col), circle(x - 6, y - 6, 6, "#FFFFFF", 0.5)]
    return svg(2400, 1100, "The orchard: a wide tree across the top whose fruit falls, a fence, hills and a "
               "meadow of flowers where the basket slides. 24 x 11 units, its top a unit above the design's. "
               "The crown's lower edge is about world y 2.5.", [g(it, transform="translate(0 100)")], defs)


def basket_back():
    """The basket's inside, behind the caught fruit: 240x180 px (2.4 x 1.8 units)."""
    return svg(240, 180, "The basket's inside and its far rim, drawn behind the caught fruit.",
               [ellipse(120, 50, 112, 30, "#8C5A2E"), ellipse(120, 54, 100, 22, "#5E3A1C")])


def basket_front():
    """The basket's front with its handle: 240x180 px; the rim's front edge at y 50."""
    it = [ellipse(120, 172, 100, 8, "#000000", 0.15),
          path("M20 50 L220 50 L196 168 L44 168 Z", "#D8955E"),
          path("M20 50 L220 50 L214 78 L26 78 Z", "#C27C4A")]
    for k in range(7):
        x = 44 + k * 26
        it.append(stroke("M%s 80 L%s 166" % (x, x + (k - 3) * 3), "#B8733F", 5))
    for y in (104, 134):
        it.append(stroke("M%s %s Q120 %s %s %s" % (30 + (y - 78) / 5, y, y + 10, 210 - (y - 78) / 5, y), "#E8AE76", 6))
    it += [ellipse(120, 50, 104, 12, "none", extra=' stroke="#E8AE76" stroke-width="10"'),
           path("M26 52 Q120 -70 214 52", "none", extra=' stroke="#B8733F" stroke-width="12" stroke-linecap="round"'),
           path("M26 52 Q120 -70 214 52", "none", extra=' stroke="#E8AE76" stroke-width="4" stroke-linecap="round"'),
           rect(92, 110, 56, 36, "#EF5B5B", rx=10), path("M120 146 L120 122 M108 128 L120 114 L132 128", "none",
                                                        extra=' stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"')]
    return svg(240, 180, "The basket's front: woven sides, a rim, a handle over the top and a red tag.", it)


def goal_star():
    return svg(140, 140, "The star at the end of the basket's bar.", [star(70, 72, 58, "#FFC93C"), sparkle(40, 36, 12, "#FFFFFF")])


def write_all(write):
    write("library/orchard/background.svg", background())
    write("library/orchard/basket_back.svg", basket_back())
    write("library/orchard/basket_front.svg", basket_front())
    write("library/orchard/goal_star.svg", goal_star())

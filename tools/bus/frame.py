"""World-unit drawing on top of the room kit: a Frame maps units (y up) to an SVG's pixels
(100 to a unit, y down), so each piece is drawn in the coordinates its scene uses."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "rooms"))

import kit  # noqa: E402,F401  (re-exported for the piece modules)
from kit import n  # noqa: E402

PX = 100


class Frame:
    """The box x0..x1, y0..y1 of world (or local) units that one SVG file covers."""

    def __init__(self, x0, x1, y0, y1):
        self.x0, self.x1, self.y0, self.y1 = x0, x1, y0, y1

    @property
    def w(self):
        return (self.x1 - self.x0) * PX

    @property
    def h(self):
        return (self.y1 - self.y0) * PX

    def X(self, x):
        return (x - self.x0) * PX

    def Y(self, y):
        return (self.y1 - y) * PX

    def L(self, d):
        """A length in units."""
        return d * PX

    def p(self, x, y):
        return "%s %s" % (n(self.X(x)), n(self.Y(y)))

    def d(self, *cmds):
        """Path data from commands in units: ("M", x, y), ("L", x, y), ("Q", cx, cy, x, y),
        ("C", x1, y1, x2, y2, x, y), ("A", r, x, y[, large]) (a circular arc, clockwise on
        screen), ("a", r, x, y[, large]) (counter-clockwise), ("Z",)."""
        out = []
        for c in cmds:
            k = c[0]
            if k in "ML":
                out.append("%s%s" % (k, self.p(c[1], c[2])))
            elif k == "Q":
                out.append("Q%s %s" % (self.p(c[1], c[2]), self.p(c[3], c[4])))
            elif k == "C":
                out.append("C%s %s %s" % (self.p(c[1], c[2]), self.p(c[3], c[4]), self.p(c[5], c[6])))
            elif k in "Aa":
                r = n(self.L(c[1]))
                large = c[4] if len(c) > 4 else 0
                out.append("A%s %s 0 %d %d %s" % (r, r, large, 1 if k == "A" else 0, self.p(c[2], c[3])))
            elif k == "Z":
                out.append("Z")
        return " ".join(out)

    def rect(self, x0, y0, x1, y1, fill, op=None, rx=0, extra=""):
        return kit.rect(self.X(x0), self.Y(y1), self.L(x1 - x0), self.L(y1 - y0), fill, op, self.L(rx), extra)

    def circle(self, x, y, r, fill, op=None, extra=""):
        return kit.circle(self.X(x), self.Y(y), self.L(r), fill, op, extra)

    def ellipse(self, x, y, rx, ry, fill, op=None, extra=""):
        return kit.ellipse(self.X(x), self.Y(y), self.L(rx), self.L(ry), fill, op, extra)

    def poly(self, pts, fill, op=None, extra=""):
        return kit.poly([(self.X(x), self.Y(y)) for x, y in pts], fill, op, extra)

    def path(self, cmds, fill, op=None, extra=""):
        return kit.path(self.d(*cmds), fill, op, extra)

    def stroke(self, cmds, col, w, op=None, cap="round", extra=""):
        return kit.stroke(self.d(*cmds), col, self.L(w), op, cap, extra)

    def star(self, x, y, r, fill, op=None, rot=-90):
        return kit.star(self.X(x), self.Y(y), self.L(r), fill, op, rot)

    def svg(self, note, items, defs=()):
        return kit.svg(self.w, self.h, note, items, defs)


def rounded_rect_cmds(x0, y0, x1, y1, r):
    """A rounded rectangle as path commands (for holes and outlines)."""
    return [("M", x0 + r, y0), ("L", x1 - r, y0), ("Q", x1, y0, x1, y0 + r), ("L", x1, y1 - r), ("Q", x1, y1, x1 - r, y1),
            ("L", x0 + r, y1), ("Q", x0, y1, x0, y1 - r), ("L", x0, y0 + r), ("Q", x0, y0, x0 + r, y0), ("Z",)]


def tree(f, x, base, s=1.0, dark="#4FAE5A", light="#7CCB6B", trunk="#9A6A3C"):
    """A round friendly tree standing on `base`, about 2.6 units tall at s = 1."""
    return [f.rect(x - 0.12 * s, base, x + 0.12 * s, base + 1.1 * s, trunk, rx=0.05 * s),
            f.circle(x - 0.45 * s, base + 1.45 * s, 0.55 * s, dark), f.circle(x + 0.45 * s, base + 1.5 * s, 0.55 * s, dark),
            f.circle(x, base + 1.95 * s, 0.68 * s, dark), f.circle(x - 0.15 * s, base + 1.75 * s, 0.62 * s, light),
            f.circle(x + 0.3 * s, base + 1.95 * s, 0.4 * s, light), f.circle(x - 0.32 * s, base + 2.1 * s, 0.16 * s, "#FFFFFF", 0.35)]


def cloud(f, x, y, s=1.0, op=0.95):
    """A puffy cloud centred on (x, y), about 2 units wide at s = 1."""
    return [f.ellipse(x, y - 0.12 * s, 1.0 * s, 0.32 * s, "#FFFFFF", op), f.circle(x - 0.45 * s, y, 0.38 * s, "#FFFFFF", op),
            f.circle(x + 0.1 * s, y + 0.22 * s, 0.5 * s, "#FFFFFF", op), f.circle(x + 0.6 * s, y + 0.02 * s, 0.34 * s, "#FFFFFF", op)]


def flower(f, x, y, col, s=1.0):
    items = [f.stroke([("M", x, y - 0.22 * s), ("L", x, y)], "#4FAE5A", 0.05 * s)]
    for dx, dy in ((0.09, 0), (-0.09, 0), (0, 0.09), (0, -0.09)):
        items.append(f.circle(x + dx * s, y + dy * s, 0.075 * s, col))
    items.append(f.circle(x, y, 0.06 * s, "#FFE066"))
    return items

"""Shared bits of the library art: the room kit of tools/rooms, the world-to-pixel map of the
backgrounds, and a few pieces several scenes draw (bookshelves, ribbons, round buttons)."""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "rooms"))

from kit import (circle, cloud, ellipse, g, heart_d, lgrad, n, path, poly, rect, rgrad,  # noqa: E402,F401
                 round_button, star, star_pts, stroke, svg)

BOOK_COLOURS = ["#EF5B5B", "#4AA3DF", "#FFB020", "#69C779", "#A77BD8", "#FF8FB8", "#2EC4B6", "#FF8C42"]
OUTLINE = "#4A3B6B"


def P(x, y):
    """World (camera centred, size 5) to background px (2400x1000, 100 px a unit)."""
    return (x + 12) * 100, (5 - y) * 100


def books_row(x0, x1, base, tallest, seed, lean_every=7):
    """A shelf's row of books standing on `base`, from x0 to x1."""
    rnd = random.Random(seed)
    it, x = [], x0
    k = 0
    while x < x1 - 14:
        w = rnd.randint(18, 34)
        h = rnd.randint(int(tallest * 0.62), tallest)
        col = BOOK_COLOURS[rnd.randrange(len(BOOK_COLOURS))]
        if x + w > x1:
            break
        k += 1
        if k % lean_every == 0 and x + w + 20 < x1:
            # a book leaning on its neighbour
            it.append(g([rect(-w, -h, w, h, col, rx=3), rect(-w + 4, -h + 12, w - 8, 6, "#FFFFFF", 0.6)],
                        "translate(%s %s) rotate(14)" % (n(x + w + 10), n(base))))
            x += w + 22
            continue
        it += [rect(x, base - h, w, h, col, rx=3), rect(x + 4, base - h + 12, w - 8, 6, "#FFFFFF", 0.6),
               rect(x + 4, base - 22, w - 8, 5, "#FFFFFF", 0.45), rect(x + w - 5, base - h, 5, h, "#000000", 0.08)]
        x += w + rnd.randint(1, 4)
    return it


def bookshelf(x0, y0, w, h, shelves, seed, wood="#A8683C", dark="#7E4A26"):
    """A tall wooden bookshelf with `shelves` rows of books, top-left at (x0, y0)."""
    it = [rect(x0 + 10, y0 + h - 6, w - 20, 16, "#000000", 0.12, rx=8), rect(x0, y0, w, h, wood, rx=10),
          rect(x0 + 16, y0 + 16, w - 32, h - 32, dark, rx=4)]
    row_h = (h - 32) / shelves
    for r in range(shelves):
        top = y0 + 16 + r * row_h
        base = top + row_h - 12
        it += books_row(x0 + 26, x0 + w - 26, base, int(row_h - 30), seed * 10 + r)
        it += [rect(x0 + 10, base, w - 20, 14, wood, rx=3), rect(x0 + 10, base, w - 20, 4, "#FFFFFF", 0.15)]
    it.append(rect(x0, y0, w, 14, "#C27C4A", rx=7))
    return it


def ribbon(w, h, face, edge, icon, note):
    """A title ribbon with folded tails; `icon` items drawn in the middle of its band (no text)."""
    tail = h * 0.55
    items = [poly([(20, h * 0.35), (tail + 60, h * 0.35), (tail + 60, h * 0.92), (20, h * 0.92), (tail * 0.55 + 20, h * 0.63)], edge),
             poly([(w - 20, h * 0.35), (w - tail - 60, h * 0.35), (w - tail - 60, h * 0.92), (w - 20, h * 0.92),
                   (w - tail * 0.55 - 20, h * 0.63)], edge),
             rect(90, 18, w - 180, h * 0.72, face, rx=h * 0.16), rect(90, 18, w - 180, h * 0.16, "#FFFFFF", 0.25, rx=h * 0.08)]
    return svg(w, h, note, items + icon)


def sparkle(cx, cy, r, fill="#FFFFFF", op=None):
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(n(v) for v in (
        cx, cy - r, cx + r * 0.15, cy - r * 0.15, cx + r, cy, cx + r * 0.15, cy + r * 0.15, cx, cy + r,
        cx - r * 0.15, cy + r * 0.15, cx - r, cy, cx - r * 0.15, cy - r * 0.15, cx, cy - r))
    return path(d, fill, op)


def circle_pts(cx, cy, rx, ry=None, k=40, start=0.0):
    ry = rx if ry is None else ry
    return [(cx + rx * math.cos(start + 2 * math.pi * i / k), cy + ry * math.sin(start + 2 * math.pi * i / k)) for i in range(k)]


def pts_d(pts, close=True):
    return "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in pts) + (" Z" if close else "")

"""Shared by the school art: the room kit's shapes, world-to-pixel placement and twemoji pieces."""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "rooms"))

from kit import circle, cloud, ellipse, g, heart_d, lgrad, n, path, poly, rect, rgrad, star, stroke, svg  # noqa: E402,F401

EMOJI_DIR = os.path.join(ROOT, "third_party", "node_modules", "@twemoji", "svg")


def P(x, y, cx=0.0, cy=0.0):
    """World point to background px: 24 x 10 units at 100 px a unit, centred on the camera (cx, cy)."""
    return (x - cx + 12) * 100, (5 - (y - cy)) * 100


def chalk_star(cx, cy, r, colour, width=6, op=None):
    """A five-point star drawn as a chalk outline (no fill)."""
    from kit import star_pts
    o = "" if op is None else ' stroke-opacity="%s"' % n(op)
    return poly(star_pts(cx, cy, r * 0.86), "none",
                extra=' stroke="%s" stroke-width="%s" stroke-linejoin="round"%s' % (colour, n(width), o))


def dashed_round_rect(x0, y0, x1, y1, r, colour, width, dash, op=None):
    """A dashed rounded rectangle as straight dashed sides and plain corners: nanosvg draws dashes
    along a rect with rx with a stray line at some sizes."""
    extra = ' stroke-dasharray="%s"' % dash
    it = [stroke("M%s %s L%s %s" % (n(x0 + r), n(y0), n(x1 - r), n(y0)), colour, width, op, extra=extra),
          stroke("M%s %s L%s %s" % (n(x0 + r), n(y1), n(x1 - r), n(y1)), colour, width, op, extra=extra),
          stroke("M%s %s L%s %s" % (n(x0), n(y0 + r), n(x0), n(y1 - r)), colour, width, op, extra=extra),
          stroke("M%s %s L%s %s" % (n(x1), n(y0 + r), n(x1), n(y1 - r)), colour, width, op, extra=extra)]
    for cx, cy, sx, sy in ((x0 + r, y0 + r, -1, -1), (x1 - r, y0 + r, 1, -1), (x0 + r, y1 - r, -1, 1), (x1 - r, y1 - r, 1, 1)):
        it.append(stroke("M%s %s Q%s %s %s %s" % (n(cx + sx * r), n(cy), n(cx + sx * r), n(cy + sy * r), n(cx), n(cy + sy * r)),
                         colour, width, op))
    return it


def emoji_inner(code):
    """The drawing of a twemoji (its 36x36 viewBox), ready to be placed with a transform."""
    with open(os.path.join(EMOJI_DIR, code + ".svg"), encoding="utf-8") as f:
        t = f.read()
    return t[t.index(">", t.index("<svg")) + 1:t.rindex("</svg>")]


def emoji(code, cx, cy, size, rot=0):
    """A twemoji drawn `size` px wide, centred on (cx, cy)."""
    s = size / 36.0
    return '<g transform="translate(%s %s) rotate(%s) scale(%s) translate(-18 -18)">%s</g>' % (
        n(cx), n(cy), n(rot), "%.4f" % s, emoji_inner(code))


def silhouette(code, colour):
    """The twemoji's shape in one flat colour: every fill (and stroke) becomes `colour`."""
    body = emoji_inner(code)
    body = re.sub(r'fill="(?!none)[^"]*"', 'fill="%s"' % colour, body)
    body = re.sub(r'stroke="(?!none)[^"]*"', 'stroke="%s"' % colour, body)
    body = re.sub(r'(fill|stroke)-opacity="[^"]*"', "", body)
    body = re.sub(r' opacity="[^"]*"', "", body)
    return '<g fill="%s">%s</g>' % (colour, body)


def write_factory(art_root):
    def write(rel, text):
        p = os.path.join(art_root, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
    return write

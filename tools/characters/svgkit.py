"""Small vector kit for the character art: outlines as point lists, clipping, fabric patterns and
an SVG writer that keeps to what the game's SVG loader draws (paths, circles, ellipses, fills,
strokes, opacity, transforms; no clip paths, masks or patterns, so fabric patterns are clipped
here, in Python).

Coordinates are design pixels with y pointing down, the character's centre at (0, 0); 100 design
pixels are one world unit.
"""
import math


# --- colours ----------------------------------------------------------------------------------

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in rgb)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def darken(c, t):
    return mix(c, "#000000", t)


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


# --- outlines ---------------------------------------------------------------------------------

def ellipse(cx, cy, rx, ry, n=40, rot=0.0):
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def rounded(pts, radius, steps=6):
    """Polygon with its corners filleted. `radius` is one number or one per corner."""
    n = len(pts)
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * n
    out = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        r = radii[i]
        if r <= 0:
            out.append(p1)
            continue
        d0 = math.dist(p0, p1)
        d2 = math.dist(p1, p2)
        r = min(r, d0 / 2, d2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * r / d0, p1[1] + (p0[1] - p1[1]) * r / d0)
        b = (p1[0] + (p2[0] - p1[0]) * r / d2, p1[1] + (p2[1] - p1[1]) * r / d2)
        for s in range(steps + 1):
            t = s / steps
            out.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * p1[0] + t * t * b[0],
                        (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * p1[1] + t * t * b[1]))
    return out


def smooth(pts, samples=8):
    """Closed Catmull-Rom curve through the points: soft organic outlines (hair, skirts)."""
    n = len(pts)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        for s in range(samples):
            t = s / samples
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t
                                    + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3)
                             for k in (0, 1)))
    return out


def capsule(p0, p1, r0, r1=None, n=12):
    """A limb: a rounded tube from p0 (radius r0) to p1 (radius r1)."""
    r1 = r0 if r1 is None else r1
    ang = math.atan2(p1[1] - p0[1], p1[0] - p0[0])
    pts = []
    for i in range(n + 1):  # cap around p1
        a = ang - math.pi / 2 + math.pi * i / n
        pts.append((p1[0] + r1 * math.cos(a), p1[1] + r1 * math.sin(a)))
    for i in range(n + 1):  # cap around p0
        a = ang + math.pi / 2 + math.pi * i / n
        pts.append((p0[0] + r0 * math.cos(a), p0[1] + r0 * math.sin(a)))
    return pts


def rotate(pts, deg, cx=0.0, cy=0.0):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def move(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def mirror(pts):
    """Left-right mirror about x = 0 (keeps the winding readable by reversing the order)."""
    return [(-x, y) for x, y in reversed(pts)]


def star(cx, cy, r, inner=0.45, rot=-90.0, points=5):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + 180.0 * i / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return rounded(pts, [r * 0.12 if i % 2 == 0 else 0 for i in range(points * 2)], 3)


def heart(cx, cy, s):
    pts = [(0, 0.95), (-0.55, 0.4), (-0.95, -0.05), (-0.9, -0.55), (-0.5, -0.85), (0, -0.5),
           (0.5, -0.85), (0.9, -0.55), (0.95, -0.05), (0.55, 0.4)]
    return [(cx + x * s, cy + y * s) for x, y in smooth(pts, 5)]


def flower(cx, cy, r):
    """Five round petals: returned as a list of outlines (petals, then the centre)."""
    petals = [ellipse(cx + r * 0.55 * math.cos(math.radians(a)), cy + r * 0.55 * math.sin(math.radians(a)),
                      r * 0.45, r * 0.45, 16) for a in range(-90, 270, 72)]
    return petals


# --- geometry tests and clipping --------------------------------------------------------------

def area(pts):
    s = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        s += x0 * y1 - x1 * y0
    return s / 2


def inside(pt, poly):
    x, y = pt
    c = False
    for i in range(len(poly)):
        x0, y0 = poly[i - 1]
        x1, y1 = poly[i]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            c = not c
    return c


def clip(subject, convex):
    """Sutherland-Hodgman: the part of `subject` (any simple polygon) inside `convex`."""
    if area(convex) < 0:
        convex = list(reversed(convex))
    out = list(subject)
    for i in range(len(convex)):
        if not out:
            break
        a, b = convex[i - 1], convex[i]

        def side(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

        def cross(p, q):
            sp, sq = side(p), side(q)
            t = sp / (sp - sq)
            return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

        src, out = out, []
        for j in range(len(src)):
            p, q = src[j - 1], src[j]
            if side(q) >= 0:
                if side(p) < 0:
                    out.append(cross(p, q))
                out.append(q)
            elif side(p) >= 0:
                out.append(cross(p, q))
    return out if len(out) >= 3 and abs(area(out)) > 0.5 else []


def band(p, d, half, length=2000):
    """A long convex strip through p along direction d (degrees), `half` wide on each side."""
    a = math.radians(d)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    return [(p[0] - ux * length + nx * half, p[1] - uy * length + ny * half),
            (p[0] + ux * length + nx * half, p[1] + uy * length + ny * half),
            (p[0] + ux * length - nx * half, p[1] + uy * length - ny * half),
            (p[0] - ux * length - nx * half, p[1] - uy * length - ny * half)]


def bbox(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


# --- drawing ----------------------------------------------------------------------------------

def _n(v):
    s = "%.1f" % v
    return "0" if s in ("-0.0", "0.0") else (s[:-2] if s.endswith(".0") else s)


def path_d(pts):
    return "M" + " L".join("%s %s" % (_n(x), _n(y)) for x, y in pts) + " Z"


class Art:
    """One sprite piece being drawn: a list of shapes and their extent."""

    def __init__(self):
        self.items = []
        self.extent = [math.inf, math.inf, -math.inf, -math.inf]

    def _grow(self, pts, pad=0.0):
        x0, y0, x1, y1 = bbox(pts)
        e = self.extent
        e[0], e[1] = min(e[0], x0 - pad), min(e[1], y0 - pad)
        e[2], e[3] = max(e[2], x1 + pad), max(e[3], y1 + pad)

    def poly(self, pts, fill, opacity=None):
        if len(pts) < 3:
            return
        self._grow(pts)
        op = "" if opacity is None else ' fill-opacity="%s"' % _n(opacity)
        self.items.append('<path d="%s" fill="%s"%s/>' % (path_d(pts), fill, op))

    def clipped(self, pts, convex, fill, opacity=None):
        self.poly(clip(pts, convex), fill, opacity)

    def line(self, pts, stroke, width, opacity=None, closed=False):
        """A round-capped stroke through the points (brows, smiles, seams, laces)."""
        self._grow(pts, width / 2)
        d = "M" + " L".join("%s %s" % (_n(x), _n(y)) for x, y in pts) + (" Z" if closed else "")
        op = "" if opacity is None else ' stroke-opacity="%s"' % _n(opacity)
        self.items.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                          'stroke-linejoin="round"%s/>' % (d, stroke, _n(width), op))

    def curve(self, p0, c, p1, stroke, width, opacity=None, steps=10):
        pts = [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0],
                (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1])
               for t in (i / steps for i in range(steps + 1))]
        self.line(pts, stroke, width, opacity)

    def circle(self, cx, cy, r, fill, opacity=None):
        self._grow([(cx - r, cy - r), (cx + r, cy + r)])
        op = "" if opacity is None else ' fill-opacity="%s"' % _n(opacity)
        self.items.append('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (_n(cx), _n(cy), _n(r), fill, op))

    def svg(self, box, note):
        """The piece as an SVG file: `box` is (x, y, w, h) of the character space it shows."""
        x, y, w, h = box
        body = "\n    ".join(self.items)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                '  <!-- %s -->\n'
                '  <g transform="translate(%s %s)">\n    %s\n  </g>\n</svg>\n'
                % (_n(w), _n(h), _n(w), _n(h), note, _n(-x), _n(-y), body))


# --- fabric -----------------------------------------------------------------------------------

def fabric(art, outline, look, anchor=(0.0, 0.0)):
    """Fills `outline` with a garment's base colour and pattern.

    Patterns are laid out in character space from `anchor`, so a shirt's front and sleeves share
    one continuous print. Prints that cannot be clipped without seams (stars, hearts, flowers) are
    only placed where they fit whole.
    """
    art.poly(outline, look["color"])
    p = look.get("pattern", {"type": "plain"})
    kind = p["type"]
    x0, y0, x1, y1 = bbox(outline)
    ax, ay = anchor
    col = p.get("color", "#FFFFFF")
    if kind == "stripes":
        step = p["width"] + p["gap"]
        ang = p.get("angle", 0)
        nrm = math.radians(ang + 90)
        span = int(max(x1 - x0, y1 - y0) * 2 / step) + 4
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        # start on the anchor's grid so neighbouring pieces line up
        k0 = math.floor(((cx - ax) * math.cos(nrm) + (cy - ay) * math.sin(nrm)) / step)
        for k in range(k0 - span, k0 + span):
            c = (ax + math.cos(nrm) * k * step, ay + math.sin(nrm) * k * step)
            art.clipped(outline, band(c, ang, p["width"] / 2), col, p.get("opacity"))
            if "color2" in p:
                c2 = (c[0] + math.cos(nrm) * step / 2, c[1] + math.sin(nrm) * step / 2)
                art.clipped(outline, band(c2, ang, p.get("width2", p["width"] / 3) / 2), p["color2"])
    elif kind == "checks":
        s = p["size"]
        op = p.get("opacity", 0.45)
        for ang, lo, hi, base in ((0, y0, y1, ay), (90, x0, x1, ax)):
            k = math.floor((lo - base) / (2 * s)) - 1
            while base + k * 2 * s < hi + s:
                c = (ax, base + k * 2 * s + s / 2) if ang == 0 else (base + k * 2 * s + s / 2, ay)
                art.clipped(outline, band(c, ang, s / 2), col, op)
                k += 1
        if "line" in p:  # thin tartan lines through the checks
            for ang, lo, hi, base in ((0, y0, y1, ay), (90, x0, x1, ax)):
                k = math.floor((lo - base) / (2 * s)) - 1
                while base + k * 2 * s < hi + s:
                    c = (ax, base + k * 2 * s + 1.5 * s) if ang == 0 else (base + k * 2 * s + 1.5 * s, ay)
                    art.clipped(outline, band(c, ang, 1.2), p["line"], 0.9)
                    k += 1
    elif kind in ("dots", "stars", "hearts", "flowers"):
        sp = p["spacing"]
        r = p["size"]
        row = math.floor((y0 - ay) / sp) - 1
        while ay + row * sp < y1 + sp:
            cy = ay + row * sp
            shift = sp / 2 if row % 2 else 0
            col_i = math.floor((x0 - ax - shift) / sp) - 1
            while ax + shift + col_i * sp < x1 + sp:
                cx = ax + shift + col_i * sp
                _motif(art, outline, kind, cx, cy, r, p, (row + col_i) % 2)
                col_i += 1
            row += 1
    elif kind == "zigzag":
        step = p["step"]
        amp = p["amp"]
        half = p["width"] / 2
        k = math.floor((y0 - ay) / step) - 1
        while ay + k * step < y1 + step:
            cy = ay + k * step
            xs = math.floor((x0 - ax) / (2 * amp)) - 1
            while ax + xs * 2 * amp < x1 + 2 * amp:
                xa = ax + xs * 2 * amp
                # each leg of the zigzag is a convex strip piece
                for (pa, pb) in (((xa, cy), (xa + amp, cy - amp)), ((xa + amp, cy - amp), (xa + 2 * amp, cy))):
                    ang = math.degrees(math.atan2(pb[1] - pa[1], pb[0] - pa[0]))
                    mid = ((pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2)
                    art.clipped(outline, band(mid, ang, half, math.dist(pa, pb) / 2 + half * 0.7), col)
                xs += 1
            k += 1
    elif kind != "plain":
        raise ValueError("unknown pattern " + kind)


def _motif(art, outline, kind, cx, cy, r, p, alt):
    col = p.get("color", "#FFFFFF")
    if kind == "dots":
        art.clipped(outline, ellipse(cx, cy, r, r, 20), col)
        return
    if kind == "stars":
        shape = star(cx, cy, r, rot=-90 + (12 if alt else -8))
        parts = [(shape, col)]
    elif kind == "hearts":
        parts = [(heart(cx, cy, r), col)]
    else:
        parts = [(pt, col) for pt in flower(cx, cy, r)] + [(ellipse(cx, cy, r * 0.3, r * 0.3, 12), p.get("centre", "#FFD23F"))]
    margin = ellipse(cx, cy, r * 1.05, r * 1.05, 12)
    if all(inside(q, outline) for q in margin):
        for shape, c in parts:
            art.poly(shape, c)

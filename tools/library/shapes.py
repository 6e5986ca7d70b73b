"""Polygon shapes for the colouring pages (page px, y down): each region of a drawing is one
polygon, so its sprite, its outline and its collider all come from the same points."""
import math


def ellipse_pts(cx, cy, rx, ry, k=44, rot=0.0):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(k):
        a = 2 * math.pi * i / k
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def rect_pts(x0, y0, x1, y1, r=0, k=6):
    """A rectangle with round corners of radius r."""
    if r <= 0:
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    out = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(k + 1):
            a = math.radians(a0 + 90 * i / k)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def blob_pts(circles, k=28):
    """The outline of a union of circles that all overlap the first one's middle (a cloud, a
    tree's crown): the points of each circle outside the others, in order around the middle."""
    cx = sum(c[0] for c in circles) / len(circles)
    cy = sum(c[1] for c in circles) / len(circles)
    pts = []
    for i, (x, y, r) in enumerate(circles):
        for j in range(k):
            a = 2 * math.pi * j / k
            px, py = x + r * math.cos(a), y + r * math.sin(a)
            if all((px - ox) ** 2 + (py - oy) ** 2 > (orr * 0.995) ** 2 for m, (ox, oy, orr) in enumerate(circles) if m != i):
                pts.append((px, py))
    pts.sort(key=lambda p: math.atan2(p[1] - cy, p[0] - cx))
    return pts


def wave_band(x0, x1, top, bottom, amp, waves, k=40, phase=0.0):
    """A band from a wavy top edge down to `bottom` (grass, sand, a hill)."""
    pts = [(x0 + (x1 - x0) * i / k, top + amp * math.sin(phase + 2 * math.pi * waves * i / k)) for i in range(k + 1)]
    return pts + [(x1, bottom), (x0, bottom)]


def star_poly(cx, cy, r, inner=0.5, k=5, rot=-90):
    out = []
    for i in range(2 * k):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + 180.0 * i / k)
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def bbox(pts, pad):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def clip_box(pts, x0, y0, x1, y1):
    """The polygon clipped to a box (Sutherland-Hodgman), for shapes that run off the page."""
    def clip(poly, inside, cross):
        out = []
        for i, cur in enumerate(poly):
            prev = poly[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    p = list(pts)
    p = clip(p, lambda q: q[0] >= x0, at_x(x0))
    p = clip(p, lambda q: q[0] <= x1, at_x(x1))
    p = clip(p, lambda q: q[1] >= y0, at_y(y0))
    p = clip(p, lambda q: q[1] <= y1, at_y(y1))
    return p

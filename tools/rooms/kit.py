"""Tiny SVG helpers for the room art: shapes as strings in the loader's subset, and files."""


def n(v):
    s = "%.1f" % v
    return "0" if s in ("-0.0", "0.0") else (s[:-2] if s.endswith(".0") else s)


def _op(fill_opacity):
    return "" if fill_opacity is None else ' fill-opacity="%s"' % n(fill_opacity)


def rect(x, y, w, h, fill, op=None, rx=0, extra=""):
    r = ' rx="%s"' % n(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s%s/>' % (n(x), n(y), n(w), n(h), r, fill, _op(op), extra)


def circle(cx, cy, r, fill, op=None, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (n(cx), n(cy), n(r), fill, _op(op), extra)


def ellipse(cx, cy, rx, ry, fill, op=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (n(cx), n(cy), n(rx), n(ry), fill, _op(op), extra)


def path(d, fill, op=None, extra=""):
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, _op(op), extra)


def stroke(d, col, w, op=None, cap="round", extra=""):
    o = "" if op is None else ' stroke-opacity="%s"' % n(op)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"%s%s/>'
            % (d, col, n(w), cap, o, extra))


def poly(pts, fill, op=None, extra=""):
    return '<polygon points="%s" fill="%s"%s%s/>' % (" ".join("%s,%s" % (n(x), n(y)) for x, y in pts), fill, _op(op), extra)


def lgrad(gid, x1, y1, x2, y2, stops):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (n(o), c) for o, c in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, n(x1), n(y1), n(x2), n(y2), s))


def rgrad(gid, cx, cy, r, stops):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (n(o), c, "" if len(t) == 0 else ' stop-opacity="%s"' % n(t[0]))
                for o, c, *t in stops)
    return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
            % (gid, n(cx), n(cy), n(r), s))


def g(items, transform=None, op=None):
    t = ' transform="%s"' % transform if transform else ""
    o = ' opacity="%s"' % n(op) if op is not None else ""
    return "<g%s%s>%s</g>" % (t, o, "".join(items))


def svg(w, h, note, items, defs=()):
    d = "  <defs>\n    %s\n  </defs>\n" % "\n    ".join(defs) if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n  <!-- %s -->\n%s  %s\n</svg>\n'
            % (n(w), n(h), n(w), n(h), note, d, "\n  ".join(items)))


def star_pts(cx, cy, r, inner=0.48, rot=-90, k=5):
    import math
    pts = []
    for i in range(2 * k):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + 180.0 * i / k)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star(cx, cy, r, fill, op=None, rot=-90, round_=None):
    """Fat friendly star: a polygon with round joins (stroked in its own colour)."""
    w = r * 0.28 if round_ is None else round_
    return poly(star_pts(cx, cy, r * 0.86, rot=rot), fill, op,
                ' stroke="%s" stroke-width="%s" stroke-linejoin="round"%s' % (fill, n(w), "" if op is None else ' stroke-opacity="%s"' % n(op)))


def heart_d(cx, cy, s):
    """Heart, s is about its half width."""
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
        cx, cy + s * 0.95,
        cx - s * 0.4, cy + s * 0.6, cx - s * 1.05, cy + s * 0.2, cx - s * 1.0, cy - s * 0.35,
        cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05, cx, cy - s * 0.5,
        cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.35,
        cx + s * 1.05, cy + s * 0.2, cx + s * 0.4, cy + s * 0.6, cx, cy + s * 0.95)))


def cloud(cx, cy, s, fill, op=None):
    return "".join([ellipse(cx, cy + 8 * s, 46 * s, 16 * s, fill, op), circle(cx - 22 * s, cy + 2 * s, 18 * s, fill, op),
                    circle(cx + 4 * s, cy - 8 * s, 24 * s, fill, op), circle(cx + 28 * s, cy + 3 * s, 16 * s, fill, op)])


def round_button(top, bottom, lip, icon, note, gid="b"):
    """A round button of the shared family: white rim, gradient face, darker lip, shine; `icon` drawn centred on (110, 106)."""
    defs = [lgrad(gid + "face", 0, 18, 0, 194, [(0, top), (1, bottom)]),
            lgrad(gid + "rim", 0, 2, 0, 210, [(0, "#FFFFFF"), (1, "#E4ECF0")])]
    items = [circle(110, 114, 104, "#1F2A3A", 0.22), circle(110, 106, 104, "url(#%srim)" % gid),
             circle(110, 106, 88, "url(#%sface)" % gid),
             path("M22 106 A88 88 0 0 0 198 106 A88 76 0 0 1 22 106 Z", lip),
             stroke("M42.9 74.7 A74 74 0 0 1 84.7 36.5", "#FFFFFF", 10, 0.5)] + icon
    return svg(220, 220, note, items, defs)

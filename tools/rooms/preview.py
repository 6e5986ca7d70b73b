"""Composed previews: each scene's pieces laid out as the art README places them, with a child in
it, as one SVG per scene (rasterise with rsvg-convert or the game's loader). Not game data."""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))
sys.path.insert(0, os.path.join(HERE, "..", "characters"))
import contact_sheet  # noqa: E402


def _inner(rel):
    with open(os.path.join(ART, rel), encoding="utf-8") as f:
        t = f.read()
    w, h = [float(v) for v in re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', t).groups()]
    body = t[t.index(">", t.index("<svg")) + 1:t.rindex("</svg>")]
    # keep gradient ids apart between files
    tag = re.sub(r"\W", "_", rel)
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s_%s"' % (tag, m.group(1)), body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s_%s)' % (tag, m.group(1)), body)
    return w, h, body


class Scene:
    """World units, y up; the view is (cx, cy) with orthographic size `size` (half height)."""

    def __init__(self, cx=0.0, cy=0.0, size=5.0, aspect=16 / 9, ppu=100):
        self.cx, self.cy, self.size, self.ppu = cx, cy, size, ppu
        self.h = 2 * size * ppu
        self.w = self.h * aspect
        self.items = []
        self.k = self.h / (2 * size)  # preview px per unit

    def put(self, rel, x, y, scale=1.0, pivot=(0.5, 0.5), rot=0.0, sx=1.0, sy=1.0, op=None):
        """A sprite: `rel`'s canvas at 100 px a unit, its pivot (fractions from bottom-left) at world (x, y)."""
        w, h, body = _inner(rel)
        k = self.k / 100 * scale
        X = self.w / 2 + (x - self.cx) * self.k
        Y = self.h / 2 - (y - self.cy) * self.k
        o = '' if op is None else ' opacity="%g"' % op
        self.items.append('<g transform="translate(%.2f %.2f) rotate(%.2f) scale(%.5f %.5f) translate(%.2f %.2f)"%s>%s</g>'
                          % (X, Y, -rot, k * sx, k * sy, -pivot[0] * w, -(1 - pivot[1]) * h, o, body))

    def child(self, prefab, x, y, scale=1.0, mirror=False, outfit=None, state=None, t=0.0):
        frag = contact_sheet.render(prefab, outfit, state, t, mirror)
        X = self.w / 2 + (x - self.cx) * self.k
        Y = self.h / 2 - (y - self.cy) * self.k
        s = self.k * scale
        self.items.append('<g transform="translate(%.2f %.2f) scale(%.5f %.5f)">%s</g>' % (X, Y, s, -s, frag))

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
                % (self.w, self.h, self.w, self.h, "".join(self.items)))


def wardrobe(sc, x, y, s, door_x, garments, pent="shorts"):
    """The wardrobe root at (x, y) scale s, the door at local door_x, garment sample i of each kind."""
    sc.put("wardrobe/cabinet_back.svg", x, y, s)
    gx, gy, gs = x - 0.9 * s, y + 0.82 * s, 0.75 * s
    rest = {"tie": (-1.789, 1.363), "shirt": (-0.13, 0.2), pent: (-1.8, -0.33), "socks": (-2.14, -2.43), "shoes": (-2.04, -3.904)}
    for kind, (lx, ly) in rest.items():
        sc.put("wardrobe/%s%d.svg" % (kind, garments), gx + lx * gs, gy + ly * gs, gs)
    sc.put("wardrobe/door.svg", x + door_x * s, y + 0.15 * s, s)
    sc.put("wardrobe/cabinet_front.svg", x, y, s)


def write_all(out):
    os.makedirs(out, exist_ok=True)
    import rooms_layout as L
    for name, build in L.PREVIEWS.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(build(Scene, wardrobe))

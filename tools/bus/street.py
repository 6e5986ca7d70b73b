"""The long street of the bus scene, in world units: the home with its stop near x = 0, shops and
a park, the school with its entrance at x = 27.41, from x = -12 to 39 and y = -6 to 6. It is cut
into three pieces of 17 units so no texture gets too wide.

Bands (world y): buildings stand on y = 0; the back pavement runs from -0.45 to 0; the road from
-2.55 to -0.45 (the bus's wheels touch -2.51); the kerb from -2.74 to -2.55, where the children's
feet are when they walk beside the bus; the front pavement below, with a grass verge at the bottom.
"""
import math

from frame import Frame, cloud, flower, rounded_rect_cmds, tree
from kit import lgrad

X0, X1 = -12.0, 39.0
PIECES = [(-12.0, 5.0), (5.0, 22.0), (22.0, 39.0)]
ROAD_TOP, ROAD_BOTTOM, KERB_BOTTOM = -0.45, -2.55, -2.74
ZEBRAS = [(-6.7, -2.3), (26.0, 28.3)]
# The pieces reach a unit past the design's y -5..5: a 4:3 screen shows 12 units high.
TOP, BOTTOM = 6.0, -6.0
SCHOOL_DOOR_X = 27.41


class Street:
    def __init__(self, f):
        self.f = f
        self.items = []

    def add(self, x0, x1, items):
        if x1 >= self.f.x0 - 0.5 and x0 <= self.f.x1 + 0.5:
            self.items += items if isinstance(items, list) else [items]


def sky_and_hills(s, defs):
    f = s.f
    defs.append(lgrad("sky", 0, f.Y(5), 0, f.Y(0), [(0, "#72C3F2"), (1, "#D9F2FF")]))
    s.add(X0, X1, f.rect(f.x0, ROAD_TOP, f.x1, TOP, "url(#sky)"))
    s.add(-2.2, 0.2, [f.circle(-1.0, 4.05, 0.9, "#FFFFFF", 0.35), f.circle(-1.0, 4.05, 0.62, "#FFD23F")])
    for x, y, k in ((-10.3, 3.7, 1.0), (-4.0, 4.3, 0.8), (3.4, 3.95, 1.1), (9.2, 4.35, 0.9), (14.6, 3.9, 1.0),
                    (20.0, 4.3, 0.8), (27.8, 4.55, 0.9), (33.2, 4.0, 1.1), (37.6, 4.4, 0.8)):
        s.add(x - 1.2 * k, x + 1.2 * k, cloud(f, x, y, k))
    for top, col, step, phase in ((1.8, "#B5E39A", 4.6, 0.0), (1.15, "#98D680", 3.4, 1.3)):
        cmds = [("M", f.x0 - 1, 0)]
        x = f.x0 - 1 - ((f.x0 - 1 - phase) % step)
        cmds.append(("L", x, 0.2))
        while x < f.x1 + 1:
            cmds.append(("Q", x + step / 2, top + 0.25 * math.sin(x), x + step, 0.25 + 0.1 * math.cos(x * 0.7)))
            x += step
        cmds += [("L", x, 0), ("Z",)]
        s.add(X0, X1, f.path(cmds, col))


def window(f, x0, y0, x1, y1, frame="#FFFFFF"):
    return [f.rect(x0 - 0.06, y0 - 0.06, x1 + 0.06, y1 + 0.06, frame, rx=0.06), f.rect(x0, y0, x1, y1, "#A9DDF7", rx=0.04),
            f.rect((x0 + x1) / 2 - 0.025, y0, (x0 + x1) / 2 + 0.025, y1, frame),
            f.poly([(x0 + 0.06, y1 - 0.06), (x0 + 0.3 * (x1 - x0), y1 - 0.06), (x0 + 0.06, y1 - 0.35 * (y1 - y0))], "#FFFFFF", 0.45)]


def home(s):
    """The children's home, whole on every screen the home stop is seen on (from x -7.85: a 4:3
    screen shows x -8 to 8, clear of the grown-ups' home button above it), and the neighbour's
    little blue house in what 21:9 screens add (x -10.7 to -9.1)."""
    f = s.f
    s.add(-10.9, -8.9, [f.rect(-10.45, 0, -9.35, 1.9, "#A5DCF2"), f.poly([(-10.7, 1.8), (-9.9, 2.9), (-9.1, 1.8)], "#3F72BC"),
                        *window(f, -10.25, 0.75, -9.55, 1.45)])
    # the children's home: peach walls, red roof, green door, a flower box
    it = [f.rect(-7.55, 0, -4.3, 2.6, "#FFD3A8"), f.rect(-7.55, 0, -4.3, 0.3, "#F2B488"),
          f.rect(-5.3, 3.0, -4.85, 3.95, "#B8574A"), f.rect(-5.38, 3.88, -4.77, 4.02, "#9E463B"),
          f.poly([(-7.85, 2.45), (-7.0, 3.75), (-4.85, 3.75), (-4.0, 2.45)], "#E8564A"),
          f.rect(-7.85, 2.36, -4.0, 2.52, "#C94338", rx=0.06),
          f.circle(-6.0, 3.05, 0.36, "#FFFFFF"), f.circle(-6.0, 3.05, 0.28, "#A9DDF7"),
          f.rect(-6.02, 2.77, -5.98, 3.33, "#FFFFFF"), f.rect(-6.28, 3.03, -5.72, 3.07, "#FFFFFF")]
    d = -6.85  # the door's middle
    it += [f.path([("M", d - 0.5, 0), ("L", d - 0.5, 1.35), ("Q", d - 0.5, 1.85, d, 1.85), ("Q", d + 0.5, 1.85, d + 0.5, 1.35),
                   ("L", d + 0.5, 0), ("Z",)], "#FFFFFF"),
           f.path([("M", d - 0.4, 0), ("L", d - 0.4, 1.33), ("Q", d - 0.4, 1.75, d, 1.75), ("Q", d + 0.4, 1.75, d + 0.4, 1.33),
                   ("L", d + 0.4, 0), ("Z",)], "#4FAE5A"),
           f.circle(d + 0.25, 0.8, 0.06, "#FFD23F"), f.circle(d, 1.38, 0.16, "#A9DDF7")]
    x0 = -5.75
    it += window(f, x0, 0.95, x0 + 1.1, 2.0)
    it += [f.rect(x0 - 0.1, 0.72, x0 + 1.2, 0.92, "#B8784A", rx=0.05)]
    for k, col in enumerate(("#FF6F91", "#FFD23F", "#FF6F91", "#B388FF")):
        it.append(f.circle(x0 + 0.1 + 0.3 * k, 0.98, 0.11, col))
    s.add(-8.0, -3.9, it)
    # the white picket fence along the garden, open at the path
    for a, b in ((-12.2, d - 0.6), (d + 0.6, -2.2)):
        fence = [f.rect(a, 0.22, b, 0.3, "#FFFFFF"), f.rect(a, 0.44, b, 0.52, "#FFFFFF")]
        x = a + 0.08
        while x < b:
            fence.append(f.path([("M", x - 0.07, 0), ("L", x - 0.07, 0.6), ("L", x, 0.7), ("L", x + 0.07, 0.6), ("L", x + 0.07, 0), ("Z",)],
                                "#FFFFFF", extra=' stroke="#E1E6EC" stroke-width="1.5"'))
            x += 0.32
        s.add(a, b, fence)
    s.add(-3.6, -1.4, tree(f, -2.55, 0.0, 0.95))


def bus_stop(s, x, defs):
    f = s.f
    it = [f.rect(x - 0.05, -0.3, x + 0.05, 2.45, "#7D8896", rx=0.03), f.circle(x, 2.65, 0.42, "#FFFFFF"),
          f.circle(x, 2.65, 0.35, "#2F80ED"),
          f.rect(x - 0.22, 2.55, x + 0.2, 2.82, "#FFFFFF", rx=0.05), f.rect(x - 0.18, 2.68, x - 0.02, 2.78, "#2F80ED", rx=0.02),
          f.rect(x + 0.02, 2.68, x + 0.16, 2.78, "#2F80ED", rx=0.02), f.circle(x - 0.12, 2.53, 0.05, "#FFFFFF"),
          f.circle(x + 0.12, 2.53, 0.05, "#FFFFFF")]
    s.add(x - 0.5, x + 0.5, it)


def bench(s, x):
    f = s.f
    s.add(x - 0.7, x + 0.7, [f.rect(x - 0.6, 0.1, x - 0.52, 0.45, "#6B7280"), f.rect(x + 0.52, 0.1, x + 0.6, 0.45, "#6B7280"),
                             f.rect(x - 0.7, 0.42, x + 0.7, 0.52, "#C97F45", rx=0.04),
                             f.rect(x - 0.7, 0.62, x + 0.7, 0.72, "#C97F45", rx=0.04), f.rect(x - 0.7, 0.82, x + 0.7, 0.92, "#C97F45", rx=0.04)])


def lamp(s, x):
    f = s.f
    s.add(x - 0.3, x + 0.3, [f.rect(x - 0.05, -0.25, x + 0.05, 3.0, "#3C6E57", rx=0.03), f.rect(x - 0.12, -0.3, x + 0.12, -0.1, "#3C6E57", rx=0.03),
                             f.circle(x, 3.12, 0.2, "#FFF3B0"), f.path([("M", x - 0.24, 3.2), ("Q", x, 3.5, x + 0.24, 3.2), ("Z",)], "#3C6E57")])


def shop(s, x0, x1, wall, trim, stripe, sign):
    f = s.f
    it = [f.rect(x0, 0, x1, 2.9, wall), f.rect(x0 - 0.1, 2.9, x1 + 0.1, 3.15, trim, rx=0.05), f.rect(x0, 0, x1, 0.25, trim, 0.6)]
    # the striped awning
    n = 7
    w = (x1 - x0 + 0.2) / n
    for k in range(n):
        col = stripe if k % 2 == 0 else "#FFFFFF"
        a = x0 - 0.1 + k * w
        it.append(f.path([("M", a, 2.35), ("L", a + w, 2.35), ("L", a + w, 1.95), ("Q", a + w / 2, 1.75, a, 1.95), ("Z",)], col))
    # the shop window and the door
    it += [f.rect(x0 + 0.3, 0.35, x0 + (x1 - x0) * 0.62, 1.65, "#FFFFFF", rx=0.06),
           f.rect(x0 + 0.38, 0.43, x0 + (x1 - x0) * 0.62 - 0.08, 1.57, "#BFE8FA", rx=0.04),
           f.rect(x1 - 1.05, 0, x1 - 0.35, 1.6, "#FFFFFF", rx=0.06), f.rect(x1 - 0.98, 0, x1 - 0.42, 1.52, trim, rx=0.04),
           f.circle(x1 - 0.52, 0.78, 0.05, "#FFD23F")]
    it += sign(f, x0, x1)
    s.add(x0 - 0.2, x1 + 0.2, it)


def cupcakes(f, x0, x1):
    cx = (x0 + x1) / 2
    it = []
    for k, col in enumerate(("#FF8FAB", "#FFD23F", "#B388FF")):
        x = x0 + 0.75 + 0.55 * k
        it += [f.poly([(x - 0.2, 0.55), (x + 0.2, 0.55), (x + 0.25, 0.85), (x - 0.25, 0.85)], "#C97F45"),
               f.circle(x, 0.98, 0.24, col), f.circle(x, 1.22, 0.07, "#E8453C")]
    it += [f.poly([(cx - 0.45, 3.2), (cx + 0.45, 3.2), (cx + 0.6, 3.75), (cx - 0.6, 3.75)], "#C97F45"),
           f.circle(cx - 0.3, 3.95, 0.38, "#FF8FAB"), f.circle(cx + 0.3, 3.95, 0.38, "#FF8FAB"), f.circle(cx, 4.2, 0.4, "#FFA8C0"),
           f.circle(cx, 4.62, 0.13, "#E8453C")]
    return it


def park(s):
    f = s.f
    s.add(16.3, 18.0, tree(f, 17.15, 0.05, 0.72))
    s.add(19.1, 20.9, tree(f, 20.0, 0.0, 0.75, dark="#45A35A", light="#74C66A"))
    c = 19.65  # the fountain
    it = [f.ellipse(c, 0.22, 0.7, 0.2, "#5FB6E8"), f.rect(c - 0.7, 0.0, c + 0.7, 0.24, "#B8C2CF", rx=0.08),
          f.rect(c - 0.05, 0.24, c + 0.05, 1.0, "#B8C2CF"),
          f.stroke([("M", c, 1.0), ("Q", c - 0.45, 1.5, c - 0.6, 0.35)], "#7FD3FF", 0.07, 0.9),
          f.stroke([("M", c, 1.0), ("Q", c + 0.45, 1.5, c + 0.6, 0.35)], "#7FD3FF", 0.07, 0.9),
          f.circle(c, 1.05, 0.1, "#BFE8FF")]
    s.add(c - 0.8, c + 0.8, it)
    for k in range(9):
        x = 16.5 + 0.48 * k
        s.add(x - 0.2, x + 0.2, flower(f, x, 0.15 + 0.05 * (k % 2), ("#FF6F91", "#FFD23F", "#B388FF")[k % 3], 1.1))


def school(s):
    f = s.f
    L, R = 20.8, 31.6
    it = [f.rect(L, 0, R, 3.0, "#FFF0C8"), f.rect(L, 0, R, 0.4, "#E07A5F"), f.rect(L - 0.15, 2.95, R + 0.15, 3.35, "#E8564A", rx=0.06),
          f.rect(L - 0.15, 2.95, R + 0.15, 3.05, "#C94338")]
    for row, (y0, y1) in enumerate(((0.75, 1.55), (1.95, 2.7))):
        x = L + 0.45
        while x + 0.85 < R - 0.3:
            if not (23.7 < x + 0.4 < 25.3 and row == 1) and not (26.3 < x + 0.4 < 28.6):
                it += window(f, x, y0, x + 0.85, y1)
            x += 1.25
    # the clock tower
    it += [f.rect(23.8, 2.9, 25.2, 4.4, "#FFE4A8"), f.rect(23.7, 4.3, 25.3, 4.45, "#C94338", rx=0.04),
           f.poly([(23.6, 4.4), (24.5, 5.15), (25.4, 4.4)], "#E8564A"),
           f.circle(24.5, 3.62, 0.45, "#FFFFFF"), f.circle(24.5, 3.62, 0.38, "#FFF9EC", extra=' stroke="#3E4A5C" stroke-width="4"'),
           f.stroke([("M", 24.5, 3.62), ("L", 24.5, 3.88)], "#3E4A5C", 0.05), f.stroke([("M", 24.5, 3.62), ("L", 24.68, 3.55)], "#3E4A5C", 0.05),
           f.circle(24.5, 3.62, 0.04, "#E8453C")]
    for k in range(12):
        a = math.radians(30 * k)
        it.append(f.circle(24.5 + 0.31 * math.cos(a), 3.62 + 0.31 * math.sin(a), 0.02, "#3E4A5C"))
    # the flag on the roof, seen above the parked bus
    it += [f.rect(30.0, 3.3, 30.05, 4.7, "#7D8896"),
           f.path([("M", 30.05, 4.68), ("Q", 30.45, 4.78, 30.85, 4.6), ("L", 30.85, 4.15), ("Q", 30.45, 4.32, 30.05, 4.22), ("Z",)], "#4FAE5A"),
           f.star(30.45, 4.43, 0.12, "#FFD23F")]
    # the entrance: columns, a pediment with a star, the open door
    d = SCHOOL_DOOR_X
    it += [f.rect(d - 0.75, 0, d + 0.75, 1.85, "#FFE4A8"),
           f.poly([(d - 0.95, 1.8), (d, 2.45), (d + 0.95, 1.8)], "#E8564A"), f.star(d, 2.05, 0.17, "#FFD23F"),
           f.rect(d - 0.7, 0, d - 0.52, 1.8, "#FFFFFF"), f.rect(d + 0.52, 0, d + 0.7, 1.8, "#FFFFFF"),
           f.path([("M", d - 0.4, 0), ("L", d - 0.4, 1.1), ("Q", d - 0.4, 1.5, d, 1.5), ("Q", d + 0.4, 1.5, d + 0.4, 1.1),
                   ("L", d + 0.4, 0), ("Z",)], "#6A4B36"),
           f.path([("M", d - 0.3, 0), ("L", d - 0.3, 1.05), ("Q", d - 0.3, 1.38, d, 1.38), ("Q", d + 0.3, 1.38, d + 0.3, 1.05),
                   ("L", d + 0.3, 0), ("Z",)], "#FFE7A0", 0.35),
           f.poly([(d - 0.4, 0.02), (d - 0.62, 0.1), (d - 0.62, 1.12), (d - 0.4, 1.1)], "#3D8BE8"),
           f.poly([(d + 0.4, 0.02), (d + 0.62, 0.1), (d + 0.62, 1.12), (d + 0.4, 1.1)], "#3D8BE8")]
    # blocks and a pencil by the wall
    for k, (col, sh) in enumerate((("#E8453C", "star"), ("#3D8BE8", "dot"), ("#4FAE5A", "tri"))):
        x = 21.4 + 0.55 * k
        it.append(f.rect(x, 0.0, x + 0.5, 0.5, col, rx=0.05))
        if sh == "star":
            it.append(f.star(x + 0.25, 0.25, 0.15, "#FFFFFF"))
        elif sh == "dot":
            it.append(f.circle(x + 0.25, 0.25, 0.12, "#FFFFFF"))
        else:
            it.append(f.poly([(x + 0.1, 0.12), (x + 0.4, 0.12), (x + 0.25, 0.4)], "#FFFFFF"))
    it += [f.rect(22.35, 0.5, 22.85, 1.0, "#FFD23F", rx=0.05), f.circle(22.6, 0.75, 0.13, "#FFFFFF")]
    s.add(L - 0.3, R + 0.3, it)
    # the school fence and the playground behind it
    fence = []
    x = R + 0.1
    while x < X1 + 0.3:
        fence.append(f.rect(x, 0, x + 0.07, 0.85, "#3C9E6E", rx=0.03))
        x += 0.28
    fence += [f.rect(R, 0.65, X1 + 0.3, 0.72, "#3C9E6E"), f.rect(R, 0.2, X1 + 0.3, 0.27, "#3C9E6E")]
    s.add(R, X1, fence)
    # trees in the schoolyard, clear of the sides of the view at the school stop on any screen
    for x, k in ((32.5, 0.9), (33.95, 0.75), (36.7, 0.75), (38.9, 0.9)):
        s.add(x - 1.2, x + 1.2, tree(f, x, 0.1, k))


def pavements_and_road(s):
    f = s.f
    a, b = f.x0, f.x1
    it = [f.rect(a, ROAD_TOP, b, 0.02, "#E8E0D2"), f.rect(a, ROAD_TOP, b, ROAD_TOP + 0.07, "#C9CED6"),
          f.rect(a, ROAD_BOTTOM, b, ROAD_TOP, "#646D7E"), f.rect(a, ROAD_TOP - 0.12, b, ROAD_TOP, "#575F6F"),
          f.rect(a, KERB_BOTTOM, b, ROAD_BOTTOM, "#D4D9E0"), f.rect(a, ROAD_BOTTOM - 0.03, b, ROAD_BOTTOM + 0.01, "#FFFFFF", 0.7),
          f.rect(a, BOTTOM, b, KERB_BOTTOM, "#F2E5CD")]
    x = math.floor(a / 0.9) * 0.9
    while x < b:
        it.append(f.rect(x, ROAD_TOP + 0.07, x + 0.025, 0, "#D3CABA"))
        x += 0.9
    x = math.floor(a / 0.6) * 0.6
    while x < b:
        it.append(f.rect(x, KERB_BOTTOM, x + 0.03, ROAD_BOTTOM - 0.03, "#B9C0CA"))
        x += 0.6
    for y in (-3.45, -4.2):
        it.append(f.rect(a, y, b, y + 0.035, "#DECCAE"))
    for row, (y0, y1) in enumerate(((KERB_BOTTOM, -3.45), (-3.45, -4.2), (-4.2, -5))):
        x = math.floor(a / 1.3) * 1.3 + (0.65 if row % 2 else 0)
        while x < b:
            it.append(f.rect(x, y1, x + 0.035, y0, "#DECCAE"))
            x += 1.3
    # the centre line, broken where the crossings are
    x = math.floor(a / 1.7) * 1.7
    while x < b:
        if not any(z0 - 0.9 < x < z1 for z0, z1 in ZEBRAS):
            it.append(f.rect(x, -1.545, x + 0.85, -1.455, "#FFFFFF", 0.9, rx=0.03))
        x += 1.7
    s.add(X0, X1, it)
    for z0, z1 in ZEBRAS:
        bands = [f.rect(z0, top - 0.22, z1, top, "#FFFFFF", 0.92) for top in (-0.56, -0.98, -1.4, -1.82, -2.24)]
        s.add(z0, z1, bands)
    # the grass verge at the bottom, with bushes and flowers
    verge = [f.path([("M", a - 0.1, BOTTOM - 0.1), ("L", a - 0.1, -4.5)] +
                    [("Q", x + 0.4, -4.32, x + 0.8, -4.5) for x in [a - 0.1 + 0.8 * k for k in range(int((b - a) / 0.8) + 2)]] +
                    [("L", b + 0.9, BOTTOM - 0.1), ("Z",)], "#8FD17A"),
             f.rect(a, BOTTOM - 0.1, b, -4.75, "#7CC66A")]
    s.add(X0, X1, verge)
    k = 0
    x = math.floor(a / 2.35) * 2.35
    while x < b + 1:
        s.add(x - 0.6, x + 0.6, [f.circle(x - 0.3, -4.55, 0.32, "#5DB85C"), f.circle(x + 0.15, -4.45, 0.4, "#6CC46A"),
                                 f.circle(x + 0.45, -4.6, 0.26, "#5DB85C")])
        for j in range(3):
            fx = x + 0.9 + 0.35 * j
            s.add(fx - 0.2, fx + 0.2, flower(f, fx, -4.6 + 0.06 * (j % 2), ("#FF6F91", "#FFD23F", "#B388FF", "#FF9F43")[(k + j) % 4]))
        k += 1
        x += 2.35


def piece(x0, x1):
    f = Frame(x0, x1, BOTTOM, TOP)
    s = Street(f)
    defs = []
    sky_and_hills(s, defs)
    pavements_and_road(s)
    home(s)
    bus_stop(s, 5.35, defs)
    bench(s, 6.65)
    # The camera rests at x 0 (home), 7.48 (the bus gone) and 26.83 (the school): the shop and
    # the park stand clear of where those views' sides fall on a 4:3, a 16:9 and a 21:9 screen.
    for x in (3.0, 14.9, 20.5, 32.0):
        lamp(s, x)
    s.add(9.0, 10.8, tree(f, 9.9, 0.05, 0.7))
    shop(s, 11.0, 14.4, "#FFB9CB", "#F07AA8", "#FF8FAB", cupcakes)
    park(s)
    school(s)
    return f.svg("The street of the bus scene, world x %s to %s (y -6 to 6): home and its stop, shops, "
                 "the park and the school with its door at x 27.41." % (x0, x1), s.items, defs)


def write_all(write):
    for i, (a, b) in enumerate(PIECES):
        write("bus/street_%d.svg" % i, piece(a, b))

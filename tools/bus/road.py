"""The road trip seen from above: one road tile, the child's bus, the traffic and the progress bar.

The tile is 24 x 18.4 units. Every tile starts at y = TILE_START and falls to -9.6 in 5 s, a new
one every 2.3 s, so two tiles in a row are always PERIOD apart: everything on the tile repeats
every PERIOD along y, and whichever tile is drawn on top, the road looks the same. The newest tile
alone covers the whole view, so no gap ever opens.
"""
import math

from frame import Frame, flower, rounded_rect_cmds
from kit import lgrad

TILE_START = 4.0
TILE_SPEED = (TILE_START + 9.6) / 5.0
PERIOD = 2.3 * TILE_SPEED          # 6.256
TILE_W, TILE_H = 24.0, 18.4
ROAD_HALF = 4.6
LANES = [-3.45, -1.15, 1.15, 3.45]
DIVIDERS = [-2.3, 0.0, 2.3]


def repeats(u0, half, lo=-TILE_H / 2, hi=TILE_H / 2):
    """Every copy of an item at u0 (+ k * PERIOD) that shows on the tile."""
    k0 = math.floor((lo - half - u0) / PERIOD)
    k1 = math.ceil((hi + half - u0) / PERIOD)
    return [u0 + k * PERIOD for k in range(k0, k1 + 1) if lo - half <= u0 + k * PERIOD <= hi + half]


def top_tree(f, x, u, r, dark="#4FAE5A", light="#7CCB6B"):
    return [f.circle(x + 0.15, u - 0.15, r, "#2F6B3A", 0.25), f.circle(x, u, r, dark), f.circle(x - 0.12 * r, u + 0.1 * r, 0.75 * r, light),
            f.circle(x - 0.35 * r, u + 0.35 * r, 0.22 * r, "#FFFFFF", 0.3)]


def top_house(f, x, u, w, h, roof, ridge):
    return [f.rect(x - w / 2 + 0.12, u - h / 2 - 0.12, x + w / 2 + 0.12, u + h / 2 - 0.12, "#2F3542", 0.2, rx=0.08),
            f.rect(x - w / 2, u - h / 2, x + w / 2, u + h / 2, roof, rx=0.08),
            f.poly([(x - w / 2, u - h / 2), (x, u - 0.05), (x + w / 2, u - h / 2)], ridge, 0.55),
            f.rect(x - w / 2, u - 0.04, x + w / 2, u + 0.04, ridge),
            f.rect(x + w * 0.2, u + h * 0.15, x + w * 0.35, u + h * 0.38, "#B8574A", rx=0.03)]


def road_tile():
    f = Frame(-TILE_W / 2, TILE_W / 2, -TILE_H / 2, TILE_H / 2)
    lo, hi = -TILE_H / 2, TILE_H / 2
    it = [f.rect(f.x0, lo, f.x1, hi, "#8FD17A")]
    # mown stripes in the grass
    for side in (-1, 1):
        for k in range(3):
            x0 = side * (6.6 + 1.9 * k)
            it.append(f.rect(min(x0, x0 + side * 0.9), lo, max(x0, x0 + side * 0.9), hi, "#9BD985", 0.7))
    # pavements with their joints, kerbs, the road
    for side in (-1, 1):
        a, b = sorted((side * (ROAD_HALF + 0.2), side * (ROAD_HALF + 1.1)))
        it.append(f.rect(a, lo, b, hi, "#EBDFC8"))
        for u in repeats(0, 0.02) + repeats(PERIOD / 4, 0.02) + repeats(PERIOD / 2, 0.02) + repeats(3 * PERIOD / 4, 0.02):
            it.append(f.rect(a, u - 0.02, b, u + 0.02, "#D8C9AE"))
        k0, k1 = sorted((side * ROAD_HALF, side * (ROAD_HALF + 0.2)))
        it.append(f.rect(k0, lo, k1, hi, "#CFD5DD"))
    it.append(f.rect(-ROAD_HALF, lo, ROAD_HALF, hi, "#5E6677"))
    for side in (-1, 1):
        a, b = sorted((side * 4.32, side * 4.42))
        it.append(f.rect(a, lo, b, hi, "#FFFFFF", 0.9))
    dash = PERIOD / 3
    for x in DIVIDERS:
        for k in range(3):
            for c in repeats(k * dash, 0.55):
                it.append(f.rect(x - 0.06, c - 0.55, x + 0.06, c + 0.55, "#FFFFFF", 0.9, rx=0.04))
    # lamps on the pavements
    for side in (-1, 1):
        for u in repeats(0.6, 0.3) + repeats(0.6 + PERIOD / 2, 0.3):
            x = side * (ROAD_HALF + 0.75)
            it += [f.circle(x, u, 0.16, "#7D8896"), f.circle(x, u, 0.08, "#FFF3B0"),
                   f.rect(min(x, x - side * 0.45), u - 0.035, max(x, x - side * 0.45), u + 0.035, "#7D8896")]
    # the roadside: trees, roofs, a pond, flower beds, bushes (each repeats every PERIOD). Nothing
    # stands where a screen's edge falls: the near verge (to |x| 7.85) shows on every screen, the
    # far one (|x| 9.05 to 10.7) on wide ones, whole on each
    left = [("tree", -6.9, 0.6, 0.85), ("bed", -6.7, 2.6, None), ("bush", -6.75, -1.6, 0.42),
            ("house", -9.85, 2.0, (1.6, 1.7, "#E8564A", "#C94338")), ("tree", -9.9, -1.2, 0.75), ("bed", -9.8, -2.9, None)]
    right = [("tree", 7.0, 2.4, 0.8), ("pond", 7.0, -2.1, None), ("bed", 6.6, 0.5, None),
             ("house", 9.85, -0.4, (1.6, 1.8, "#3D8BE8", "#2A6CC0")), ("bush", 9.85, 2.6, 0.42), ("tree", 9.9, -2.55, 0.55)]
    for kind, x, u0, arg in left + right:
        half = 1.3
        for u in repeats(u0, half):
            if kind == "tree":
                it += top_tree(f, x, u, arg)
            elif kind == "house":
                w, h, roof, ridge = arg
                it += top_house(f, x, u, w, h, roof, ridge)
            elif kind == "bush":
                it += [f.circle(x - 0.3, u, arg, "#5DB85C"), f.circle(x + 0.25, u + 0.15, arg * 0.85, "#6CC46A")]
            elif kind == "pond":
                it += [f.ellipse(x, u, 0.85, 0.62, "#D9F1FF"), f.ellipse(x, u, 0.75, 0.52, "#5FB6E8"),
                       f.ellipse(x - 0.25, u + 0.15, 0.3, 0.12, "#FFFFFF", 0.5), f.circle(x + 0.4, u - 0.2, 0.12, "#4FAE5A")]
            elif kind == "bed":
                it.append(f.ellipse(x, u, 0.7, 0.45, "#A86F43"))
                for j, (dx, du) in enumerate(((-0.35, 0.1), (0, 0.2), (0.35, 0.05), (-0.15, -0.18), (0.2, -0.2))):
                    it += flower(f, x + dx, u + du, ("#FF6F91", "#FFD23F", "#B388FF", "#FF9F43", "#FFFFFF")[j], 1.2)
    return f.svg("One road tile of the road trip, seen from above: four lanes, kerbs, pavements with lamps, "
                 "trees, roofs, a pond and flower beds. Everything repeats every %.3f units along y so the "
                 "falling tiles join up." % PERIOD, it)


def top_bus():
    f = Frame(-0.85, 0.85, -1.4, 1.4)
    defs = [lgrad("paint", 0, f.Y(1.35), 0, f.Y(-1.35), [(0, "#FFD95C"), (1, "#FFBF1F")])]
    it = [f.rect(-0.78, 0.55, -0.66, 0.8, "#2F3542", rx=0.03), f.rect(0.66, 0.55, 0.78, 0.8, "#2F3542", rx=0.03),
          f.rect(-0.72, -1.35, 0.72, 1.35, "#2F3542", 0.25, rx=0.28),
          f.rect(-0.72, -1.32, 0.72, 1.35, "url(#paint)", rx=0.28),
          f.path([("M", -0.6, 1.28), ("L", 0.6, 1.28), ("L", 0.55, 0.92), ("L", -0.55, 0.92), ("Z",)], "#3E5573"),
          f.path([("M", -0.45, 1.22), ("L", -0.1, 1.22), ("L", -0.3, 0.98), ("Z",)], "#FFFFFF", 0.4),
          f.rect(-0.55, -1.25, 0.55, -1.05, "#3E5573", rx=0.05),
          f.rect(-0.56, -0.95, 0.56, 0.82, "#FFE58A", rx=0.14),
          f.rect(-0.2, 0.15, 0.2, 0.5, "#FFFFFF", rx=0.05), f.rect(-0.2, -0.6, 0.2, -0.25, "#FFFFFF", rx=0.05),
          f.star(0, -0.05, 0.14, "#E8453C"),
          f.rect(-0.72, -0.3, -0.64, 0.3, "#FF8A1F"), f.rect(0.64, -0.3, 0.72, 0.3, "#FF8A1F"),
          f.circle(-0.5, 1.3, 0.07, "#FFF1A6"), f.circle(0.5, 1.3, 0.07, "#FFF1A6"),
          f.rect(-0.62, -1.34, -0.42, -1.28, "#E8453C", rx=0.02), f.rect(0.42, -1.34, 0.62, -1.28, "#E8453C", rx=0.02)]
    return f.svg("The child's school bus seen from above, driving up the screen: windscreen, roof with hatches "
                 "and a star, mirrors, lights.", it, defs)


# Polygon colliders of the bus, inside its drawing (local units)
BUS_POLYGON = [(-0.66, -1.28), (0.66, -1.28), (0.7, 1.1), (0.5, 1.3), (-0.5, 1.3), (-0.7, 1.1)]


def _car_body(f, w, h, paint, dark):
    return [f.rect(-w / 2 + 0.05, -h / 2 - 0.04, w / 2 + 0.05, h / 2 - 0.04, "#2F3542", 0.25, rx=0.3),
            f.rect(-w / 2, -h / 2, w / 2, h / 2, paint, rx=0.3),
            f.rect(-w / 2 - 0.05, -h / 2 + 0.45, -w / 2 + 0.05, -h / 2 + 0.62, dark, rx=0.02),
            f.rect(w / 2 - 0.05, -h / 2 + 0.45, w / 2 + 0.05, -h / 2 + 0.62, dark, rx=0.02),
            f.circle(-w / 2 + 0.2, -h / 2 + 0.06, 0.08, "#FFF1A6"), f.circle(w / 2 - 0.2, -h / 2 + 0.06, 0.08, "#FFF1A6"),
            f.rect(-w / 2 + 0.12, h / 2 - 0.08, -w / 2 + 0.32, h / 2 - 0.02, "#E8453C", rx=0.02),
            f.rect(w / 2 - 0.32, h / 2 - 0.08, w / 2 - 0.12, h / 2 - 0.02, "#E8453C", rx=0.02)]


def car(paint, dark, roof, stripe=None):
    """A small car driving down the screen (its front at the bottom)."""
    w, h = 1.2, 2.1
    f = Frame(-0.7, 0.7, -1.1, 1.1)
    it = _car_body(f, w, h, paint, dark)
    it += [f.path([("M", -0.48, -0.45), ("L", 0.48, -0.45), ("L", 0.42, -0.8), ("L", -0.42, -0.8), ("Z",)], "#3E5573"),
           f.path([("M", -0.42, 0.62), ("L", 0.42, 0.62), ("L", 0.38, 0.85), ("L", -0.38, 0.85), ("Z",)], "#3E5573"),
           f.rect(-0.44, -0.42, 0.44, 0.58, roof, rx=0.16),
           f.path([("M", -0.35, -0.52), ("L", -0.1, -0.52), ("L", -0.3, -0.74), ("Z",)], "#FFFFFF", 0.4)]
    if stripe:
        it += [f.rect(-0.16, -h / 2 + 0.02, -0.06, h / 2 - 0.02, stripe), f.rect(0.06, -h / 2 + 0.02, 0.16, h / 2 - 0.02, stripe)]
    return f.svg("A little car of the road trip's traffic, seen from above, driving down the screen.", it)


def van():
    w, h = 1.35, 2.5
    f = Frame(-0.78, 0.78, -1.3, 1.3)
    it = _car_body(f, w, h, "#4FAE5A", "#2F7D3C")
    it += [f.path([("M", -0.55, -0.68), ("L", 0.55, -0.68), ("L", 0.5, -1.02), ("L", -0.5, -1.02), ("Z",)], "#3E5573"),
           f.rect(-0.55, -0.62, 0.55, 1.12, "#7CCB6B", rx=0.14)]
    for k in range(4):
        u = -0.4 + 0.42 * k
        it.append(f.rect(-0.48, u, 0.48, u + 0.07, "#4FAE5A", rx=0.03))
    it.append(f.path([("M", -0.42, -0.78), ("L", -0.12, -0.78), ("L", -0.32, -0.98), ("Z",)], "#FFFFFF", 0.4))
    return f.svg("A green van of the traffic, seen from above, driving down the screen.", it)


def ice_cream_truck():
    w, h = 1.45, 2.9
    f = Frame(-0.82, 0.82, -1.5, 1.5)
    it = _car_body(f, w, h, "#FF9FC3", "#E26C9A")
    it += [f.path([("M", -0.58, -0.9), ("L", 0.58, -0.9), ("L", 0.52, -1.25), ("L", -0.52, -1.25), ("Z",)], "#3E5573"),
           f.rect(-0.62, -0.78, 0.62, 1.32, "#FFFFFF", rx=0.12)]
    for k in range(5):
        it.append(f.rect(-0.62 + 0.248 * k, 1.05, -0.62 + 0.248 * k + 0.124, 1.32, "#FF6F91"))
    it += [f.poly([(-0.2, 0.55), (0.2, 0.55), (0, -0.35)], "#E8B57F"),
           f.circle(-0.1, 0.62, 0.2, "#FFB3CF"), f.circle(0.12, 0.66, 0.2, "#B388FF"), f.circle(0, 0.85, 0.2, "#FFF3B0"),
           f.circle(0.02, 1.02, 0.06, "#E8453C")]
    return f.svg("A pink ice-cream van of the traffic, with a big cone on its roof, seen from above.", it)


def bar_frame():
    from kit import svg, rect as krect, circle as kcircle, poly as kpoly, star as kstar
    it = [krect(8, 14, 1184, 112, "#1F2A3A", 0.2, rx=56), krect(0, 0, 1184, 112, "#FFFFFF", rx=56),
          krect(150, 22, 884, 68, "#4B3B78", rx=34)]
    # home at the left, school at the right
    it += [kcircle(70, 56, 48, "#FFE4C4"), kpoly([(34, 60), (70, 24), (106, 60)], "#E8564A"), krect(44, 58, 52, 40, "#FFD3A8"),
           krect(63, 72, 14, 26, "#4FAE5A", rx=3)]
    it += [kcircle(1114, 56, 48, "#E4F4FF"), krect(1080, 46, 68, 48, "#FFF0C8"), krect(1078, 40, 72, 10, "#E8564A", rx=3),
           krect(1104, 22, 20, 22, "#FFE4A8"), kpoly([(1100, 24), (1114, 12), (1128, 24)], "#E8564A"),
           krect(1106, 70, 16, 24, "#6A4B36", rx=3), kstar(1114, 58, 8, "#FFD23F")]
    return svg(1184, 112, "The road trip's progress bar: a white rim around a deep purple track (the rect at "
               "(150, 22), 884x68), the home at the left end, the school at the right.", it)


def bar_fill():
    from kit import svg, rect as krect, lgrad as klgrad
    defs = [klgrad("fill", 0, 0, 0, 68, [(0, "#8CE07A"), (1, "#3FB04F")])]
    it = [krect(0, 0, 884, 68, "url(#fill)", rx=34), krect(20, 8, 844, 14, "#FFFFFF", 0.35, rx=7)]
    for x in range(40, 860, 70):
        it.append(krect(x, 31, 34, 7, "#FFFFFF", 0.8, rx=3))
    return svg(884, 68, "The progress bar's fill: a green road with white dashes, cropped from the left by the fill amount.", it, defs)


def write_all(write):
    write("bus/road/road_tile.svg", road_tile())
    write("bus/road/bus_top.svg", top_bus())
    write("bus/road/car_red.svg", car("#E8453C", "#B8322B", "#F27068"))
    write("bus/road/car_blue.svg", car("#3D8BE8", "#2A6CC0", "#6AA8F0", stripe="#FFFFFF"))
    write("bus/road/van_green.svg", van())
    write("bus/road/ice_cream_truck.svg", ice_cream_truck())
    write("bus/road/bar_frame.svg", bar_frame())
    write("bus/road/bar_fill.svg", bar_fill())

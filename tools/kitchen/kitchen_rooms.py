"""The kitchen's backgrounds (2400x1000 px, 24 x 10 world units centred on the camera) and its big
foreground pieces: the room where the child eats, the counter close-up every cooking stage
stands on, the fridge the child walks out from behind and the breakfast table."""
import random

from kit import circle, cloud, ellipse, g, lgrad, path, poly, rect, rgrad, star, stroke

W, H = 2400, 1000


def P(x, y):
    """World (camera centred, y up) to background px."""
    return round((x + 12) * 100), round((5 - y) * 100)


def _window(x0, y0, w, h, defs, gid):
    defs.append(lgrad(gid, 0, y0, 0, y0 + h, [(0, "#7CCBFF"), (1, "#D4F1FF")]))
    it = [rect(x0 - 18, y0 - 18, w + 36, h + 36, "#FFFFFF", rx=10), rect(x0, y0, w, h, "url(#%s)" % gid),
          circle(x0 + w * 0.74, y0 + h * 0.3, 44, "#FFE066"), circle(x0 + w * 0.74, y0 + h * 0.3, 32, "#FFD23F"),
          cloud(x0 + w * 0.3, y0 + h * 0.32, 1.1, "#FFFFFF"), cloud(x0 + w * 0.56, y0 + h * 0.6, 0.7, "#FFFFFF", 0.9),
          path("M%s %s Q%s %s %s %s L%s %s Z" % (x0, y0 + h, x0 + w * 0.3, y0 + h * 0.72, x0 + w * 0.56, y0 + h * 0.84,
                                                 x0 + w, y0 + h), "#8ED081"),
          rect(x0 + w / 2 - 8, y0, 16, h, "#FFFFFF"), rect(x0, y0 + h / 2 - 8, w, 16, "#FFFFFF"),
          path("M%s %s L%s %s L%s %s Z" % (x0 + 18, y0 + 18, x0 + 80, y0 + 18, x0 + 18, y0 + 90), "#FFFFFF", 0.35)]
    # curtains tied back, gingham red: a drape from the rod, pinched at the tie, flaring below
    for side in (-1, 1):
        edge = x0 - 6 if side < 0 else x0 + w + 6
        out = edge - 70 * side
        tie = y0 + h * 0.55
        d = ("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            out, y0 - 44, edge + 24 * side, y0 - 44, edge + 40 * side, y0 + h * 0.3, edge - 22 * side, tie,
            edge + 12 * side, y0 + h * 0.8, edge + 6 * side, y0 + h + 24, out, y0 + h + 24,
            out - 6 * side, y0 + h * 0.5, out, y0 - 44))
        it.append(path(d, "#F26B5E"))
        for k in range(1, 4):
            xx = out + (edge - out) * k / 4
            it.append(stroke("M%s %s Q%s %s %s %s" % (xx, y0 - 40, xx + 10 * side, tie, xx, y0 + h + 18), "#FFFFFF", 5, 0.4))
        it.append(rect(edge - 22 * side - 18, tie - 8, 36, 16, "#FFD23F", rx=8))
    it.append(rect(x0 - 90, y0 - 52, w + 180, 18, "#C98B46", rx=9))
    it += [rect(x0 - 30, y0 + h + 20, w + 60, 24, "#FFFFFF", rx=10)]
    return it


def _jar(x, y, w, h, lid, fill, content):
    return [rect(x, y + 16, w, h - 16, "#E9F3FA", 0.9, rx=12), rect(x + 6, y + h * 0.45, w - 12, h * 0.55 - 8, fill, rx=8),
            rect(x - 4, y, w + 8, 20, lid, rx=6), rect(x + 10, y + 26, 8, h - 40, "#FFFFFF", 0.5, rx=4)] + content


def _shelf(x0, y0, w, defs):
    it = [rect(x0, y0, w, 16, "#B87A44", rx=6), rect(x0 + 20, y0 + 16, 14, 30, "#A8703F"),
          rect(x0 + w - 34, y0 + 16, 14, 30, "#A8703F")]
    it += _jar(x0 + 20, y0 - 96, 70, 96, "#F26B5E", "#F7D774", [])
    it += _jar(x0 + 110, y0 - 120, 80, 120, "#5DADE2", "#FFFFFF", [circle(x0 + 150, y0 - 40, 10, "#F2F2F2")])
    it += _jar(x0 + 210, y0 - 86, 64, 86, "#7ED957", "#C9302A", [])
    return it


def _utensils(x0, y0):
    it = [rect(x0, y0, 300, 12, "#9AA8B2", rx=6)]
    tools = [("spoon", 40), ("ladle", 110), ("spatula", 180), ("whisk", 250)]
    for kind, dx in tools:
        x = x0 + dx
        it.append(circle(x, y0 + 6, 7, "#5B6372"))
        it.append(rect(x - 5, y0 + 12, 10, 110, "#C98B46" if kind != "whisk" else "#E8463A", rx=5))
        if kind == "spoon":
            it.append(ellipse(x, y0 + 140, 20, 30, "#C98B46"))
        elif kind == "ladle":
            it.append(path("M%d %d A26 26 0 0 0 %d %d Z" % (x - 26, y0 + 122, x + 26, y0 + 122), "#9AA8B2"))
        elif kind == "spatula":
            it.append(rect(x - 20, y0 + 118, 40, 46, "#9AA8B2", rx=8))
        else:
            for dxx in (-14, 0, 14):
                it.append(path("M%d %d Q%d %d %d %d" % (x, y0 + 118, x + dxx * 1.8, y0 + 150, x, y0 + 182), "none",
                               extra=' stroke="#9AA8B2" stroke-width="4"'))
    return it


def _tiles(y0, y1, defs, colours=("#FFF4DE", "#FDE7C2")):
    it = [rect(0, y0, W, y1 - y0, colours[0])]
    for row, y in enumerate(range(y0, y1, 60)):
        for col, x in enumerate(range(0, W, 60)):
            if (row + col) % 2:
                it.append(rect(x, y, 60, 60, colours[1]))
    for y in range(y0, y1, 60):
        it.append(rect(0, y, W, 3, "#FFFFFF", 0.8))
    for x in range(0, W, 60):
        it.append(rect(x, y0, 3, y1 - y0, "#FFFFFF", 0.8))
    return it


def kitchen_room():
    """The room the child eats in: window, cupboards, the counter with the hob and the sink, a
    checked floor. The child sits at the table in front (a piece of its own)."""
    defs = [lgrad("wall", 0, 0, 0, 600, [(0, "#FFE7C7"), (1, "#FFF3E0")]),
            lgrad("floor", 0, 600, 0, 1000, [(0, "#F7C9A8"), (1, "#F2B48C")]),
            lgrad("cab", 0, 0, 0, 300, [(0, "#8FD3C4"), (1, "#6FC2B0")])]
    it = [rect(0, 0, W, 620, "url(#wall)")]
    # wallpaper: little lemons and dots
    rnd = random.Random(2)
    for row, y in enumerate(range(50, 520, 95)):
        for col, x in enumerate(range(30 + (50 if row % 2 else 0), W, 100)):
            if (row + col) % 3 == 0:
                it.append(ellipse(x, y, 12, 9, "#FFD966", 0.6))
            else:
                it.append(circle(x, y, 5, "#F7B98C", 0.45))
    it += _window(*P(-2.2, 4.2), 440, 260, defs, "sky")
    # Every screen shows |x| 8 whole and wide ones 10.8: nothing stands across either line.
    # upper cupboards either side of the window
    for x0 in (P(-7.85, 0)[0], P(3.45, 0)[0]):
        it += [rect(x0, 60, 440, 230, "#5BAF9C", rx=16), rect(x0 + 8, 64, 424, 216, "url(#cab)", rx=14)]
        for k in range(2):
            it += [rect(x0 + 24 + k * 204, 80, 188, 184, "#9BDCCD", rx=12), circle(x0 + 118 + k * 204 + (78 if k == 0 else -78), 250, 9, "#FFFFFF")]
    it += _shelf(*P(4.3, 1.6), 300, defs)
    # a picture of a sun on the wall for wide screens, left of the fridge
    qx, qy = P(-9.8, 2.9)
    it += [rect(qx - 60, qy - 75, 120, 150, "#C98B46", rx=10), rect(qx - 48, qy - 63, 96, 126, "#D4F1FF", rx=6),
           circle(qx, qy - 10, 26, "#FFD23F"), path("M%d %d Q%d %d %d %d Z" % (qx - 48, qy + 63, qx, qy + 20, qx + 48, qy + 63), "#8ED081")]
    # clock, for wide screens
    cx, cy = P(9.9, 3.4)
    it += [circle(cx, cy, 70, "#F26B5E"), circle(cx, cy, 56, "#FFFFFF"), stroke("M%d %d L%d %d" % (cx, cy, cx, cy - 38), "#2B2F38", 7),
           stroke("M%d %d L%d %d" % (cx, cy, cx + 28, cy + 8), "#2B2F38", 7), circle(cx, cy, 7, "#2B2F38")]
    # the back counter: worktop, cupboards with knobs, the hob and the sink
    top = P(0, -0.05)[1]
    it += [rect(0, top + 30, W, 600 - top, "#EAC79B"), rect(0, top, W, 34, "#C98B46", rx=4),
           rect(0, top + 30, W, 8, "#A8703F", 0.6)]
    for k, x in enumerate(range(40, W, 230)):
        it += [rect(x, top + 52, 200, 600 - top - 70, "#F4DDBB", rx=10), rect(x + 86, top + 70, 28, 10, "#B87A44", rx=5)]
    hx, hy = P(4.6, 0.15)
    it += [ellipse(hx, hy, 110, 20, "#3A3F4A"), ellipse(hx, hy - 4, 80, 13, "#5B6372"),
           path("M%d %d L%d %d L%d %d L%d %d Z" % (hx - 70, hy - 10, hx - 60, hy - 110, hx + 60, hy - 110, hx + 70, hy - 10), "#E74C3C"),
           rect(hx - 80, hy - 122, 160, 20, "#C0392B", rx=8), rect(hx - 14, hy - 140, 28, 20, "#2B2F38", rx=6)]
    sx, sy = P(-3.5, 0.1)
    it += [rect(sx - 120, sy - 6, 240, 20, "#C9D2DC", rx=8), rect(sx - 10, sy - 110, 20, 104, "#9AA8B2", rx=8),
           path("M%d %d Q%d %d %d %d" % (sx, sy - 106, sx + 60, sy - 130, sx + 70, sy - 80), "none",
                extra=' stroke="#9AA8B2" stroke-width="16" stroke-linecap="round"')]
    # plant and fruit bowl on the counter
    px, py = P(-1.2, 0.0)
    it += [rect(px - 36, py - 70, 72, 70, "#F26B5E", rx=12)]
    for a, l in ((-40, 90), (-15, 110), (10, 100), (35, 85)):
        it.append(g([path("M0 0 Q-16 -%d 0 -%d Q16 -%d 0 0 Z" % (l * 0.5, l, l * 0.5), "#4CAF50")],
                    transform="translate(%d %d) rotate(%d)" % (px, py - 66, a)))
    fx, fy = P(1.7, 0.05)
    it += [path("M%d %d Q%d %d %d %d Z" % (fx - 90, fy - 40, fx, fy + 40, fx + 90, fy - 40), "#5DADE2"),
           circle(fx - 40, fy - 56, 26, "#E8463A"), circle(fx + 6, fy - 62, 28, "#FFD23F"), circle(fx + 46, fy - 52, 24, "#7ED957")]
    # floor: checks running back
    it += [rect(0, 600, W, 400, "url(#floor)")]
    for row, y in enumerate(range(600, 1000, 50)):
        h = 50
        for col, x in enumerate(range(-200, W + 200, 120)):
            if (row + col) % 2:
                f = (y - 600) / 400
                it.append(poly([(1200 + (x - 1200) * (0.6 + 0.4 * f), y), (1200 + (x + 120 - 1200) * (0.6 + 0.4 * f), y),
                                (1200 + (x + 120 - 1200) * (0.6 + 0.4 * (f + h / 400)), y + h),
                                (1200 + (x - 1200) * (0.6 + 0.4 * (f + h / 400)), y + h)], "#FFF1E2", 0.8))
    it += [rect(0, 596, W, 10, "#D9A066", 0.7)]
    return W, H, "The kitchen: window and cupboards, the back counter with hob and sink, a checked floor.", it, defs


def counter():
    """What every cooking stage stands on: a tiled wall with a window, shelves and utensils, and a
    wide wooden worktop from y 0.6 down. Drawn for the stages' view (centre (0, -0.9), 8 units
    high, 9.6 on a 4:3 screen; one stage looks from (0, -0.4)): 24 x 11 units placed at (0, -0.4),
    it spans y -5.9 to 5.1."""
    h = 1100

    def Q(x, y):
        return round((x + 12) * 100), round((5.1 - y) * 100)
    defs = [lgrad("top", 0, 450, 0, h, [(0, "#E8B47E"), (1, "#D9985E")])]
    edge = Q(0, 0.6)[1]
    it = _tiles(0, edge, defs)
    # The wall keeps clear of the grown-ups' home button (top-left, to x -5.3 on a 4:3 screen) and
    # of every screen's side: what all screens show lies within |x| 6.3, the plants that wide
    # screens add stand whole between |x| 7.15 and 8.65.
    it += _window(*Q(-4.4, 2.3), 300, 130, defs, "sky")  # its rod under the top of a 16:10 screen
    it += _utensils(*Q(-0.25, 2.95))
    it += _shelf(*Q(3.2, 1.5), 300, defs)
    # a little plant on the worktop's back edge, left and right of the work area
    for x in (-7.9, 7.9):
        px, py = Q(x, 0.75)
        it += [rect(px - 34, py - 64, 68, 64, "#5DADE2", rx=12)]
        for a, l in ((-40, 80), (-12, 100), (14, 92), (40, 76)):
            it.append(g([path("M0 0 Q-14 -%d 0 -%d Q14 -%d 0 0 Z" % (l * 0.5, l, l * 0.5), "#4CAF50")],
                        transform="translate(%d %d) rotate(%d)" % (px, py - 60, a)))
    # the worktop, seen from above and in front, with wood grain
    it += [rect(0, edge - 12, W, 16, "#FFFFFF", 0.8), rect(0, edge, W, h - edge, "url(#top)"),
           rect(0, edge, W, 14, "#C98B46")]
    rnd = random.Random(9)
    for k in range(30):
        y = edge + 40 + k * 22 + rnd.uniform(-6, 6)
        x = rnd.uniform(-200, W)
        it.append(stroke("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x, y, x + 200, y - 10, x + 420, y + 4), "#C98B46", 3, 0.35))
    return W, h, "The kitchen counter close up for the stages' view: tiled wall, window, shelves, a worktop from y 0.6 down.", it, defs


def fridge():
    defs = [lgrad("f", 0, 0, 340, 0, [(0, "#DDEBF5"), (0.6, "#FFFFFF"), (1, "#C9D9E6")])]
    it = [rect(10, 10, 320, 830, "#9FB6C8", rx=30), rect(16, 14, 308, 820, "url(#f)", rx=28),
          rect(16, 300, 308, 10, "#9FB6C8"), rect(270, 120, 18, 130, "#9FB6C8", rx=9), rect(270, 360, 18, 190, "#9FB6C8", rx=9),
          circle(90, 140, 22, "#FF6B5C"), rect(60, 400, 120, 90, "#FFFFFF", rx=6, extra=' transform="rotate(-6 120 445)"'),
          star(110, 430, 16, "#FFD23F"), circle(150, 460, 10, "#7ED957"), rect(40, 830, 60, 20, "#5B6372", rx=6),
          rect(240, 830, 60, 20, "#5B6372", rx=6)]
    return 340, 850, "The fridge in the front left corner: the child walks out from behind it. 3.4 x 8.5 units.", it, defs


def table():
    # The cloth ends above the bottom of a 16:9 screen, so the table shows whole.
    defs = [lgrad("cloth", 0, 0, 0, 220, [(0, "#FFFFFF"), (1, "#F3F3F3")])]
    it = [rect(0, 16, 1000, 100, "#C98B46", rx=12), rect(0, 6, 1000, 96, "#E0A25A", rx=12)]
    # the checked cloth hanging down the front
    d = "M40 60 L960 60 L960 192 " + "".join("Q%d 220 %d 192 " % (x - 46, x - 92) for x in range(960, 40, -92)) + "Z"
    it.append(path(d, "#F26B5E"))
    for x in range(40, 960, 46):
        it.append(rect(x, 60, 23, 132, "#FFFFFF", 0.45))
    for y in range(60, 192, 46):
        it.append(rect(40, y, 920, min(23, 192 - y), "#FFFFFF", 0.35))
    it += [rect(40, 56, 920, 10, "#D44A3E")]
    return 1000, 220, "The breakfast table's front edge and its checked cloth, drawn in front of the child; 10 x 2.2 units.", it, defs


def chair():
    defs = [lgrad("wood", 0, 0, 0, 300, [(0, "#E0A25A"), (1, "#C98B46")])]
    it = [rect(20, 40, 30, 260, "#A8703F", rx=12), rect(170, 40, 30, 260, "#A8703F", rx=12),
          path("M10 70 Q10 6 110 6 Q210 6 210 70 L210 120 L10 120 Z", "url(#wood)"),
          path("M110 52 C96 36 72 46 80 66 C86 80 110 94 110 94 C110 94 134 80 140 66 C148 46 124 36 110 52 Z", "#F26B5E"),
          rect(30, 160, 160, 22, "#C98B46", rx=10)]
    return 220, 300, "A wooden chair back with a heart, behind the child at the table; 2.2 x 3.0 units.", it, defs

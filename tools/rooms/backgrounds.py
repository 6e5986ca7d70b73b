"""Backgrounds (2400x1000 px, 24 x 10 units, centred on the camera; the bedroom and the dress-up corner
1100 px, their floor a unit lower) and the scenes' own buttons."""
import math
import random

from kit import circle, cloud, ellipse, g, heart_d, lgrad, n, path, poly, rect, rgrad, round_button, star, stroke, svg

WALL = [(0, "#CFC3F2"), (1, "#E4DCFA")]


def P(x, y):
    """World (camera centred) to background px."""
    return (x + 12) * 100, (5 - y) * 100


def wall_and_floor(floor_y, rail_y, defs, seed=1, bottom=1000):
    """The wall down to floor_y and the floor down to `bottom` (past the design's 1000 px for the
    rooms a 4:3 screen sees below, so their boards run on at their slant instead of stretching)."""
    defs += [lgrad("wall", 0, 0, 0, floor_y, WALL),
             lgrad("floor", 0, floor_y, 0, bottom, [(0, "#D9A066"), (1, "#BF854D")]),
             lgrad("panel", 0, rail_y, 0, floor_y, [(0, "#DCD2F7"), (1, "#EAE4FB")])]
    it = [rect(0, 0, 2400, floor_y, "url(#wall)")]
    stars = []
    for row, y in enumerate(range(40, rail_y - 20, 110)):
        for col, x in enumerate(range(40 + (60 if row % 2 else 0), 2400, 120)):
            stars.append(star(x, y, 10, "#FFFFFF") if (row + col) % 2 == 0 else circle(x, y, 6, "#FFFFFF"))
    it.append(g(stars, op=0.45))
    it += [rect(0, rail_y, 2400, floor_y - rail_y, "url(#panel)"), rect(0, rail_y - 8, 2400, 18, "#FFFFFF"),
           rect(0, rail_y + 10, 2400, 4, "#C4B6EC")]
    for x in range(60, 2400, 160):
        it.append(rect(x, rail_y + 26, 120, floor_y - rail_y - 56, "#FFFFFF", 0.35, rx=10))
    it += [rect(0, floor_y - 24, 2400, 26, "#FFFFFF"), rect(0, floor_y, 2400, bottom - floor_y, "url(#floor)"),
           rect(0, floor_y, 2400, 8, "#A8703F", 0.5)]
    # boards that run towards the back wall, slightly converging
    for x in range(-1200, 3700, 150):
        top = 1200 + (x - 1200) * 0.72
        end = x + (x - top) * (bottom - 1000) / (1000 - floor_y)
        it.append(stroke("M%s %s L%s %s" % (top, floor_y, n(end), bottom), "#B87A44", 3, 0.55))
    for k, y in enumerate(range(floor_y + 60, bottom, 90)):
        rnd = random.Random(seed * 100 + k)
        for _ in range(6):
            x = rnd.randint(0, 2400)
            it.append(stroke("M%d %d L%d %d" % (x, y, x + 60, y), "#E8B47E", 3, 0.4))
    return it


def rug(cx, cy, rx, ry):
    cols = ["#FF9FC3", "#FFD966", "#7ED6C6", "#FFF6E8"]
    return [ellipse(cx, cy + 8, rx, ry, "#8C5A2E", 0.18)] + [ellipse(cx, cy, rx * (1 - 0.13 * k), ry * (1 - 0.2 * k), c)
                                                              for k, c in enumerate(cols)]


def window(x0, y0, w, h, defs, gid):
    defs.append(lgrad(gid, 0, y0, 0, y0 + h, [(0, "#7CCBFF"), (1, "#D4F1FF")]))
    it = [rect(x0 - 16, y0 - 16, w + 32, h + 32, "#FFFFFF", rx=8), rect(x0, y0, w, h, "url(#%s)" % gid)]
    it += [circle(x0 + w * 0.72, y0 + h * 0.28, 38, "#FFE066"), circle(x0 + w * 0.72, y0 + h * 0.28, 28, "#FFD23F"),
           cloud(x0 + w * 0.3, y0 + h * 0.3, 1.0, "#FFFFFF"), cloud(x0 + w * 0.62, y0 + h * 0.62, 0.7, "#FFFFFF", 0.9)]
    it += [path("M%s %s Q%s %s %s %s L%s %s Z" % (x0, y0 + h, x0 + w * 0.3, y0 + h * 0.7, x0 + w * 0.55, y0 + h * 0.82,
                                                  x0 + w, y0 + h), "#8ED081"),
           path("M%s %s Q%s %s %s %s L%s %s Z" % (x0 + w * 0.4, y0 + h, x0 + w * 0.75, y0 + h * 0.74, x0 + w, y0 + h * 0.8,
                                                  x0 + w, y0 + h), "#6BBF5E")]
    it += [rect(x0 + w / 2 - 7, y0, 14, h, "#FFFFFF"), rect(x0, y0 + h / 2 - 7, w, 14, "#FFFFFF"),
           path("M%s %s L%s %s L%s %s Z" % (x0 + 16, y0 + 16, x0 + 70, y0 + 16, x0 + 16, y0 + 80), "#FFFFFF", 0.35),
           rect(x0 - 40, y0 + h + 14, w + 80, 24, "#FFFFFF", rx=10), rect(x0 - 30, y0 + h + 36, w + 60, 8, "#D8CFEE", rx=4)]
    # curtains tied back, a rod
    for s in (-1, 1):
        cx = x0 - 10 if s < 0 else x0 + w + 10
        out = cx - 90 * (-s) * 0 if False else cx
        d = ("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % (
            cx - 70 * (s < 0) + 0, y0 - 40, cx + (70 if s < 0 else -70), y0 - 40,
            cx + (40 if s < 0 else -40), y0 + h * 0.5, cx + (10 if s < 0 else -10), y0 + h * 0.6,
            cx + (30 if s < 0 else -30), y0 + h * 0.85, cx + (50 if s < 0 else -50), y0 + h + 60,
            cx - 70 * (s < 0) + (0 if s < 0 else 0), y0 + h + 60))
        it.append(path(d, "#FF9FC3"))
        it.append(stroke("M%s %s Q%s %s %s %s" % (cx + (30 if s < 0 else -30), y0 - 40, cx + (20 if s < 0 else -20), y0 + h * 0.4,
                                                  cx + (8 if s < 0 else -8), y0 + h * 0.6), "#F07AA8", 7))
        it.append(stroke("M%s %s Q%s %s %s %s" % (cx - 66 if s < 0 else cx + 66, y0 + h * 0.6, cx, y0 + h * 0.66,
                                                  cx + (14 if s < 0 else -14), y0 + h * 0.58), "#7ED6C6", 14))
    it += [rect(x0 - 100, y0 - 52, w + 200, 14, "#C97F45", rx=7), circle(x0 - 100, y0 - 45, 13, "#FFD23F"),
           circle(x0 + w + 100, y0 - 45, 13, "#FFD23F")]
    return it


def garland(x0, x1, y, sag, cols, seed=3):
    it = [stroke("M%s %s Q%s %s %s %s" % (x0, y, (x0 + x1) / 2, y + sag * 2, x1, y), "#B39DDB", 4)]
    n = int((x1 - x0) / 90)
    for k in range(1, n):
        t = k / n
        px = x0 + (x1 - x0) * t
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        it.append(star(px, py + 22, 16, cols[k % len(cols)], rot=-90 + (k % 3 - 1) * 10))
    return it


def plant(x, y, s=1.0):
    it = []
    for a, l in ((-40, 90), (-15, 120), (10, 110), (35, 95), (-60, 70), (60, 75)):
        r = math.radians(a - 90)
        ex, ey = x + math.cos(r) * l * s, y - 40 * s + math.sin(r) * l * s
        it.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (x, y - 40 * s, (x + ex) / 2 - 20 * s, (y - 40 * s + ey) / 2,
                                                               ex, ey, (x + ex) / 2 + 20 * s, (y - 40 * s + ey) / 2, x, y - 40 * s),
                       "#5DBB63" if a % 20 else "#4AA352"))
    it += [path("M%s %s L%s %s L%s %s L%s %s Z" % (x - 42 * s, y - 50 * s, x + 42 * s, y - 50 * s, x + 32 * s, y, x - 32 * s, y), "#FF8A5C"),
           rect(x - 48 * s, y - 60 * s, 96 * s, 16 * s, "#FF6F3C", rx=6 * s)]
    return it


def bedroom():
    defs = []
    it = wall_and_floor(660, 540, defs, bottom=1100)
    it += garland(320, 2080, 30, 30, ["#FFD43B", "#FF9FC3", "#7ED6C6", "#FFFFFF", "#B69CFF"])
    # pendant lamp
    it += [stroke("M1200 0 L1200 70", "#8C7AA8", 4), path("M1150 104 Q1150 66 1200 66 Q1250 66 1250 104 Z", "#FF9FC3"),
           ellipse(1200, 104, 50, 8, "#F07AA8"), circle(1200, 112, 8, "#FFF3B0")]
    # left: a toy shelf with a ball and blocks
    it += [rect(70, 420, 230, 240, "#E8A46A", rx=10), rect(84, 434, 202, 100, "#C97F45", 0.45, rx=6),
           rect(84, 546, 202, 100, "#C97F45", 0.45, rx=6), circle(130, 496, 30, "#E8413C"),
           path("M100 496 Q130 470 160 496", "none", extra=' stroke="#FFFFFF" stroke-width="6"'),
           rect(180, 480, 40, 44, "#4DABF7", rx=6), rect(226, 490, 36, 34, "#FFD43B", rx=6),
           rect(196, 450, 36, 32, "#69DB7C", rx=6), rect(100, 590, 50, 56, "#B69CFF", rx=6), rect(156, 606, 50, 40, "#FF9FC3", rx=6),
           circle(240, 620, 24, "#FFA94D")]
    # bed: headboard on the left, a blue star duvet, a pillow
    it += [ellipse(560, 724, 240, 16, "#8C5A2E", 0.2),
           path("M330 420 Q330 360 390 360 L400 360 L400 724 L330 724 Z", "#E8A46A"),
           path("M346 430 Q346 380 386 380 L386 520 L346 520 Z", "#F2B57A"), star(366, 450, 16, "#FFD43B"),
           rect(720, 500, 50, 224, "#E8A46A", rx=14), rect(380, 590, 370, 60, "#C97F45", rx=8),
           rect(396, 650, 20, 74, "#B8733C"), rect(700, 650, 20, 74, "#B8733C"),
           rect(390, 536, 340, 56, "#FFFFFF", rx=16), rect(406, 500, 110, 52, "#FFFFFF", rx=24),
           path("M412 520 Q460 508 508 520", "none", extra=' stroke="#E4DCFA" stroke-width="5"'),
           path("M500 528 L736 528 Q744 528 744 540 L744 664 Q744 676 730 676 L500 676 Q488 676 488 664 L488 540 Q488 528 500 528 Z", "#4E7BD9"),
           rect(488, 528, 44, 148, "#FFFFFF", rx=12)]
    rnd = random.Random(7)
    for k in range(9):
        it.append(star(560 + (k % 3) * 60 + rnd.randint(-10, 10), 560 + (k // 3) * 40 + rnd.randint(-6, 6), 10, "#FFD43B"))
    it += window(790, 110, 290, 300, defs, "sky")
    # desk with a lamp, a pencil cup, a drawer; the chosen bag stands at its right end
    it += [ellipse(1280, 704, 230, 14, "#8C5A2E", 0.2),
           rect(1080, 492, 400, 30, "#C97F45", rx=8), rect(1084, 488, 392, 22, "#E8A46A", rx=8),
           rect(1096, 520, 22, 186, "#C97F45"), rect(1442, 520, 22, 186, "#C97F45"),
           rect(1118, 520, 130, 84, "#E8A46A", rx=6), rect(1132, 532, 102, 58, "#F2B57A", rx=6),
           rect(1168, 556, 30, 10, "#C97F45", rx=5)]
    it += [ellipse(1140, 488, 34, 9, "#5C7CFA"), stroke("M1140 484 L1164 404 L1196 378", "#5C7CFA", 9),
           path("M1166 352 L1232 378 L1214 406 L1150 382 Z", "#FFD43B"), ellipse(1198, 396, 16, 8, "#FFF6C7")]
    for k, c in enumerate(("#E8413C", "#4DB84A", "#2F7FE0")):
        it.append(stroke("M%d 452 L%d 420" % (1226 + 10 * k, 1222 + 14 * k), c, 7))
    it += [rect(1212, 446, 44, 44, "#FF8A1F", rx=8), rect(1212, 446, 44, 10, "#FFB36B", rx=5)]
    # wall above the desk: a pinboard with drawings, a shelf with books and a globe
    it += [rect(1096, 200, 180, 150, "#C98D55", rx=10), rect(1106, 210, 160, 130, "#E8C08C", rx=6),
           rect(1118, 222, 64, 52, "#FFFFFF"), circle(1150, 244, 12, "#FFD23F"), path("M1118 274 Q1150 256 1182 274 Z", "#8ED081"),
           rect(1192, 232, 62, 50, "#FFFFFF"), path("M1204 276 L1204 256 L1223 242 L1242 256 L1242 276 Z", "#FF9FC3"),
           rect(1140, 288, 70, 40, "#FFFFFF"), path(heart_d(1175, 308, 13), "#E8413C"),
           circle(1150, 222, 5, "#E8413C"), circle(1222, 232, 5, "#2F7FE0"), circle(1175, 288, 5, "#4DB84A")]
    it += [rect(1300, 244, 180, 14, "#C97F45", rx=5), poly([(1316, 258), (1330, 258), (1316, 280)], "#C97F45"),
           poly([(1464, 258), (1450, 258), (1464, 280)], "#C97F45")]
    for k, (c, h) in enumerate((("#E8413C", 70), ("#FFD43B", 60), ("#4DABF7", 76), ("#69DB7C", 64))):
        it.append(rect(1312 + k * 24, 244 - h, 20, h, c, rx=3))
        it.append(rect(1315 + k * 24, 244 - h + 12, 14, 5, "#FFFFFF", 0.6))
    it += [rect(1434, 230, 8, 14, "#8C7AA8"), circle(1438, 200, 30, "#4DABF7"),
           path("M1420 186 Q1434 176 1446 190 Q1440 206 1424 204 Z", "#69DB7C"),
           path("M1440 210 Q1456 206 1462 196 Q1466 216 1448 224 Z", "#69DB7C")]
    # the wardrobe (its own sprites) stands on a shadow at px 1455..1980
    it.append(ellipse(1718, 704, 290, 16, "#8C5A2E", 0.22))
    it += plant(2040, 700, 1.1)
    it += [rect(2140, 560, 200, 140, "#7ED6C6", rx=14), rect(2150, 570, 180, 40, "#A7E8DC", rx=10), star(2240, 650, 24, "#FFFFFF")]
    it += rug(1200, 862, 520, 96)
    return svg(2400, 1100, "Bedroom for the morning visits (24 x 11 units, the floor a unit below the design for a 4:3 screen): lilac star wallpaper, a star garland, the bed on the left, the window, "
               "the desk with a lamp, a pencil cup, a pinboard and a book shelf (the chosen bag stands on the desk's right "
               "end), the wardrobe's place on the right (its own sprites), a plant, the rug. 24 x 10 units, centred on the "
               "camera: desk top world y 0.1 from x -1.2 to 2.8; back floor line world y -1.6.", it, defs)


def coat_stand():
    it = []
    it += [ellipse(330, 742, 70, 12, "#8C5A2E", 0.2), rect(322, 300, 16, 440, "#C97F45", rx=8),
           path("M280 742 L330 700 L380 742 Z", "#C97F45"), circle(330, 296, 14, "#E8A46A"),
           stroke("M330 330 L290 310 M330 330 L370 310", "#C97F45", 10),
           path("M262 306 Q290 262 318 306 Z", "#E8413C"), ellipse(290, 306, 40, 9, "#B52A26"),
           path("M356 316 L386 316 L392 460 L372 466 Z", "#2EC4B6"), path("M372 466 L392 460 L398 490 L376 494 Z", "#FFD43B")]
    return it


def dressup():
    defs = []
    it = wall_and_floor(700, 580, defs, seed=5, bottom=1100)
    # a washing line of little clothes across the top
    it.append(stroke("M300 60 Q900 150 1500 60", "#8C7AA8", 4))
    shapes = [("M-22 -18 L22 -18 L34 -4 L24 4 L20 -2 L20 28 L-20 28 L-20 -2 L-24 4 L-34 -4 Z", "#4FB3F6"),
              ("M-10 -20 L10 -20 L10 14 L24 18 L24 30 L-10 30 Z", "#FF8FB8"),
              ("M-18 -20 L18 -20 L30 28 L-30 28 Z", "#FFD43B"),
              ("M-24 -18 L24 -18 L26 26 L4 26 L0 4 L-4 26 L-26 26 Z", "#6DBF3A"),
              ("M-22 -18 L22 -18 L34 -4 L24 4 L20 -2 L20 28 L-20 28 L-20 -2 L-24 4 L-34 -4 Z", "#9B6BDB"),
              ("M-10 -20 L10 -20 L10 14 L24 18 L24 30 L-10 30 Z", "#FFFFFF")]
    for k, (d, c) in enumerate(shapes):
        t = (k + 1) / 7
        x = 300 + 1200 * t
        y = (1 - t) ** 2 * 60 + 2 * (1 - t) * t * 150 + t * t * 60
        it.append(g([path(d, c), rect(-4, -26, 8, 12, "#E8A46A", rx=2)], "translate(%.1f %.1f) rotate(%d)" % (x, y + 24, (k % 3 - 1) * 6)))
    it += window(450, 190, 260, 260, defs, "sky")
    it.append(g(coat_stand(), "translate(715 0)"))
    # a star chart by the wardrobe
    it += [rect(850, 150, 190, 230, "#FFFFFF", rx=12), rect(862, 162, 166, 206, "#FFF6E0", rx=8)]
    for r in range(4):
        for c in range(3):
            it.append(star(895 + c * 50, 200 + r * 48, 15, "#FFD43B" if (r * 3 + c) < 8 else "#E4DCFA"))
    # right: a chest of drawers with a lamp and a teddy
    it += [ellipse(1960, 764, 130, 12, "#8C5A2E", 0.2), rect(1860, 560, 200, 200, "#FF9FC3", rx=14)]
    for k in range(3):
        it += [rect(1874, 574 + k * 60, 172, 52, "#FFB8D2", rx=10), circle(1960, 600 + k * 60, 7, "#FFFFFF")]
    it += [rect(1890, 530, 10, 30, "#8C7AA8"), path("M1860 530 L1930 530 L1914 480 L1876 480 Z", "#7ED6C6"),
           circle(2016, 528, 26, "#C98D55"), circle(2016, 488, 20, "#C98D55"), circle(2002, 472, 8, "#C98D55"),
           circle(2030, 472, 8, "#C98D55"), circle(2016, 532, 14, "#E8C08C"), circle(2010, 486, 2.5, "#3A2A1E"),
           circle(2022, 486, 2.5, "#3A2A1E"), circle(2016, 493, 3.5, "#3A2A1E")]
    it += plant(2200, 740, 1.2)
    it += [ellipse(1490, 846, 360, 18, "#8C5A2E", 0.22)]
    it += rug(840, 860, 300, 70)
    return svg(2400, 1100, "Dress-up corner of the bedroom (24 x 11 units, the floor a unit below the design for a 4:3 screen): the lilac star wallpaper, a washing line of little clothes, the "
               "window, a coat stand with a hat and a scarf, a star chart, a pink chest of drawers with a lamp and a teddy, "
               "a plant, a round rug for the child and the wardrobe's floor shadow. 24 x 10 units, centred on the camera: "
               "the child stands on the rug (soles world y -3.4, x about -3.6), the wardrobe root at world (2.9, -0.3).", it, defs)


def schoolbag():
    defs = [lgrad("wall", 0, 0, 0, 380, [(0, "#FFE9A8"), (1, "#FFF4D1")]),
            lgrad("table", 0, 400, 0, 1000, [(0, "#F2B57A"), (1, "#D98E52")])]
    it = [rect(0, 0, 2400, 400, "url(#wall)")]
    for x in range(0, 2400, 80):
        it.append(rect(x, 0, 40, 400, "#FFFFFF", 0.25))
    it += garland(300, 2100, 24, 22, ["#E8413C", "#2F7FE0", "#4DB84A", "#FFC93C", "#8A5CD6", "#FF8FB8"])
    it += [rect(0, 372, 2400, 40, "#C97F45"), rect(0, 400, 2400, 600, "url(#table)"), rect(0, 400, 2400, 10, "#FFFFFF", 0.3)]
    it += [rect(330, 452, 1740, 520, "#8C5A2E", 0.15, rx=60), rect(330, 440, 1740, 520, "#FFF4DC", rx=60),
           rect(352, 462, 1696, 476, "none", rx=46, extra=' stroke="#F2B57A" stroke-width="6" stroke-dasharray="18 14"')]
    for y in (410, 990):
        it.append(stroke("M0 %d L2400 %d" % (y, y), "#C98250", 3, 0.45))
    rnd = random.Random(11)
    for k in range(14):
        x, y = rnd.randint(320, 2080), rnd.randint(430, 980)
        it.append(stroke("M%d %d Q%d %d %d %d" % (x, y, x + 40, y - 6, x + 90, y), "#E8A46A", 4, 0.6))
    # stars and a clock on the wall; the clock on the left, clear of the title that ends up in the
    # middle of the wall (world x -0.2..4, y 3.3..4.5)
    cx, cy = 560, 190
    it += [circle(cx, cy, 86, "#FFFFFF"), circle(cx, cy, 74, "#7ED6C6"), circle(cx, cy, 62, "#FFFFFF"),
           stroke("M%d %d L%d %d M%d %d L%d %d" % (cx, cy, cx, cy - 44, cx, cy, cx + 30, cy + 16), "#3A2A50", 8),
           circle(cx, cy, 8, "#E8413C")]
    for a in range(0, 360, 30):
        r = math.radians(a)
        it.append(circle(cx + 52 * math.cos(r), cy + 52 * math.sin(r), 4, "#B69CFF"))
    it += [star(1180, 220, 40, "#FF9FC3"), star(1700, 210, 44, "#B69CFF"), star(360, 300, 24, "#FFD43B"), star(1950, 280, 26, "#7ED6C6")]
    it += window(820, 90, 180, 170, defs, "sky")[:10] + window(1400, 90, 180, 170, defs, "sky2")[:10]
    return svg(2400, 1000, "School-bag game: a sunny yellow wall with a flag garland, two small windows and a clock, and a "
               "wide wooden table (from px 400 down, world y 1.0) where the bag and the things lie. Calm in the middle for "
               "the lines. 24 x 10 units, centred on the camera.", it, defs)


def buttons():
    out = {}
    tub = [path("M52 112 L168 112 Q168 160 128 164 L92 164 Q52 160 52 112 Z", "#FFFFFF"),
           rect(44, 102, 132, 16, "#FFFFFF", rx=8), stroke("M70 166 L64 178 M150 166 L156 178", "#FFFFFF", 8),
           stroke("M64 102 L64 64 Q64 48 80 48 Q94 48 94 62", "#FFFFFF", 8),
           circle(96, 90, 12, "#FFFFFF", 0.9), circle(122, 80, 16, "#FFFFFF", 0.9), circle(150, 92, 10, "#FFFFFF", 0.9),
           circle(140, 62, 7, "#FFFFFF", 0.8)]
    out["bedroom/washroom_button.svg"] = round_button("#8FD3FF", "#3A9BE8", "#2A7CC4", [g(tub, op=0.35, transform="translate(0 6)")[:0]] + tub,
                                                       "Round sky-blue button with a bathtub and bubbles: off to the washroom. 220x220 UI px, shown about 180x180.", "w")
    arrow = "64,87 108,87 108,62 156,106 108,150 108,125 64,125"
    for name, flip in (("arrow_right", ""), ("arrow_left", "translate(220 0) scale(-1 1)")):
        icon = ['<polygon points="%s" fill="#B5531A" fill-opacity="0.55" stroke="#B5531A" stroke-opacity="0.55" stroke-width="18" '
                'stroke-linejoin="round" transform="%s translate(0 7)"/>' % (arrow, flip),
                '<polygon points="%s" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="18" stroke-linejoin="round" transform="%s"/>' % (arrow, flip)]
        out["bedroom/%s.svg" % name] = round_button("#FFC46B", "#FF8A1F", "#E06B00", icon,
                                                    "Round orange button, fat white arrow: %s bag. 220x220 px; in the zoomed bedroom "
                                                    "view show it about 1 unit wide beside the bag." % ("next" if "right" in name else "previous"),
                                                    "a" + name[-1])
    # caption cloud for the dress-up instruction, and the bag game's title ribbon
    out["dressup/caption_panel.svg"] = svg(900, 180, "Caption panel for the instruction text, 900x180 UI px: a soft white cloud "
                                           "with a lilac rim. Text fits centred on (450, 92) in about 760x110.",
                                           [rect(14, 20, 872, 150, "#6F45B8", 0.2, rx=75), rect(10, 8, 880, 150, "#B69CFF", rx=75),
                                            rect(20, 18, 860, 130, "#FFFFFF", rx=65), circle(70, 28, 8, "#FFD43B"),
                                            star(820, 34, 16, "#FF9FC3")])
    ribbon = [path("M20 60 L110 60 L90 100 L110 140 L20 140 L44 100 Z", "#C2427E"),
              path("M580 60 L490 60 L510 100 L490 140 L580 140 L556 100 Z", "#C2427E"),
              rect(70, 20, 460, 110, "#A0306A", rx=30), rect(70, 14, 460, 108, "#F06BA8", rx=30),
              rect(86, 26, 428, 20, "#FFFFFF", 0.3, rx=10), star(104, 68, 16, "#FFD43B"), star(496, 68, 16, "#FFD43B")]
    # No words for children who cannot read yet: the bag to pack, with a thing going in on each side.
    ribbon += [path("M282 44 Q300 24 318 44", "none", extra=' stroke="#3B5BDB" stroke-width="8" stroke-linecap="round"'),
               rect(262, 40, 76, 74, "#E8413C", rx=18), rect(262, 40, 76, 30, "#C92A2A", rx=14),
               rect(276, 80, 48, 24, "#FFD43B", rx=8), circle(300, 66, 5, "#FFD43B"),
               path("M196 96 L236 56 L246 66 L206 106 Z", "#FFD43B"), path("M196 96 L206 106 L190 112 Z", "#3A2A50"),
               rect(360, 58, 40, 48, "#4DABF7", rx=6), rect(366, 58, 6, 48, "#1C7ED6"), star(384, 82, 9, "#FFD43B")]
    out["schoolbag/title_banner.svg"] = svg(600, 150, "Title ribbon for the bag game (\"introTitle\"), 600x150 px, 6 x 1.5 units: a "
                                            "pink ribbon with stars and, on the band, a school bag between a pencil and a book.", ribbon)
    return out


def write_all(write):
    write("bedroom/background.svg", bedroom())
    write("dressup/background.svg", dressup())
    write("schoolbag/background.svg", schoolbag())
    for k, v in buttons().items():
        write(k, v)

"""The rides' own sprites: the spring horse, the trampoline's two frames, the slide (a small one
for the hub, the big perspective one of the slide scene), the see-saw's plank and stand, and the
hub's welcome card. Each returns an SVG text; sizes are noted in world units (100 px each)."""
import math

from kit import circle, ellipse, g, lgrad, path, poly, rect, rgrad, star, stroke, svg

OUTLINE = "#3B2A4A"


# --- the spring horse (500 x 360 px, 5 x 3.6 units; facing right) ------------------------------------
HORSE = "#FFC93C"
HORSE_SHADE = "#F2A516"
HORSE_LIGHT = "#FFE08A"
MANE = ("#8E6CEF", "#B197FC")


def horse_body():
    defs = [lgrad("hb", 0, 100, 0, 280, [(0, HORSE_LIGHT), (0.45, HORSE), (1, HORSE_SHADE)])]
    it = []
    # far legs, a little darker, galloping
    it += [path("M140 235 Q120 290 92 318 L72 306 Q100 280 110 232 Z", "#E89A12"),
           path("M318 238 Q350 282 386 300 L376 320 Q336 304 300 246 Z", "#E89A12"),
           ellipse(78, 316, 20, 12, "#6B4A9A"), ellipse(388, 312, 20, 12, "#6B4A9A")]
    # tail
    it += [path("M92 150 Q40 150 30 210 Q60 196 58 240 Q86 214 96 190 Z", MANE[0]),
           path("M92 156 Q56 164 50 204 Q72 192 76 220 Q92 198 98 180 Z", MANE[1])]
    # body and neck
    it += [ellipse(228, 190, 150, 84, "url(#hb)"),
           path("M300 150 Q330 90 370 56 L430 92 Q390 130 372 200 Z", "url(#hb)"),
           ellipse(196, 168, 70, 26, "#FFFFFF", 0.25)]
    # near legs
    it += [path("M176 246 Q160 300 126 330 L106 316 Q136 290 146 240 Z", HORSE),
           path("M290 246 Q320 292 360 312 L350 332 Q306 314 266 252 Z", HORSE),
           ellipse(112, 326, 22, 13, "#6B4A9A"), ellipse(362, 326, 22, 13, "#6B4A9A")]
    # head
    it += [ellipse(418, 76, 62, 44, HORSE, extra=' transform="rotate(18 418 76)"'),
           ellipse(462, 100, 38, 30, HORSE_LIGHT, extra=' transform="rotate(18 462 100)"'),
           ellipse(478, 96, 5, 4, "#7A4A12"),
           stroke("M446 118 Q462 128 480 116", "#7A4A12", 4),
           path("M388 40 L398 2 L414 38 Z", HORSE), path("M393 34 L399 12 L408 34 Z", "#FF9FB3"),
           path("M410 36 L428 4 L436 44 Z", HORSE_SHADE),
           circle(414, 68, 14, "#FFFFFF"), circle(418, 70, 9, "#2B2140"), circle(421, 66, 3.5, "#FFFFFF"),
           stroke("M400 52 Q412 46 426 52", "#7A4A12", 3),
           circle(440, 96, 9, "#FF9F7A", 0.6)]
    # mane along the neck, and the forelock
    for k, (x, y, r) in enumerate(((392, 36, 22), (372, 56, 24), (352, 82, 24), (334, 108, 22), (318, 134, 20))):
        it += [circle(x - 6, y + 2, r, MANE[0]), circle(x - 10, y - 2, r * 0.6, MANE[1])]
    it += [circle(404, 34, 14, MANE[1]), circle(416, 40, 10, MANE[0])]
    # saddle and its blanket, the handle the rider holds, a stirrup on the near side
    it += [path("M150 114 Q214 92 280 112 L292 150 Q214 170 140 148 Z", "#4DABF7"),
           stroke("M146 146 Q214 168 290 148", "#FFD43B", 6),
           path("M168 104 Q214 80 262 100 Q272 124 258 132 Q214 140 170 130 Q158 120 168 104 Z", "#E8413C"),
           ellipse(210, 100, 40, 10, "#FF6B6B"),
           stroke("M282 128 L292 96", "#5C3D99", 9), circle(294, 92, 12, "#E8413C"), circle(290, 88, 4, "#FFFFFF", 0.7),
           stroke("M226 140 L234 196", "#5C3D99", 4), path("M222 196 L250 196 L246 206 L226 206 Z", "#5C3D99")]
    # a few friendly spots
    it += [circle(150, 200, 12, "#FFFFFF", 0.35), circle(190, 228, 9, "#FFFFFF", 0.35), circle(120, 176, 7, "#FFFFFF", 0.35)]
    return svg(500, 360, "The spring horse's body, facing right (5 x 3.6 units). The saddle's top is px (214, 96); the "
                         "handle knob px (294, 92).", it, defs)


def horse_spring():
    it = [rect(46, 0, 28, 14, "#C92A2A", rx=4)]
    for k in range(6):
        y = 14 + k * 21
        it += [ellipse(60, y + 10, 52, 11, "#C92A2A"), ellipse(60, y + 8, 52, 9, "#FF6B6B"), ellipse(44, y + 5, 14, 3, "#FFFFFF", 0.5)]
    it.append(rect(42, 136, 36, 14, "#C92A2A", rx=4))
    return svg(120, 150, "The horse's big red spring (1.2 x 1.5 units).", it)


def horse_base():
    it = [ellipse(120, 44, 118, 26, "#2F6B2A", 0.2), ellipse(120, 34, 110, 24, "#2F64B8"), ellipse(120, 28, 110, 22, "#4DABF7"),
          ellipse(100, 22, 50, 8, "#FFFFFF", 0.35)]
    for x in (40, 200, 120):
        it.append(circle(x, 30, 5, "#C5DCF5"))
    return svg(240, 70, "The steel plate the spring stands on (2.4 x 0.7 units).", it)


# --- the trampoline (420 x 200 px, 4.2 x 2 units) -------------------------------------------------------------
def trampoline(stretched):
    cols = ["#4DABF7", "#FFD43B", "#FF6B6B", "#51CF66"]
    it = [ellipse(210, 196, 190, 10, "#2F6B2A", 0.25)]
    # legs: the far ones lighter, the near ones in front of the skirt
    for x0, x1 in ((70, 52), (350, 368)):
        it.append(path("M%d 96 L%d 196 L%d 196 L%d 96 Z" % (x0 - 7, x1 - 7, x1 + 7, x0 + 7), "#8FA6C8"))
    it.append(path("M20 70 Q20 118 210 120 Q400 118 400 70 L400 92 Q400 136 210 138 Q20 136 20 92 Z", "#2F64B8"))
    for x0, x1 in ((110, 100), (310, 320)):
        it += [path("M%d 120 L%d 196 L%d 196 L%d 120 Z" % (x0 - 9, x1 - 9, x1 + 9, x0 + 9), "#5C7CFA"),
               rect(x1 - 14, 188, 28, 8, "#3B4B8F", rx=3)]
    # the padded rim in coloured segments
    n = 12
    for k in range(n):
        a0, a1 = math.pi * 2 * k / n, math.pi * 2 * (k + 1) / n
        p = []
        for a in (a0, (a0 + a1) / 2, a1):
            p.append((210 + 200 * math.cos(a), 70 + 50 * math.sin(a)))
        for a in (a1, (a0 + a1) / 2, a0):
            p.append((210 + 164 * math.cos(a), 68 + 36 * math.sin(a)))
        it.append(poly(p, cols[k % 4]))
    it.append(ellipse(210, 72, 200, 50, "none", extra=' stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3"'))
    # the mat and its springs; stretched, the middle sags
    sag = 46 if stretched else 0
    mat = "M50 68 Q50 34 210 34 Q370 34 370 68 Q370 %d 210 %d Q50 %d 50 68 Z" % (100 + sag, 102 + sag * 1.6, 100 + sag)
    it.append(path(mat, "#243056"))
    if stretched:
        it.append(path("M70 68 Q80 44 210 44 Q340 44 350 68 Q340 %d 210 %d Q80 %d 70 68 Z" % (92 + sag, 96 + sag * 1.5, 92 + sag),
                       "#2F3E6E"))
        for r in (40, 70, 100):
            it.append(ellipse(210, 60 + sag * 0.9, r, r * 0.22, "none", extra=' stroke="#4C5E96" stroke-width="3"'))
    else:
        it += [ellipse(210, 68, 140, 26, "#2F3E6E"), ellipse(180, 58, 70, 10, "#FFFFFF", 0.08)]
    for k in range(20):
        a = math.pi * 2 * (k + 0.5) / 20
        x0, y0 = 210 + 168 * math.cos(a), 68 + 38 * math.sin(a)
        x1, y1 = 210 + 150 * math.cos(a), 68 + 30 * math.sin(a) + (sag * 0.5 if math.sin(a) > 0 else 0)
        it.append(stroke("M%.1f %.1f L%.1f %.1f" % (x0, y0, x1, y1), "#C5D0E6", 3))
    note = "stretched: the mat sags under a landing" if stretched else "at rest"
    return svg(420, 200, "The trampoline, %s (4.2 x 2 units). The mat's surface is px y 68 (0.32 above the centre)." % note, it)


# --- the slide of the hub (800 x 700 px, 8 x 7 units) ---------------------------------------------------------
def hub_slide():
    defs = [lgrad("chute", 0, 200, 0, 700, [(0, "#FFD43B"), (1, "#FF922B")]),
            lgrad("roof", 0, 0, 0, 140, [(0, "#FF6B6B"), (1, "#E03131")])]
    it = [ellipse(420, 690, 380, 14, "#2F6B2A", 0.25)]
    # the tower: posts, deck, a striped roof
    it += [rect(150, 140, 18, 550, "#4DABF7"), rect(352, 140, 18, 550, "#4DABF7"),
           rect(180, 160, 14, 530, "#3A8DDB"), rect(326, 160, 14, 530, "#3A8DDB"),
           rect(130, 318, 260, 30, "#7048E8", rx=6), rect(130, 312, 260, 12, "#9775FA", rx=6)]
    for k in range(5):
        it.append(rect(160 + k * 46, 236, 10, 78, "#FFFFFF"))
    it += [rect(150, 228, 220, 12, "#FFFFFF", rx=6),
           path("M110 150 L260 40 L410 150 Z", "url(#roof)")]
    for k in range(4):
        it.append(path("M%d 150 L260 40 L%d 150 Z" % (130 + k * 75, 150 + k * 75), "#FFFFFF", 0.55))
    it += [rect(104, 146, 312, 16, "#C92A2A", rx=8), circle(260, 36, 12, "#FFD43B"), star(260, 24, 14, "#FFD43B")]
    # the ladder on the left
    it += [path("M40 690 L150 330 L166 330 L58 690 Z", "#20C997"), path("M96 690 L196 330 L210 330 L112 690 Z", "#20C997")]
    for k in range(8):
        t = (k + 0.5) / 8
        xl, xr = 58 + (150 - 58) * (1 - t) + 0, 96 + (196 - 96) * (1 - t)
        y = 690 - 360 * (1 - t)
        it.append(stroke("M%.1f %.1f L%.1f %.1f" % (49 + (158 - 49) * (1 - t), y, 104 + (203 - 104) * (1 - t), y), "#12B886", 10))
    # the chute: a wide curve down to the right with raised sides
    it += [path("M370 330 Q520 340 600 520 Q650 640 780 660 L780 690 Q620 680 560 540 Q490 380 370 370 Z", "#E8590C"),
           path("M370 318 Q530 326 612 506 Q664 624 790 640 L790 666 Q640 654 586 528 Q510 366 370 352 Z", "url(#chute)"),
           stroke("M370 318 Q530 326 612 506 Q664 624 790 640", "#FFF3B0", 8, 0.8),
           path("M700 660 L716 690 L730 690 L716 656 Z", "#4DABF7")]
    return svg(800, 700, "The hub's slide: tower with a striped roof, ladder on the left, chute down to the right (8 x 7 units).",
               it, defs)


# --- the slide scene's slide, in perspective -----------------------------------------------------------------
def slide_structure(park):
    """Drawn straight into the slide scene's park: ladder from the near left up to the far deck,
    the deck with its roof, and the chute coming down towards the viewer."""
    X, Y, S = park.X, park.Y, park.S
    park.defs += [lgrad("chute2", 0, Y(0.4), 0, Y(-5.8), [(0, "#FFE066"), (1, "#FF922B")]),
                  lgrad("roof2", 0, Y(4.6), 0, Y(3.0), [(0, "#FF6B6B"), (1, "#E03131")]),
                  lgrad("deck", 0, Y(0.4), 0, Y(0.0), [(0, "#9775FA"), (1, "#7048E8")])]
    it = []
    # posts of the tower, far, standing on the lawn
    for x in (-4.8, -2.0, 0.6, 1.9):
        it += [rect(X(x) - 8, Y(3.2), 16, Y(-1.5) - Y(3.2), "#4DABF7"), rect(X(x) + 4, Y(3.2), 4, Y(-1.5) - Y(3.2), "#3A8DDB")]
    it += [ellipse(X(-1.45), Y(-1.55), S(3.6), S(0.18), "#2F6B2A", 0.2)]
    # the roof
    it += [path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (X(-5.4), Y(3.15), X(-1.45), Y(4.75), X(2.5), Y(3.15)), "url(#roof2)")]
    for k in range(5):
        x0 = -5.0 + k * 1.6
        it.append(path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (X(x0), Y(3.15), X(-1.45), Y(4.75), X(x0 + 0.55), Y(3.15)), "#FFFFFF", 0.55))
    it += [rect(X(-5.5), Y(3.2), S(8.1), S(0.2), "#C92A2A", rx=8), star(X(-1.45), Y(4.95), 20, "#FFD43B")]
    # back railing, then the deck the child crosses (its top is world y 0.37)
    it.append(rect(X(-4.9), Y(1.45), S(6.9), S(0.09), "#FFFFFF", rx=4))
    for k in range(12):
        it.append(rect(X(-4.8 + k * 0.58), Y(1.45), 7, Y(0.37) - Y(1.45), "#FFFFFF", 0.9))
    it += [rect(X(-5.0), Y(0.37), S(7.1), S(0.32), "url(#deck)", rx=6), rect(X(-5.0), Y(0.37), S(7.1), 8, "#B197FC", rx=4)]
    # the ladder, from the near left (world y -7.3) up to the deck's left end
    lb, lt = (-8.0, -7.3), (-4.1, 0.3)
    for side in (-1, 1):
        b = (lb[0] + side * 0.95, lb[1])
        t = (lt[0] + side * 0.4, lt[1])
        it.append(path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (X(b[0]) - 18, Y(b[1]), X(t[0]) - 7, Y(t[1]),
                                                                          X(t[0]) + 7, Y(t[1]), X(b[0]) + 18, Y(b[1])), "#20C997"))
        it.append(stroke("M%.1f %.1f L%.1f %.1f" % (X(b[0]) - 8, Y(b[1]), X(t[0]) - 3, Y(t[1])), "#63E6BE", 6, 0.8))
    for k in range(11):
        u = 1 - (1 - (k + 0.5) / 11) ** 1.3   # rungs close up towards the top
        cx = lb[0] + (lt[0] - lb[0]) * u
        cy = lb[1] + (lt[1] - lb[1]) * u
        half = 0.95 + (0.4 - 0.95) * u
        it.append(stroke("M%.1f %.1f L%.1f %.1f" % (X(cx - half), Y(cy), X(cx + half), Y(cy)), "#12B886", 18 - 10 * u))
        it.append(stroke("M%.1f %.1f L%.1f %.1f" % (X(cx - half), Y(cy) - 3, X(cx + half), Y(cy) - 3), "#96F2D7", 5 - 3 * u, 0.7))
    # the chute: narrow at the deck, wide where it meets the lawn, its sliding bed between two
    # raised walls; bumps across it read as the wave of the slide coming towards the viewer
    top_y, bot_y = 0.37, -5.75
    tl, tr, bl, br = 0.5, 1.9, -0.5, 2.8

    def edge(x0, x1, bulge, t):
        # a point down one edge, t = 0 at the deck, 1 at the lawn; the bulge bows it outwards
        x = x0 + (x1 - x0) * t + bulge * math.sin(math.pi * t)
        return X(x), Y(top_y + (bot_y - top_y) * (1 - (1 - t) ** 1.4))

    n = 14
    left = [edge(tl, bl, -0.35, k / n) for k in range(n + 1)]
    right = [edge(tr, br, 0.35, k / n) for k in range(n + 1)]
    it.append(ellipse(X((bl + br) / 2), Y(bot_y) + 16, S(2.2), S(0.25), "#2F6B2A", 0.25))
    # the walls' outer faces, then the bed
    it.append(poly([(x - 22, y) for x, y in left] + [(x + 22, y) for x, y in right[::-1]], "#E8590C"))
    it.append(poly(left + right[::-1], "url(#chute2)"))
    for k in range(1, n, 2):
        (x0, y0), (x1, y1) = left[k], right[k]
        it.append(stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x0 + 8, y0, (x0 + x1) / 2, y0 + 10 + k * 1.5, x1 - 8, y1), "#FFF3B0",
                         3 + k * 0.5, 0.45))
    for pts in (left, right):
        d = "M%.1f %.1f" % pts[0] + "".join(" L%.1f %.1f" % p for p in pts[1:])
        it.append(stroke(d, "#FF922B", 30))
        it.append(stroke(d, "#FFC078", 10, 0.9))
    # the lip where the child comes off, and the deck's edge above the chute
    (lx, ly), (rx, ry) = left[-1], right[-1]
    it += [path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (lx - 24, ly, rx + 24, ry, rx + 18, ry + 30, lx - 18, ly + 30), "#E8590C"),
           rect(lx - 30, ly + 24, rx - lx + 60, 14, "#4DABF7", rx=7)]
    # something to play with in the sand
    bx, by = X(4.6), Y(-6.6)
    it += [ellipse(bx, by + 30, 44, 10, "#2F6B2A", 0.25), circle(bx, by, 36, "#FF6B6B"),
           path("M%.1f %.1f A36 36 0 0 1 %.1f %.1f L%.1f %.1f Z" % (bx - 36, by, bx + 36, by, bx, by), "#FFD43B"),
           circle(bx - 12, by - 14, 8, "#FFFFFF", 0.6)]
    kx, ky = X(-2.6), Y(-6.9)
    it += [ellipse(kx, ky + 26, 40, 9, "#2F6B2A", 0.25), path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
        kx - 30, ky - 30, kx + 30, ky - 30, kx + 22, ky + 24, kx - 22, ky + 24), "#4DABF7"),
        rect(kx - 34, ky - 36, 68, 12, "#339AF0", rx=5), stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (kx - 26, ky - 34, kx, ky - 70, kx + 26, ky - 34),
                                                               "#1C7ED6", 4),
        path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (kx + 40, ky + 20, kx + 90, ky - 20, kx + 70, ky + 26), "#FFD43B")]
    park.items += it


# --- the see-saw (plank 1420 x 170 px, stand 240 x 210 px) -----------------------------------------------
PLANK_W, PLANK_H = 1420, 170
PLANK_Y = 120  # px of the plank's middle line: the sprite's pivot


def seesaw_plank():
    defs = [lgrad("wood", 0, PLANK_Y - 26, 0, PLANK_Y + 26, [(0, "#FFC078"), (1, "#E8890C")])]
    it = [rect(10, PLANK_Y - 26, PLANK_W - 20, 52, "url(#wood)", rx=22),
          rect(24, PLANK_Y - 20, PLANK_W - 48, 10, "#FFFFFF", 0.3, rx=5)]
    for x in range(120, PLANK_W - 100, 150):
        it.append(stroke("M%d %d Q%d %d %d %d" % (x, PLANK_Y + 6, x + 40, PLANK_Y, x + 80, PLANK_Y + 8), "#C46A0A", 4, 0.5))
    # seats (cushions) at both ends and the handles the riders hold
    for cx, col in ((126, "#4DABF7"), (1316, "#FF6B6B")):
        it += [rect(cx - 76, PLANK_Y - 36, 152, 16, col, rx=8), rect(cx - 66, PLANK_Y - 35, 132, 5, "#FFFFFF", 0.4, rx=3)]
    for hx in (214, 1228):
        it += [rect(hx - 8, PLANK_Y - 74, 16, 50, "#7048E8", rx=6), rect(hx - 26, PLANK_Y - 84, 52, 16, "#9775FA", rx=8),
               circle(hx - 26, PLANK_Y - 76, 9, "#FFD43B"), circle(hx + 26, PLANK_Y - 76, 9, "#FFD43B")]
    it.append(circle(PLANK_W / 2, PLANK_Y, 16, "#868E96"))
    it.append(circle(PLANK_W / 2, PLANK_Y, 7, "#DEE2E6"))
    return svg(PLANK_W, PLANK_H, "The see-saw's plank (14.2 x 1.7 units): the hinge is the bolt at px (710, 120), "
                                 "the seats' cushions are at px 126 and 1316, the handles at 214 and 1228.", it, defs)


def seesaw_stand():
    it = [ellipse(120, 202, 118, 10, "#2F6B2A", 0.25),
          path("M120 30 L30 200 L74 200 L120 96 L166 200 L210 200 Z", "#7048E8"),
          path("M120 30 L30 200 L50 200 L120 64 Z", "#9775FA"),
          rect(20, 190, 200, 14, "#5F3DC4", rx=6), circle(120, 30, 30, "#5F3DC4"), circle(120, 30, 16, "#868E96")]
    return svg(240, 210, "The see-saw's A-frame stand (2.4 x 2.1 units); the hinge is px (120, 30).", it)


# --- the hub's welcome card (three sprites that fade one after another) --------------------------------------
def card_board():
    defs = [lgrad("board", 0, 0, 0, 620, [(0, "#FFF6E0"), (1, "#FFE8B8")])]
    it = [rect(26, 44, 1060, 600, "#3B2A4A", 0.18, rx=70), rect(10, 14, 1080, 600, "#FF922B", rx=70),
          rect(36, 40, 1028, 548, "url(#board)", rx=52)]
    for k in range(36):
        a = math.pi * 2 * k / 36
        it.append(circle(550 + 494 * math.cos(a), 314 + 254 * math.sin(a), 7, "#FFC078"))
    # a smiling sun at the top middle, the card's "hello"
    it += [circle(550, 150, 70, "#FFD43B"), circle(550, 146, 62, "#FFE066"),
           ellipse(526, 136, 7, 10, "#7A4A12"), ellipse(574, 136, 7, 10, "#7A4A12"),
           stroke("M520 166 Q550 190 580 166", "#7A4A12", 7), circle(508, 160, 10, "#FF9F7A", 0.6), circle(592, 160, 10, "#FF9F7A", 0.6)]
    for k in range(10):
        a = math.radians(k * 36 + 18)
        it.append(stroke("M%.1f %.1f L%.1f %.1f" % (550 + math.cos(a) * 82, 150 + math.sin(a) * 82, 550 + math.cos(a) * 104,
                                                    150 + math.sin(a) * 104), "#FFD43B", 12))
    return svg(1100, 640, "The welcome card's board (11 x 6.4 units) with its sun.", it, defs)


def card_rides():
    """The four rides as friendly icons: horse, trampoline, slide, see-saw (10 x 2.6 units)."""
    def icon(cx, bg, body):
        return [circle(cx, 130, 112, "#FFFFFF"), circle(cx, 130, 104, bg)] + body
    it = []
    # horse head
    it += icon(140, "#FFF0C2", [ellipse(150, 134, 58, 42, HORSE, extra=' transform="rotate(20 150 134)"'),
                                path("M104 108 Q90 58 128 36 L152 90 Z", HORSE), ellipse(190, 156, 34, 27, HORSE_LIGHT),
                                circle(146, 120, 12, "#2B2140"), circle(150, 116, 4, "#FFFFFF"), circle(112, 86, 18, MANE[0]),
                                circle(102, 112, 17, MANE[0]), circle(98, 138, 15, MANE[1]), ellipse(204, 150, 5, 4, "#7A4A12")])
    # trampoline with a bouncing star
    it += icon(380, "#E3F2FF", [ellipse(380, 170, 82, 22, "#4DABF7"), ellipse(380, 168, 62, 13, "#243056"),
                                rect(312, 178, 10, 42, "#5C7CFA"), rect(438, 178, 10, 42, "#5C7CFA"), star(380, 92, 32, "#FFD43B"),
                                stroke("M356 134 L348 148 M404 134 L412 148", "#8FA6C8", 5)])
    # slide
    it += icon(620, "#FFF0F0", [rect(548, 62, 12, 150, "#4DABF7"), rect(584, 62, 12, 150, "#4DABF7"),
                                path("M540 68 L604 68 L572 30 Z", "#FF6B6B"),
                                path("M590 86 Q650 88 676 160 Q688 196 712 200 L712 214 Q670 212 660 168 Q638 104 590 102 Z", "#FF922B"),
                                stroke("M528 214 L554 80 M512 214 L538 80", "#20C997", 7)])
    # see-saw
    it += icon(860, "#EDFCEB", [path("M860 160 L828 214 L892 214 Z", "#7048E8"),
                                rect(776, 146, 168, 16, "#FFA94D", rx=8, extra=' transform="rotate(-12 860 154)"'),
                                circle(792, 136, 16, "#FF6B6B"), circle(926, 106, 16, "#4DABF7")])
    return svg(1000, 260, "The four rides as icons (10 x 2.6 units).", it)


def card_top():
    it = []
    for k, (x, y, r, c) in enumerate(((110, 90, 46, "#FFD43B"), (260, 60, 34, "#FF8FB8"), (840, 60, 34, "#74C0FC"),
                                      (990, 90, 46, "#FFD43B"))):
        it.append(star(x, y, r, c, rot=-90 + (k - 2) * 8))
    return svg(1100, 160, "Stars over the welcome card's corners (11 x 1.6 units).", it)

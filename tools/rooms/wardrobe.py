"""The wardrobe with a sliding door, used at scale 1 in the dress-up room and smaller in the bedroom.

Wardrobe space: units, y up, the origin at the wardrobe's centre. Pieces, all centred on that origin
unless said otherwise (100 px a unit, so px = (350 + 100 x, 310 - 100 y) on the 700x620 canvases):
  back   700x620  the interior: back wall, clothes rail, hanger, shelves; drawn first
  door   330x500  the sliding door; local (x, 0.15): closed at x -1.4 .. -1.67, open at 1.4
  front  700x620  the carcass with the opening x -3.0..-0.35, y -2.3..2.6 and the fixed right door
The garment samples sit between back and door, under a "Garments" node at (-0.9, 0.82) scale 0.75.
"""
from kit import circle, ellipse, g, lgrad, path, poly, rect, star, stroke, svg, heart_d, cloud

WOOD_L, WOOD, WOOD_D = "#F2B57A", "#E39A5C", "#B8733C"
DOOR_L, DOOR, DOOR_D = "#9ED8F7", "#6EC1EE", "#3E97C9"
OPEN = (50, 50, 315, 540)  # px box of the opening


def px(x, y):
    return 350 + 100 * x, 310 - 100 * y


def back():
    x0, y0, x1, y1 = OPEN
    defs = [lgrad("wall", 0, y0, 0, y1, [(0, "#E9C597"), (1, "#F7DDB8")])]
    it = [rect(x0 - 12, y0 - 12, x1 - x0 + 24, y1 - y0 + 24, "url(#wall)")]
    for x in range(x0 + 44, x1, 44):  # plank seams
        it.append(stroke("M%d %d L%d %d" % (x, y0 - 10, x, y1 + 10), "#D2A877", 3, 0.7))
    # shade under the top and down the left side: the box has depth
    it.append(rect(x0 - 12, y0 - 12, x1 - x0 + 24, 30, "#8C5A2E", 0.22))
    it.append(rect(x0 - 12, y0 - 12, 26, y1 - y0 + 24, "#8C5A2E", 0.16))
    # rail at y 2.2 (px 90)
    it.append(rect(x0 - 12, 84, x1 - x0 + 24, 12, "#B9C3CF", rx=6))
    it.append(rect(x0 - 12, 85, x1 - x0 + 24, 4, "#FFFFFF", 0.6, rx=2))
    # the shirt's hanger: the shirt rests with its shoulders at about px (250, 164)
    hx, hy = px(-0.9975, 1.42)
    it.append(stroke("M%s %s C%s %s %s %s %s %s" % (hx, hy - 34, hx, hy - 60, hx + 16, hy - 66, hx + 14, hy - 76), "#8E99A8", 5))
    it.append(poly([(hx - 52, hy + 4), (hx, hy - 32), (hx + 52, hy + 4)], WOOD_D, extra=' stroke="%s" stroke-width="9" stroke-linejoin="round"' % WOOD_D))
    it.append(poly([(hx - 52, hy + 2), (hx, hy - 33), (hx + 52, hy + 2)], "none", extra=' stroke="%s" stroke-width="4" stroke-linejoin="round"' % WOOD_L))
    # shelves: tops at y 0.28 and -1.30, the floor at -2.3
    for top in (px(0, 0.28)[1], px(0, -1.30)[1]):
        it.append(rect(x0 - 12, top + 12, x1 - x0 + 24, 10, "#8C5A2E", 0.2))
        it.append(rect(x0 - 12, top, x1 - x0 + 24, 13, WOOD, rx=3))
        it.append(rect(x0 - 12, top, x1 - x0 + 24, 4, WOOD_L, rx=2))
    fy = px(0, -2.3)[1]
    it.append(rect(x0 - 12, fy, x1 - x0 + 24, 20, WOOD_D))
    # folded jumpers on the lower shelf, right of the socks
    sy = px(0, -1.30)[1]
    for k, (c, d) in enumerate((("#FF8FB8", "#E0628F"), ("#7ED6C6", "#45B09E"), ("#FFD43B", "#E0A800"))):
        y = sy - 22 * (k + 1)
        w = 104 - 8 * k
        it.append(rect(252 - w / 2, y, w, 22, c, rx=7))
        it.append(stroke("M%s %s L%s %s" % (252 - w / 2 + 10, y + 11, 252 + w / 2 - 10, y + 11), d, 3, 0.6))
    # yellow rain boots on the floor, right of the shoes
    for bx in (228, 268):
        it.append(path("M%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
            bx, fy - 62, bx + 24, fy - 62, bx + 26, fy - 30, bx + 28, fy - 16, bx + 42, fy - 12, bx + 46, fy, bx - 2, fy),
            "#FFC928"))
        it.append(rect(bx - 2, fy - 66, 28, 10, "#FFE27A", rx=4))
        it.append(rect(bx - 4, fy - 5, 50, 6, "#D99A00", rx=3))
    return svg(700, 620, "Wardrobe interior, 7 x 6.2 units, same canvas and centre as the carcass (cabinet_front.svg): back wall, "
               "the clothes rail at y 2.2 with the shirt's hanger, shelves with tops at y 0.28 and -1.30, floor at -2.3, "
               "folded jumpers and rain boots. Draw it first, then the garment samples, the door, the carcass.", it, defs)


def door():
    defs = [lgrad("dface", 0, 0, 330, 0, [(0, DOOR_L), (1, DOOR)])]
    it = [rect(0, 0, 330, 500, DOOR_D, rx=18), rect(6, 4, 318, 488, "url(#dface)", rx=15),
          rect(36, 34, 262, 424, "#FFFFFF", 0.18, rx=22), rect(46, 44, 242, 404, DOOR, 0.35, rx=18)]
    # stickers: a moon, stars and a cloud
    it.append(cloud(180, 150, 1.5, "#FFFFFF", 0.95))
    it.append(path("M136 300 A46 46 0 1 0 196 248 A36 36 0 1 1 136 300 Z", "#FFE066"))
    it += [star(230, 330, 26, "#FFD43B"), star(112, 390, 18, "#FFFFFF"), star(250, 410, 14, "#FF9FC3")]
    # the handle: a long groove near the leading (left) edge, where a child taps
    it += [rect(16, 160, 26, 180, "#2F7FAE", rx=13), rect(20, 166, 18, 168, "#F5C84C", rx=9), rect(23, 172, 6, 150, "#FFF1B0", rx=3)]
    return svg(330, 500, "Wardrobe sliding door, 3.3 x 5 units, pivot at its centre. Under the wardrobe root at local "
               "(x, 0.15): x -1.4 (or -1.67) covers the opening, x 1.4 hides it behind the right door. "
               "Draw it above the garment samples and below cabinet_front.svg.", it, defs)


def front():
    x0, y0, x1, y1 = OPEN
    defs = [lgrad("wood", 0, 0, 0, 620, [(0, WOOD_L), (1, WOOD)]),
            lgrad("rface", 0, 0, 340, 0, [(0, DOOR), (1, DOOR_L)]),
            lgrad("mirror", 0, 120, 0, 420, [(0, "#E8F7FF"), (1, "#B7E1F5")])]
    # carcass with the opening cut out
    d = ("M20 30 L680 30 L680 610 L20 610 Z M%d %d L%d %d L%d %d L%d %d Z" % (x0, y0, x1, y0, x1, y1, x0, y1))
    it = [path(d, "url(#wood)", extra=' fill-rule="evenodd"')]
    it.append(path("M%d %d L%d %d L%d %d L%d %d Z M%d %d L%d %d L%d %d L%d %d Z" % (
        x0 - 6, y0 - 6, x1 + 6, y0 - 6, x1 + 6, y1 + 6, x0 - 6, y1 + 6, x0, y0, x1, y0, x1, y1, x0, y1),
        WOOD_D, extra=' fill-rule="evenodd"'))
    # crown on top with a scalloped trim
    it.append(rect(0, 0, 700, 46, WOOD_D, rx=14))
    it.append(rect(4, 0, 692, 38, WOOD_L, rx=12))
    for k in range(12):
        it.append(circle(40 + k * 56.4, 48, 10, WOOD_D))
    it.append(star(350, 19, 15, "#FFD43B"))
    # fixed right door
    it.append(rect(x1 - 10, 44, 6, 500, "#000000", 0.18))
    it += [rect(x1 - 4, 44, 344, 500, DOOR_D, rx=18), rect(x1 + 2, 48, 332, 488, "url(#rface)", rx=15)]
    mx, my = x1 + 168, 270
    it += [ellipse(mx, my, 112, 160, "#FFFFFF"), ellipse(mx, my, 100, 148, "url(#mirror)"),
           path("M%d %d L%d %d L%d %d L%d %d Z" % (mx - 70, my - 70, mx - 36, my - 106, mx - 20, my - 92, mx - 56, my - 54), "#FFFFFF", 0.7),
           path("M%d %d L%d %d L%d %d L%d %d Z" % (mx - 60, my - 10, mx + 10, my - 84, mx + 22, my - 72, mx - 48, my + 4), "#FFFFFF", 0.5)]
    for k, c in enumerate(("#FF6B6B", "#FFA94D", "#FFE066", "#69DB7C", "#4DABF7")):
        r = 58 - k * 9
        it.append(stroke("M%d %d A%d %d 0 0 1 %d %d" % (mx - r, 492, r, r, mx + r, 492), c, 9, cap="butt"))
    it += [star(mx - 84, 470, 14, "#FFFFFF"), star(mx + 86, 460, 11, "#FFD43B")]
    it += [rect(x1 + 8, 160, 22, 180, "#2F7FAE", rx=11), rect(x1 + 11, 166, 16, 168, "#F5C84C", rx=8)]
    # plinth drawer and feet
    it += [rect(40, 556, 620, 44, WOOD_D, rx=10), rect(44, 558, 612, 38, WOOD_L, rx=9)]
    it += [ellipse(250, 578, 16, 8, "#FFD43B"), ellipse(450, 578, 16, 8, "#FFD43B")]
    it += [rect(44, 604, 50, 16, WOOD_D, rx=6), rect(606, 604, 50, 16, WOOD_D, rx=6)]
    return svg(700, 620, "Wardrobe carcass, 7 x 6.2 units, pivot at its centre (the wardrobe root). Wood body, crown with a star, "
               "the opening px 50..315 x 50..540 (x -3.0..-0.35, y -2.3..2.6) where the sliding door runs, the fixed right "
               "door with a mirror and a rainbow, the plinth drawer. Feet at y -3.1. Draw it last of the wardrobe.", it, defs)


def buttons():
    from kit import round_button
    out = {}
    icons = {
        "shirt": [path("M88 60 L70 64 L46 84 L60 104 L74 94 L74 154 L146 154 L146 94 L160 104 L174 84 L150 64 L132 60 Q110 80 88 60 Z",
                       "#FFFFFF", extra=' stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"')],
        "tie": [path("M98 52 L122 52 L118 70 L102 70 Z", "#FFFFFF", extra=' stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"'),
                path("M102 74 L118 74 L132 136 L110 160 L88 136 Z", "#FFFFFF", extra=' stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"')],
        "shorts": [path("M62 66 L158 66 L166 142 L118 142 L110 104 L102 142 L54 142 Z", "#FFFFFF",
                        extra=' stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"')],
        "skirt": [path("M78 64 L142 64 L170 146 L50 146 Z", "#FFFFFF", extra=' stroke="#FFFFFF" stroke-width="10" stroke-linejoin="round"')],
        "socks": [path("M70 52 L102 52 L102 118 L124 122 Q138 126 136 146 Q134 162 116 160 L86 158 Q70 156 70 140 Z", "#FFFFFF"),
                  path("M112 46 L140 46 L140 100", "none")],
        "shoes": [path("M46 90 L92 90 L104 110 L156 118 Q174 124 174 142 L46 142 Z", "#FFFFFF",
                       extra=' stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"')],
    }
    for k, icon in icons.items():
        # small round-arrow badge: "show the next one"
        badge = [circle(166, 164, 30, "#FFFFFF"), circle(166, 164, 24, "#FF8A1F"),
                 stroke("M154 156 A14 14 0 1 1 156 174", "#FFFFFF", 6), poly([(146, 148), (162, 152), (150, 164)], "#FFFFFF")]
        out["wardrobe/next_%s_button.svg" % k] = round_button(
            "#C9A2FF", "#8A5CD6", "#6F45B8", [g(icon, op=0.3, transform="translate(0 6)"), g(icon)] + badge,
            "Round button (shared family), purple: show the next %s. 220x220 UI px, shown about 130x130, or 0.65 world "
            "units beside its garment." % k, k)
    check = [stroke("M66 108 L98 140 L156 74", "#2E7A1A", 30, 0.55, extra=' transform="translate(0 7)"'),
             stroke("M66 108 L98 140 L156 74", "#FFFFFF", 30)]
    out["wardrobe/done_button.svg"] = round_button("#9BE05F", "#4FAE32", "#3C8F24", check,
                                                   "Round green button with a white tick: dressing is done, close the wardrobe. 220x220 UI px.", "d")
    return out


def write_all(write):
    write("wardrobe/cabinet_back.svg", back())
    write("wardrobe/door.svg", door())
    write("wardrobe/cabinet_front.svg", front())
    for k, v in buttons().items():
        write(k, v)

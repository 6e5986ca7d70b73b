"""The canteen: the hall (scene 47) where the child walks in, sits and eats, and the counter (scene
48) where the food is chosen; the table in front of the seated child, the plate, the menu book, the
intro card and the menu's food pictures.

Hall (camera at the origin): the counter starts at world x 3.6, its top at y -1.2; the floor from
y -1.8; the seated child's table top edge is at y -2.55 around x -4.45. Counter scene: the counter
top at y -0.9 from x -1.6 on, the child stands at x -4 on the floor (y -3.7).
"""
import math
import random

from common import P, circle, cloud, ellipse, emoji, g, heart_d, lgrad, path, poly, rect, star, stroke, svg

WOOD, WOOD_D, WOOD_L = "#D99A5B", "#B87A44", "#F0BE84"
FOODS = [("spaghetti", "1f35d"), ("pizza", "1f355"), ("salad", "1f957")]


def tiles_floor(top, defs, seed=2):
    defs.append(lgrad("floor", 0, top, 0, 1000, [(0, "#F3E6D0"), (1, "#E2CFAE")]))
    it = [rect(0, top, 2400, 1000 - top, "url(#floor)")]
    size = 90
    for r, y in enumerate(range(top, 1000, size)):
        for c, x in enumerate(range(-45 * (r % 2), 2400, size)):
            if (r + c) % 2 == 0:
                it.append(rect(x, y, size, size, "#D8C29E", 0.45))
    return it


def window(x0, y0, w, h, gid, defs):
    defs.append(lgrad(gid, 0, y0, 0, y0 + h, [(0, "#7CCBFF"), (1, "#D4F1FF")]))
    return [rect(x0 - 14, y0 - 14, w + 28, h + 28, "#FFFFFF", rx=12), rect(x0, y0, w, h, "url(#%s)" % gid, rx=6),
            cloud(x0 + w * 0.35, y0 + h * 0.35, 0.8, "#FFFFFF"),
            path("M%d %d Q%d %d %d %d L%d %d Z" % (x0, y0 + h, x0 + w * 0.5, y0 + h * 0.7, x0 + w, y0 + h * 0.8, x0 + w, y0 + h), "#8ED081"),
            rect(x0 + w / 2 - 6, y0, 12, h, "#FFFFFF"), rect(x0 - 24, y0 + h + 10, w + 48, 16, "#FFFFFF", rx=8)]


def food_board(x0, y0):
    """A menu board on the wall: pictures of the three foods on a chalk green board."""
    it = [rect(x0 - 12, y0 - 12, 444, 194, WOOD_D, rx=14), rect(x0, y0, 420, 170, "#2F6B4F", rx=8)]
    for k, (_, code) in enumerate(FOODS):
        it.append(circle(x0 + 75 + k * 135, y0 + 85, 56, "#FFFFFF", 0.12))
        it.append(emoji(code, x0 + 75 + k * 135, y0 + 85, 90))
    return it


def long_table(cx, top, w, cloth="#FF9F9F"):
    it = [ellipse(cx, top + 150, w * 0.55, 14, "#7A4A22", 0.16),
          rect(cx - w / 2 + 20, top + 20, 16, 130, WOOD_D), rect(cx + w / 2 - 36, top + 20, 16, 130, WOOD_D),
          rect(cx - w / 2, top, w, 28, WOOD, rx=8), rect(cx - w / 2 + 10, top + 24, w - 20, 36, cloth, rx=6),
          rect(cx - w / 2 - 20, top + 110, w + 40, 18, "#4DABF7", rx=8)]
    return it


def hall_background():
    defs = [lgrad("wall", 0, 0, 0, 620, [(0, "#D9F2E6"), (1, "#EEF9F2")])]
    it = [rect(0, 0, 2400, 620, "url(#wall)")]
    # tiles on the lower wall, a rail
    for r, y in enumerate(range(380, 620, 60)):
        for x in range(0, 2400, 60):
            it.append(rect(x + 3, y + 3, 54, 54, "#FFFFFF", 0.5 if (r + x // 60) % 2 else 0.25, rx=6))
    it += [rect(0, 366, 2400, 16, "#FFFFFF"), rect(0, 380, 2400, 4, "#9ED9C8")]
    # bunting of little plates and cups
    it.append(stroke("M200 40 Q1200 120 2200 40", "#B39DDB", 4))
    for k in range(1, 22):
        t = k / 22
        x = 200 + 2000 * t
        y = (1 - t) ** 2 * 40 + 2 * (1 - t) * t * 120 + t * t * 40
        col = ["#FF9F9F", "#FFD966", "#7ED6C6", "#B69CFF"][k % 4]
        it.append(poly([(x - 20, y), (x + 20, y), (x, y + 40)], col))
    # windows that a 4:3 screen shows whole (from world x -8)
    it += window(430, 130, 240, 200, "skyA", defs) + window(762, 130, 240, 200, "skyB", defs)
    # a poster of a glass of milk and an apple, and the food board
    it += [rect(1070, 96, 170, 210, WOOD_D, rx=12), rect(1080, 106, 150, 190, "#FFF7E6", rx=8),
           emoji("1f95b", 1130, 170, 80), emoji("1f34e", 1186, 236, 70)]
    it += food_board(1290, 120)
    it += tiles_floor(620, defs)
    # back tables with benches (empty), a plant
    it += long_table(700, 640, 420, "#FFD966") + long_table(1320, 640, 420, "#7ED6C6")
    # a plant by the first table, inside what a 4:3 screen shows (from world x -8)
    px = 452
    it += [path("M%d 700 L%d 700 L%d 630 L%d 630 Z" % (px - 30, px + 30, px + 26, px - 26), "#FF8A5C"), rect(px - 33, 620, 66, 14, "#FF6F3C", rx=6)]
    for a in (-40, -18, 5, 26, 44):
        it.append(ellipse(px + a * 0.5, 575, 13, 46, "#5DBB63" if a % 2 else "#4AA352", extra=' transform="rotate(%d %d 625)"' % (a, px)))
    # the serving counter on the right: glass guard, pots, trays
    cx0 = P(3.6, 0)[0]
    top = P(0, -1.2)[1]
    it += [rect(cx0 + 40, 250, 2400 - cx0, 26, "#C0C8D0"), rect(cx0 + 60, 276, 16, top - 276, "#C0C8D0"),
           rect(cx0 + 80, 280, 2400 - cx0, top - 290, "#DFF4FF", 0.45)]
    # the pots end at world x 7.85, inside what a 4:3 screen shows
    for k, (name, code) in enumerate(FOODS):
        x = cx0 + 130 + k * 120
        it += [ellipse(x, top - 24, 55, 16, "#8C96A8"), rect(x - 55, top - 58, 110, 38, "#AAB4C4", rx=9), ellipse(x, top - 58, 55, 14, "#C8D0DC"),
               emoji(code, x, top - 84, 82)]
    it += [rect(cx0, top, 2400 - cx0, 30, "#FF8A5C", rx=6), rect(cx0, top + 30, 2400 - cx0, 1000 - top, "#F2A65A"),
           rect(cx0 + 30, top + 60, 2400 - cx0, 140, "#E08A3C", 0.5, rx=12)]
    for k in range(6):
        it.append(rect(cx0 + 60 + k * 150, top + 230, 110, 12, "#FFFFFF", 0.4, rx=6))
    # a stack of trays at the counter's end
    for k in range(5):
        it.append(rect(cx0 - 4, top - 14 - k * 9, 66, 10, ["#4DABF7", "#FF9F9F", "#FFD966", "#7ED6C6", "#B69CFF"][k], rx=4))
    return svg(2400, 1000, "Canteen hall, scene 47: a mint wall with windows, a poster of milk and an apple and a board of the foods, back "
               "tables with benches, a tiled floor; the serving counter on the right from world x 3.6 (top y -1.2) with "
               "pots of spaghetti, pizza and salad behind glass. 24 x 10 units.", it, defs)


def table_front():
    # Short legs: their feet stand behind the walking child's (world y -4.15 against -4.45), so the
    # child passes in front of the table rather than through it.
    it = [ellipse(230, 153, 220, 12, "#7A4A22", 0.18),
          rect(30, 60, 22, 96, WOOD_D), rect(408, 60, 22, 96, WOOD_D),
          rect(0, 0, 460, 30, WOOD, rx=10), rect(6, 24, 448, 100, "#FF9F9F", rx=8)]
    for x in range(6, 454, 56):
        it.append(rect(x, 24, 28, 100, "#FFFFFF", 0.55))
    it += [path("M6 116 Q30 136 62 116 Q90 136 118 116 Q146 136 174 116 Q202 136 230 116 Q258 136 286 116 Q314 136 342 116 "
                "Q370 136 398 116 Q426 136 454 116 L454 124 L6 124 Z", "#FFFFFF", 0.9)]
    return svg(460, 165, "The canteen table in front of the seated child, 4.6 x 1.65 units: wooden top (its top edge is the "
               "sprite's top), a red and white cloth, short legs.", it)


def plate():
    items = [ellipse(90, 34, 88, 26, "#C8D0DC"), ellipse(90, 30, 86, 24, "#FFFFFF"), ellipse(90, 30, 62, 15, "#EEF2F7")]
    return svg(180, 62, "A plate seen from the table's edge, 1.8 x 0.62 units.", items)


def menu_book():
    items = [rect(8, 14, 150, 120, "#1F2A3A", 0.2, rx=14), rect(4, 4, 152, 124, "#E8413C", rx=14), rect(14, 4, 10, 124, "#B52A26"),
             rect(40, 24, 96, 84, "#FFF3D8", rx=10), emoji("1f37d", 88, 66, 64)]
    return svg(160, 140, "The closed menu book on the counter, 1.6 x 1.4 units: red cover with a plate and cutlery.", items)


def intro_card():
    items = [rect(14, 22, 600, 400, "#1F2A3A", 0.2, rx=46), rect(6, 6, 604, 404, "#FFFFFF", rx=46), rect(24, 24, 568, 368, "#FFF3D8", rx=34),
             rect(24, 24, 568, 60, "#FF9F9F", rx=30), rect(24, 60, 568, 24, "#FF9F9F")]
    for x in range(60, 580, 60):
        items.append(circle(x, 52, 10, "#FFFFFF", 0.7))
    return svg(620, 420, "The lunch-time card's backing, 6.2 x 4.2 units.", items)


def intro_plate():
    items = [ellipse(150, 110, 110, 100, "#C8D0DC"), ellipse(150, 104, 108, 98, "#FFFFFF"), ellipse(150, 104, 74, 66, "#EEF2F7"),
             emoji("1f35d", 150, 100, 110),
             g([rect(-8, -90, 16, 180, "#B8C2D6", rx=8), rect(-22, -90, 6, 50, "#B8C2D6", rx=3), rect(-3, -90, 6, 50, "#B8C2D6", rx=3),
                rect(16, -90, 6, 50, "#B8C2D6", rx=3), rect(-22, -46, 44, 12, "#B8C2D6", rx=6)], "translate(24 112)"),
             g([rect(-8, -30, 16, 120, "#B8C2D6", rx=8), ellipse(0, -54, 20, 32, "#B8C2D6")], "translate(276 116)")]
    return svg(300, 220, "The lunch-time card's plate of spaghetti with a fork and a spoon, 3 x 2.2 units.", items)


def intro_clock():
    items = [circle(60, 62, 56, "#1F2A3A", 0.15), circle(60, 58, 56, "#FF6B5E"), circle(60, 58, 44, "#FFFFFF")]
    for k in range(12):
        a = math.radians(k * 30)
        items.append(circle(60 + 34 * math.sin(a), 58 - 34 * math.cos(a), 4, "#2D3A8C"))
    items += [stroke("M60 58 L60 26", "#2D3A8C", 8), stroke("M60 58 L62 32", "#2D3A8C", 6), circle(60, 58, 6, "#FF6B5E"),
              circle(26, 8, 12, "#FFD43B"), circle(94, 8, 12, "#FFD43B")]
    return svg(120, 120, "The lunch-time card's clock, both hands at twelve, 1.2 units.", items)


def menu_food(code, ring):
    items = [circle(120, 126, 112, "#1F2A3A", 0.18), circle(120, 118, 112, "#FFFFFF"), circle(120, 118, 98, ring),
             circle(120, 118, 86, "#FFFFFF"), emoji(code, 120, 118, 140)]
    return svg(240, 240, "A food on the menu, a round button picture, 240x240 UI px.", items)


def menu_title():
    items = [rect(0, 10, 420, 100, "#E8413C", rx=50), rect(10, 18, 400, 30, "#FFFFFF", 0.25, rx=15), emoji("1f37d", 210, 60, 80),
             star(90, 60, 22, "#FFD43B"), star(330, 60, 22, "#FFD43B")]
    return svg(420, 120, "The menu's heading: a red band with a plate and cutlery between two stars, 420x120 UI px.", items)


def counter_background():
    defs = [lgrad("kitchen", 0, 0, 0, 560, [(0, "#FFF1D6"), (1, "#FFE4B8")])]
    it = [rect(0, 0, 2400, 620, "url(#kitchen)")]
    for r, y in enumerate(range(300, 620, 50)):
        for x in range(-25 * (r % 2), 2400, 50):
            it.append(rect(x + 2, y + 2, 46, 46, "#FFFFFF", 0.5, rx=5))
    # shelves with pots and a window hatch behind the counter
    it += [rect(1320, 60, 760, 220, "#FFFFFF", rx=16), rect(1334, 74, 732, 192, "#BFE6FF", rx=10),
           cloud(1500, 150, 1.0, "#FFFFFF"), cloud(1840, 120, 0.8, "#FFFFFF")]
    it += food_board(760, 70)
    # a shelf of jars that a 4:3 screen shows whole (from world x -7.8)
    it += [rect(420, 200, 320, 16, WOOD_D, rx=6)]
    for k, c in enumerate(("#E8413C", "#FFD43B", "#4DABF7", "#69DB7C")):
        it += [ellipse(466 + k * 76, 196, 30, 9, "#8C96A8"), rect(438 + k * 76, 154, 56, 42, c, rx=9), rect(448 + k * 76, 144, 36, 12, "#8C96A8", rx=4)]
    it += tiles_floor(660, defs, seed=4)
    # the counter: a glass guard, its top, the front panel
    x0 = P(-1.6, 0)[0]
    top = P(0, -0.9)[1]
    it += [rect(x0 + 40, 170, 2400 - x0, 22, "#C0C8D0"), rect(x0 + 60, 192, 14, top - 192, "#C0C8D0"),
           rect(x0 + 74, 196, 2400 - x0, top - 206, "#DFF4FF", 0.4)]
    # the pots stand clear of the served plate and end at world x 7.0, inside what a 4:3 screen shows
    for k, (_, code) in enumerate(FOODS):
        x = x0 + 490 + k * 150
        it += [ellipse(x, top - 22, 70, 18, "#8C96A8"), rect(x - 70, top - 64, 140, 44, "#AAB4C4", rx=10), ellipse(x, top - 64, 70, 18, "#C8D0DC"),
               emoji(code, x, top - 96, 100)]
    it += [rect(x0, top, 2400 - x0, 34, "#FF8A5C", rx=8), rect(x0, top + 34, 2400 - x0, 1000 - top, "#F2A65A"),
           rect(x0 + 30, top + 70, 2400 - x0, 160, "#E08A3C", 0.5, rx=14)]
    for k in range(8):
        it.append(rect(x0 + 60 + k * 170, top + 280, 120, 12, "#FFFFFF", 0.4, rx=6))
    return svg(2400, 1000, "The canteen counter, scene 48: the kitchen's tiled wall with pots and a food board, a window hatch, "
               "the counter from world x -1.6 (top y -0.9) with pots of the three foods behind glass; the child stands on "
               "the tiled floor to its left. 24 x 10 units.", it, defs)


def write_all(write):
    write("canteen/hall_background.svg", hall_background())
    write("canteen/counter_background.svg", counter_background())
    write("canteen/table_front.svg", table_front())
    write("canteen/plate.svg", plate())
    write("canteen/menu_book.svg", menu_book())
    write("canteen/intro_card.svg", intro_card())
    write("canteen/intro_plate.svg", intro_plate())
    write("canteen/intro_clock.svg", intro_clock())
    write("canteen/menu_title.svg", menu_title())
    for (name, code), ring in zip(FOODS, ("#FFB020", "#FF6B5E", "#69DB7C")):
        write("canteen/menu_%s.svg" % name, menu_food(code, ring))

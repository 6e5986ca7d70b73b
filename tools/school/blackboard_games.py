"""The blackboard games' art: one room background per game (a big chalkboard above a wooden table),
the titles that drop in, the objects' chalk outlines, number boxes and the answer box, the counting
card, the sum machine and its trays, the colour places and the cards.

Backgrounds are 24 x 10 units centred on their scene's camera (see assets/art/classroom/README.md
for the camera of each game and where its pieces sit).
"""
import random

from common import chalk_star, circle, dashed_round_rect, cloud, ellipse, emoji, g, lgrad, path, poly, rect, silhouette, star, stroke, svg
import glyphs

WOOD, WOOD_D, WOOD_L = "#D99A5B", "#B87A44", "#F0BE84"
CHALK = "#F4F7F0"

# the outline game's objects (name, twemoji code point)
OUTLINE_OBJECTS = [("apple", "1f34e"), ("star", "2b50"), ("car", "1f697"), ("fish", "1f41f"), ("umbrella", "2602")]
SILHOUETTE = "#CFE8D6"


def glyph(name, cx, cy, s):
    marks = glyphs.STROKES[name]
    inner = "".join(glyphs._mark(m, glyphs.RIM, 27) for m in marks) + "".join(glyphs._mark(m, glyphs.INK, 15) for m in marks)
    return '<g transform="translate(%.1f %.1f) scale(%.3f) translate(-35 -50)">%s</g>' % (cx, cy, s, inner)


def room(board_bottom, table_top, seed=1, doodles=True):
    """Wall, a wide chalkboard from the top down to `board_bottom` px, a wooden table from `table_top`."""
    defs = [lgrad("wall", 0, 0, 0, 1000, [(0, "#FFE7B3"), (1, "#FFF3D8")]),
            lgrad("green", 0, 0, 0, board_bottom, [(0, "#35785A"), (1, "#2A6049")]),
            lgrad("table", 0, table_top, 0, 1000, [(0, "#E3A868"), (1, "#C98A50")])]
    it = [rect(0, 0, 2400, 1000, "url(#wall)")]
    for row, y in enumerate(range(30, 1000, 90)):
        for x in range(30 + (45 if row % 2 else 0), 2400, 90):
            it.append(circle(x, y, 7, "#FFFFFF", 0.5))
    # the board within |x| 6.5: every screen shows it whole, clear of the home button (top left)
    x0, x1, y0 = 550, 1850, 24
    it += [rect(x0 + 10, y0 + 14, x1 - x0, board_bottom - y0, "#7A4A22", 0.2, rx=20),
           rect(x0, y0, x1 - x0, board_bottom - y0, "#B8733C", rx=20), rect(x0 + 10, y0 + 10, x1 - x0 - 20, board_bottom - y0 - 20, WOOD, rx=14),
           rect(x0 + 28, y0 + 28, x1 - x0 - 56, board_bottom - y0 - 56, "url(#green)", rx=8)]
    rnd = random.Random(seed)
    for _ in range(12):
        it.append(ellipse(rnd.randint(x0 + 100, x1 - 100), rnd.randint(y0 + 60, board_bottom - 60),
                          rnd.randint(50, 140), rnd.randint(14, 34), "#FFFFFF", 0.035))
    if doodles:
        # chalk doodles in the board's far corners, away from the game
        it += [chalk_star(x0 + 150, y0 + 100, 34, "#FFF3B0", op=0.7),
               circle(x1 - 150, y0 + 100, 26, "none", extra=' stroke="#FFE066" stroke-width="6" stroke-opacity="0.7"'),
               stroke("M%d %d Q%d %d %d %d Q%d %d %d %d" % (x0 + 220, y0 + 110, x0 + 260, y0 + 60, x0 + 300, y0 + 100,
                                                          x0 + 340, y0 + 140, x0 + 380, y0 + 90), "#C8F0FF", 6, 0.7),
               stroke("M%d %d L%d %d M%d %d L%d %d" % (x1 - 290, y0 + 70, x1 - 240, y0 + 120, x1 - 240, y0 + 70,
                                                     x1 - 290, y0 + 120), "#FFC9DE", 6, 0.7)]
    # chalk tray
    it += [rect(x0 - 10, board_bottom - 8, x1 - x0 + 20, 26, "#B8733C", rx=8), rect(x0 - 4, board_bottom - 6, x1 - x0 + 8, 10, WOOD_L, rx=5)]
    for k, c in enumerate(("#FFFFFF", "#FFF3B0", "#FFC9DE", "#C8F0FF")):
        it.append(rect(x0 + 120 + k * 56, board_bottom - 20, 42, 13, c, rx=6))
    it += [rect(x1 - 260, board_bottom - 34, 120, 30, "#5C7CFA", rx=6), rect(x1 - 260, board_bottom - 18, 120, 13, "#E9ECEF", rx=4)]
    # the table
    it += [rect(0, table_top - 14, 2400, 30, WOOD_D), rect(0, table_top - 20, 2400, 24, WOOD, rx=6),
           rect(0, table_top + 10, 2400, 1000 - table_top, "url(#table)")]
    for y in range(table_top + 50, 1000, 60):
        for _ in range(6):
            xx = rnd.randint(0, 2300)
            it.append(stroke("M%d %d Q%d %d %d %d" % (xx, y, xx + 60, y - 6, xx + 130, y), "#F4C790", 4, 0.45))
    return it, defs


def outline_background():
    it, defs = room(board_bottom=640, table_top=680, seed=3)
    return svg(2400, 1000, "The outline game's room, centred on its camera (world y -3.6): the chalkboard holds the row of "
               "outlines (world y -3.0), the objects lie on the table (top edge world y -5.4).", it, defs)


def counting_background():
    it, defs = room(board_bottom=640, table_top=690, seed=5)
    # an equals sign in chalk between the animals' card and the answer box
    it += [stroke("M1440 330 L1500 330 M1440 366 L1500 366", CHALK, 12, 0.85)]
    return svg(2400, 1000, "The counting game's room (camera at the origin): the animals' card on the board at (-1.2, 1.5), a chalk "
               "equals sign at (2.7, 1.5), the answer box at (4.7, 1.5); the number boxes lie on the table (top edge y -1.9).", it, defs)


def sums_background():
    it, defs = room(board_bottom=560, table_top=620, seed=7, doodles=False)
    return svg(2400, 1000, "The sum machine's room, centred on its camera (world y -2.7): the machine floats before the board, "
               "its trays stand on the table (top edge world y -3.9).", it, defs)


def colours_background():
    it, defs = room(board_bottom=430, table_top=500, seed=11, doodles=False)
    return svg(2400, 1000, "The colour game's room (camera at the origin): the row of coloured places on the board (y 2.5), "
               "the cards dealt out on the table (top edge y 0).", it, defs)


def title(note, icon):
    base = [poly([(40, 70), (150, 70), (150, 210), (40, 210), (85, 140)], "#D94C4C"),
            poly([(860, 70), (750, 70), (750, 210), (860, 210), (815, 140)], "#D94C4C"),
            rect(110, 30, 680, 170, "#EF5B5B", rx=40), rect(110, 30, 680, 40, "#FFFFFF", 0.25, rx=20)]
    return svg(900, 260, note, base + icon)


def titles():
    outlines = title("Title of the outline game: a star next to its chalk shape.", [
        circle(300, 115, 62, "#FFFFFF"), circle(600, 115, 62, "#2A6049"),
        emoji("2b50", 300, 115, 90),
        '<g transform="translate(555 70) scale(2.5)">%s</g>' % silhouette("2b50", SILHOUETTE),
        stroke("M380 115 L520 115", "#FFFFFF", 16, extra=' stroke-dasharray="2 30"'),
        path("M495 95 L525 115 L495 135", "none", extra=' stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"')])
    sums = title("Title of the sum machine: one plus two, in number glyphs.", [
        glyph("1", 260, 115, 1.2), glyph("plus", 370, 115, 1.0), glyph("2", 480, 115, 1.2), glyph("equals", 590, 115, 1.0),
        glyph("question", 690, 115, 1.1)])
    return {"title_outlines": outlines, "title_sums": sums}


def outline_svg(code):
    return svg(36, 36, "Chalk outline: the whole shape of a twemoji in one pale chalk colour.", [silhouette(code, SILHOUETTE)])


def number_box(face, rim):
    items = [rect(10, 16, 200, 200, "#1F2A3A", 0.2, rx=40), rect(6, 6, 208, 208, rim, rx=40), rect(20, 20, 180, 180, "#FFFFFF", rx=30),
             rect(20, 20, 180, 180, face, 0.35, rx=30), rect(34, 30, 90, 18, "#FFFFFF", 0.6, rx=9)]
    return svg(220, 220, "Number box, %s: a fat coloured rim around a pale face for the number glyphs, 2.2 units at scale 1." % rim, items)


def answer_box():
    items = [rect(8, 8, 204, 204, "#FFFFFF", 0.18, rx=36),
             ] + dashed_round_rect(14, 14, 206, 206, 32, "#FFFFFF", 9, "24 14") + [
             glyph("question", 110, 112, 1.25)]
    return svg(220, 220, "The answer box: a dashed chalk square with a question mark, where the right number goes.", items)


def answer_slot():
    items = [rect(8, 8, 204, 204, "#FFF3B0", rx=36),
             ] + dashed_round_rect(14, 14, 206, 206, 32, "#FF8A1F", 9, "24 14") + [
             glyph("question", 110, 112, 1.25)]
    return svg(220, 220, "The sum machine's answer slot: a pale yellow square with an orange dashed edge and a question mark.", items)


def counting_card():
    items = [rect(14, 20, 560, 480, "#1F2A3A", 0.2, rx=40), rect(6, 6, 568, 480, "#FFFFFF", rx=40), rect(22, 22, 536, 448, "#FFF7E6", rx=30)]
    for r in range(3):
        for c in range(3):
            items.append(circle(150 + c * 140, 106 + r * 140, 56, "#F4E3C3"))
    return svg(580, 500, "The counting card: a cream card with nine soft spots where the animals pop up, 5.8 x 5 units at scale 1; "
               "spots at local (-1.4|0|1.4, 1.4|0|-1.4) units.", items)


def machine():
    defs = [lgrad("body", 0, 40, 0, 400, [(0, "#5ED0C2"), (1, "#2EAE9F")])]
    it = [ellipse(480, 418, 380, 20, "#1F2A3A", 0.12),
          # antennae and lights
          stroke("M300 70 L270 20", "#2D3A8C", 8), circle(268, 18, 16, "#FF6B5E"), stroke("M660 70 L690 20", "#2D3A8C", 8), circle(692, 18, 16, "#FFD43B"),
          rect(40, 60, 880, 300, "#23897D", rx=60), rect(40, 50, 880, 300, "url(#body)", rx=60),
          rect(70, 66, 820, 30, "#FFFFFF", 0.25, rx=15),
          # the display
          rect(90, 110, 780, 190, "#1F5E57", rx=34), rect(98, 116, 764, 176, "#FFFFFF", rx=28),
          # bolts and a dial
          circle(70, 200, 12, "#1F7A6F"), circle(890, 200, 12, "#1F7A6F"),
          # two chutes at the bottom, over the trays
          path("M110 350 L270 350 L250 400 L130 400 Z", "#2D3A8C"), rect(100, 340, 180, 22, "#3C4FB0", rx=8),
          path("M400 350 L560 350 L540 400 L420 400 Z", "#2D3A8C"), rect(390, 340, 180, 22, "#3C4FB0", rx=8)]
    return svg(960, 430, "The sum machine, 9.6 x 4.3 units at scale 1: teal body with two antenna lights, a white display "
               "(local y +0.35) for the operands, the sign and the answer box, two chutes below (local x -2.9 and 0, under the two numbers).",
               it, defs)


def tray():
    items = [ellipse(150, 176, 140, 14, "#1F2A3A", 0.15), path("M10 40 L290 40 L262 168 L38 168 Z", "#4DABF7"),
             path("M10 40 L290 40 L284 66 L16 66 Z", "#74C0FC"), rect(0, 28, 300, 22, "#2F7FE0", rx=10),
             path("M40 86 L260 86", "none", extra=' stroke="#FFFFFF" stroke-width="6" stroke-opacity="0.3" stroke-linecap="round"')]
    return svg(300, 190, "A tray for the counted objects, 3 x 1.9 units at scale 1.", items)


def colour_place(col, dark):
    items = [rect(8, 12, 174, 214, "#1F2A3A", 0.2, rx=28), rect(4, 4, 182, 214, dark, rx=28), rect(16, 16, 158, 190, col, rx=20),
             ] + dashed_round_rect(30, 30, 160, 192, 14, "#FFFFFF", 6, "18 12", 0.8)
    return svg(190, 230, "A colour place: a %s card slot with a dashed chalk inside, 1.9 x 2.3 units at scale 1." % col, items)


def card():
    items = [rect(8, 12, 154, 184, "#1F2A3A", 0.22, rx=24), rect(4, 4, 162, 184, "#FFFFFF", rx=24), rect(14, 14, 142, 164, "#FFF7E6", rx=18)]
    return svg(170, 200, "A picture card, 1.7 x 2 units at scale 1: white with a cream face for the picture.", items)


def write_all(write):
    write("classroom/games/outline_background.svg", outline_background())
    write("classroom/games/counting_background.svg", counting_background())
    write("classroom/games/sums_background.svg", sums_background())
    write("classroom/games/colours_background.svg", colours_background())
    for name, text in titles().items():
        write("classroom/games/%s.svg" % name, text)
    for name, code in OUTLINE_OBJECTS:
        write("classroom/outlines/%s.svg" % name, outline_svg(code))
    for name, face, rim in (("orange", "#FFB020", "#FF8A1F"), ("blue", "#4DABF7", "#2F7FE0"), ("pink", "#FF9FC3", "#E6729F")):
        write("classroom/games/box_%s.svg" % name, number_box(face, rim))
    write("classroom/games/answer_box.svg", answer_box())
    write("classroom/games/answer_slot.svg", answer_slot())
    write("classroom/games/counting_card.svg", counting_card())
    write("classroom/games/machine.svg", machine())
    write("classroom/games/tray.svg", tray())
    for name, col, dark in (("red", "#FF6B5E", "#D9443A"), ("yellow", "#FFD43B", "#E0A800"), ("green", "#69DB7C", "#3FAE52")):
        write("classroom/games/place_%s.svg" % name, colour_place(col, dark))
    write("classroom/games/card.svg", card())

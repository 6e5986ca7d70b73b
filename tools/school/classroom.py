"""The classroom (scene 36): the room behind, the desks in front of the seated child, and the
blackboard's pieces that fill in on the board (frame, doodles, arrows, one picture page per game).

World layout (camera at the origin, 10 units high): the board's green is x -1.28..5.48, y -0.23..4.13;
the child's seat is at x -3.6 with the body centre at y -1.5; the front desks' tops are at y -2.1.
"""
import random

from common import P, chalk_star, circle, dashed_round_rect, cloud, ellipse, emoji, g, heart_d, lgrad, path, poly, rect, rgrad, star, stroke, svg

WOOD, WOOD_D, WOOD_L = "#D99A5B", "#B87A44", "#F0BE84"
BOARD_X0, BOARD_Y0, BOARD_X1, BOARD_Y1 = -1.5, -0.45, 5.7, 4.35  # the frame's outer edge, world


def desk(x0, top, w, items=(), seed=0, legs=150):
    """A pupil's desk seen from the back of the room: top, front panel, legs."""
    it = [ellipse(x0 + w / 2, top + legs + 6, w * 0.55, 12, "#7A4A22", 0.18),
          rect(x0 + 12, top + 20, 16, legs - 10, WOOD_D), rect(x0 + w - 28, top + 20, 16, legs - 10, WOOD_D),
          rect(x0 + 6, top + 22, w - 12, 64, "#C98A50", rx=6), rect(x0 + 16, top + 30, w - 32, 16, "#B87A44", 0.5, rx=4),
          rect(x0, top, w, 26, WOOD, rx=8), rect(x0 + 8, top + 4, w - 16, 6, WOOD_L, rx=3)]
    return it + list(items)


def chair_back(cx, top, w=150, h=120, col="#4DABF7", dark="#2F7FE0"):
    return [rect(cx - w / 2 + 10, top + h - 10, 14, 90, "#8C96A8"), rect(cx + w / 2 - 24, top + h - 10, 14, 90, "#8C96A8"),
            rect(cx - w / 2, top, w, h, dark, rx=22), rect(cx - w / 2 + 6, top + 4, w - 12, h - 16, col, rx=18),
            rect(cx - w / 2 + 20, top + 14, w * 0.35, 10, "#FFFFFF", 0.35, rx=5)]


def books(x, y, cols=("#E8413C", "#FFD43B", "#4DABF7")):
    it = []
    for k, c in enumerate(cols):
        it += [rect(x + k * 4, y - 16 * (k + 1), 86 - k * 8, 15, c, rx=3), rect(x + 6 + k * 4, y - 16 * (k + 1) + 4, 70 - k * 8, 3, "#FFFFFF", 0.6)]
    return it


def pencil_cup(x, y):
    it = []
    for k, c in enumerate(("#E8413C", "#4DB84A", "#2F7FE0", "#FFB020")):
        it.append(stroke("M%d %d L%d %d" % (x + 8 + 9 * k, y - 40, x + 4 + 11 * k, y - 80 - (k % 2) * 10), c, 7))
    return it + [rect(x, y - 46, 46, 46, "#B69CFF", rx=8), rect(x, y - 46, 46, 10, "#D0C0FF", rx=5)]


def background():
    defs = [lgrad("wall", 0, 0, 0, 600, [(0, "#FFE7B3"), (1, "#FFF3D8")]),
            lgrad("panel", 0, 480, 0, 600, [(0, "#9ED9C8"), (1, "#86CDB9")]),
            lgrad("floor", 0, 600, 0, 1000, [(0, "#E9B87C"), (1, "#D49A5C")]),
            lgrad("green", 0, 70, 0, 540, [(0, "#35785A"), (1, "#2A6049")]),
            lgrad("sky", 0, 140, 0, 440, [(0, "#7CCBFF"), (1, "#D4F1FF")]),
            lgrad("door", 0, 160, 0, 600, [(0, "#F2A65A"), (1, "#E08A3C")])]
    it = [rect(0, 0, 2400, 600, "url(#wall)")]
    # soft polka dots on the wall
    for row, y in enumerate(range(40, 470, 90)):
        for x in range(40 + (45 if row % 2 else 0), 2400, 90):
            it.append(circle(x, y, 7, "#FFFFFF", 0.5))
    # wainscot with a rail, then the floor boards
    it += [rect(0, 480, 2400, 120, "url(#panel)"), rect(0, 472, 2400, 14, "#FFFFFF"), rect(0, 486, 2400, 4, "#6DB8A4")]
    for x in range(30, 2400, 120):
        it.append(rect(x, 500, 90, 84, "#FFFFFF", 0.25, rx=8))
    it += [rect(0, 592, 2400, 12, "#FFFFFF"), rect(0, 600, 2400, 400, "url(#floor)")]
    for x in range(-1600, 4200, 140):
        it.append(stroke("M%s 604 L%s 1000" % (1200 + (x - 1200) * 0.6, x), "#C98A50", 3, 0.5))
    rnd = random.Random(4)
    for y in range(650, 1000, 70):
        for _ in range(7):
            x = rnd.randint(0, 2360)
            it.append(stroke("M%d %d L%d %d" % (x, y, x + 50, y), "#F4C790", 3, 0.5))

    # Nothing stands across a screen's side: what every screen shows lies within px 400..2000
    # (world |x| 8), what wide screens add within px 117..311 and 2089..2283 (|x| 8.9 to 10.8).
    # the door on the far left, where the child comes in
    it += [rect(122, 150, 180, 456, "#C97F45", rx=10), rect(136, 166, 152, 440, "url(#door)", rx=6),
           rect(156, 196, 112, 150, "#FFFFFF", 0.35, rx=10), rect(156, 380, 112, 190, "#C97F45", 0.35, rx=10),
           circle(268, 420, 12, "#FFD43B"), circle(268, 420, 5, "#E0A800")]
    # the window with the sky and a tree, curtains
    x0, y0, w, h = 480, 200, 240, 250  # its rod under the grown-ups' home button
    it += [rect(x0 - 18, y0 - 18, w + 36, h + 36, "#FFFFFF", rx=10), rect(x0, y0, w, h, "url(#sky)"),
           circle(x0 + 220, y0 + 80, 34, "#FFD23F"), cloud(x0 + 100, y0 + 90, 1.0, "#FFFFFF"),
           path("M%d %d Q%d %d %d %d L%d %d Z" % (x0, y0 + h, x0 + 120, y0 + 210, x0 + w, y0 + 240, x0 + w, y0 + h), "#8ED081"),
           rect(x0 + 200, y0 + 180, 14, 70, "#A8703F"), circle(x0 + 207, y0 + 170, 40, "#5DBB63"),
           circle(x0 + 180, y0 + 190, 26, "#4AA352"), circle(x0 + 232, y0 + 192, 26, "#4AA352"),
           rect(x0 + w / 2 - 8, y0, 16, h, "#FFFFFF"), rect(x0, y0 + h / 2 - 8, w, 16, "#FFFFFF"),
           rect(x0 - 40, y0 + h + 16, w + 80, 22, "#FFFFFF", rx=10)]
    for s in (-1, 1):
        cx = x0 - 30 if s < 0 else x0 + w + 30
        it.append(path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (cx - 40, y0 - 40, cx + 40, y0 - 40, cx + 10 * -s, y0 + 200,
                                                             cx + 30 * -s, y0 + h + 30, cx - 40 * s, y0 + h + 30), "#FF9FC3"))
    it.append(rect(x0 - 76, y0 - 52, w + 152, 14, "#C97F45", rx=7))
    # a plant on the sill
    it += [path("M%d %d L%d %d L%d %d L%d %d Z" % (x0 + 20, y0 + h + 16, x0 + 70, y0 + h + 16, x0 + 62, y0 + h - 24, x0 + 28, y0 + h - 24), "#FF8A5C")]
    for a in (-50, -20, 10, 40):
        it.append(ellipse(x0 + 45 + a * 0.6, y0 + h - 50, 12, 30, "#5DBB63" if a % 20 else "#4AA352", extra=' transform="rotate(%d %d %d)"' % (a, x0 + 45, y0 + h - 24)))

    # the clock and a pinboard of drawings between the window and the board
    it += [circle(905, 150, 62, "#FF6B5E"), circle(905, 150, 50, "#FFFFFF")]
    for k in range(12):
        import math
        a = math.radians(k * 30)
        it.append(circle(905 + 40 * math.sin(a), 150 - 40 * math.cos(a), 4, "#2D3A8C"))
    it += [stroke("M905 150 L905 118", "#2D3A8C", 7), stroke("M905 150 L928 162", "#2D3A8C", 6), circle(905, 150, 6, "#FF6B5E")]
    it += [rect(800, 250, 220, 160, "#C98D55", rx=10), rect(810, 260, 200, 140, "#E8C08C", rx=6),
           rect(822, 272, 80, 60, "#FFFFFF"), circle(846, 292, 12, "#FFD23F"), path("M822 332 Q862 306 902 332 Z", "#8ED081"),
           rect(914, 268, 84, 64, "#FFFFFF"), path(heart_d(956, 300, 16), "#E8413C"),
           rect(852, 340, 110, 52, "#FFFFFF"), path("M862 384 L882 352 L902 384 Z", "#4DABF7"), path("M900 384 L920 360 L940 384 Z", "#B69CFF"),
           circle(862, 272, 5, "#E8413C"), circle(956, 268, 5, "#2F7FE0"), circle(907, 340, 5, "#4DB84A")]
    # garland of flags above the window and over the teacher's corner
    for (a, b) in ((560, 1000), (1790, 1995)):  # the first one clear of the home button
        it.append(stroke("M%d 40 Q%d 90 %d 40" % (a, (a + b) / 2, b), "#B39DDB", 4))
        cols = ["#FF6B5E", "#FFD43B", "#4DABF7", "#69DB7C", "#B69CFF"]
        k = 0
        for x in range(a + 40, b - 20, 70):
            t = (x - a) / (b - a)
            y = (1 - t) ** 2 * 40 + 2 * (1 - t) * t * 90 + t * t * 40
            it.append(poly([(x - 22, y), (x + 22, y), (x, y + 44)], cols[k % len(cols)]))
            k += 1

    # the blackboard: wooden frame, green, chalk dust, the tray with chalk and a duster
    bx0, by0 = P(BOARD_X0, BOARD_Y1)
    bx1, by1 = P(BOARD_X1, BOARD_Y0)
    it += [rect(bx0 + 8, by0 + 12, bx1 - bx0, by1 - by0, "#7A4A22", 0.2, rx=16),
           rect(bx0, by0, bx1 - bx0, by1 - by0, "#B8733C", rx=16), rect(bx0 + 8, by0 + 8, bx1 - bx0 - 16, by1 - by0 - 16, WOOD, rx=12),
           rect(bx0 + 22, by0 + 22, bx1 - bx0 - 44, by1 - by0 - 44, "url(#green)", rx=6)]
    rnd = random.Random(9)
    for _ in range(9):
        it.append(ellipse(rnd.randint(int(bx0) + 80, int(bx1) - 80), rnd.randint(int(by0) + 60, int(by1) - 60),
                          rnd.randint(40, 110), rnd.randint(14, 30), "#FFFFFF", 0.04))
    it += [rect(bx0 - 10, by1 - 6, bx1 - bx0 + 20, 24, "#B8733C", rx=8), rect(bx0 - 4, by1 - 4, bx1 - bx0 + 8, 10, WOOD_L, rx=5)]
    for k, c in enumerate(("#FFFFFF", "#FFF3B0", "#FFC9DE", "#C8F0FF")):
        it.append(rect(bx0 + 80 + k * 50, by1 - 16, 38, 12, c, rx=6))
    it += [rect(bx1 - 200, by1 - 30, 110, 28, "#5C7CFA", rx=6), rect(bx1 - 200, by1 - 14, 110, 12, "#E9ECEF", rx=4)]

    # middle row: the child's own desk (mostly behind the child) and two more with their chairs
    it += desk(720, 680, 240, pencil_cup(740, 680), legs=150)
    it += desk(1110, 680, 260, books(1140, 680) + [rect(1270, 668, 70, 12, "#FF8A1F", rx=6)], legs=150)
    it += chair_back(1240, 640, col="#69DB7C", dark="#40B45A")
    it += desk(1500, 680, 260, [rect(1530, 664, 90, 16, "#E8413C", rx=8), rect(1640, 662, 60, 18, "#FFD43B", rx=6)], legs=150)
    it += chair_back(1630, 640, col="#FF9FC3", dark="#E6729F")

    # the teacher's corner: a book case with a globe, the teacher's desk with an apple and books, a plant
    it += [rect(2096, 250, 180, 360, "#C97F45", rx=10), rect(2110, 266, 152, 100, "#A8703F", 0.5, rx=6),
           rect(2110, 380, 152, 100, "#A8703F", 0.5, rx=6), rect(2110, 494, 152, 100, "#A8703F", 0.5, rx=6)]
    cols = ["#E8413C", "#FFD43B", "#4DABF7", "#69DB7C", "#B69CFF", "#FF8A5C", "#2EC4B6"]
    for shelf, y in enumerate((366, 480, 594)):
        x = 2118
        for k in range(5):
            h = 62 + (k * 7 + shelf * 5) % 26
            it.append(rect(x, y - h, 24, h, cols[(k + shelf) % len(cols)], rx=3))
            x += 30
    it += [rect(2190, 226, 12, 26, "#8C7AA8"), circle(2196, 196, 40, "#4DABF7"),
           path("M2172 178 Q2190 164 2206 182 Q2200 204 2178 202 Z", "#69DB7C"),
           path("M2202 210 Q2222 206 2230 192 Q2234 218 2212 228 Z", "#69DB7C"),
           ellipse(2196, 196, 46, 46, "none", extra=' stroke="#C9A66B" stroke-width="6" stroke-dasharray="70 220"')]
    it += [ellipse(1895, 820, 105, 16, "#7A4A22", 0.2), rect(1800, 640, 190, 34, WOOD_D, rx=8), rect(1806, 636, 178, 24, WOOD, rx=8),
           rect(1812, 672, 110, 140, "#C98A50", rx=6), rect(1826, 690, 82, 46, WOOD_L, 0.6, rx=6), rect(1826, 748, 82, 46, WOOD_L, 0.6, rx=6),
           circle(1867, 713, 6, WOOD_D), circle(1867, 771, 6, WOOD_D), rect(1962, 672, 16, 140, WOOD_D)]
    it.append(emoji("1f34e", 1830, 612, 56))
    it += books(1880, 636, ("#2EC4B6", "#FF8A5C", "#B69CFF"))
    px = 2186
    it += [path("M%d 830 L%d 830 L%d 760 L%d 760 Z" % (px - 35, px + 35, px + 25, px - 25), "#FF8A5C"), rect(px - 35, 750, 70, 16, "#FF6F3C", rx=6)]
    for a in (-40, -20, 0, 20, 40):
        it.append(ellipse(px + a * 0.5, 700, 14, 50, "#5DBB63" if a % 40 else "#4AA352", extra=' transform="rotate(%d %d 760)"' % (a, px)))
    # a rug in the aisle
    it += [ellipse(1250, 930, 420, 60, "#FFD966"), ellipse(1250, 930, 360, 46, "#FF9FC3"), ellipse(1250, 930, 300, 32, "#7ED6C6")]
    return svg(2400, 1000, "Classroom, scene 36: the door on the far left, the window, a clock and a pinboard, the blackboard "
               "(its green x -1.28..5.48, y -0.23..4.13 world) with chalk on the tray, a middle row of desks (the child's "
               "at x -3.6), the teacher's corner on the right: book case with a globe, desk with an apple. 24 x 10 units.",
               it, defs)


def front_desks():
    """The desks nearest the viewer, drawn in front of the seated child: 24 x 3 units, top edge at
    local y +1.4 (world -2.1 when placed at y -3.5)."""
    it = []
    # within world |x| 7.8: every screen shows both desks whole
    for x0, w in ((420, 630), (1350, 630)):
        it += [rect(x0 + 10, 20, w - 20, 40, WOOD_D, rx=10), rect(x0, 10, w, 36, WOOD, rx=12), rect(x0 + 16, 16, w - 32, 8, WOOD_L, rx=4),
               rect(x0 + 14, 46, w - 28, 260, "#C98A50"), rect(x0 + 40, 70, w - 80, 30, WOOD_D, 0.35, rx=8)]
    # what lies on them: a pencil case, a notebook, crayons; an apple
    it += [rect(520, -16, 170, 40, "#4DABF7", rx=18), rect(520, -16, 170, 12, "#74C0FC", rx=6), circle(672, 4, 8, "#FFD43B"),
           rect(760, -10, 190, 30, "#FFFFFF", rx=4), rect(760, -10, 190, 8, "#FF9FC3", rx=4), stroke("M780 8 L930 8", "#C0C8E0", 2)]
    for k, c in enumerate(("#E8413C", "#FFB020", "#4DB84A", "#2F7FE0", "#B69CFF")):
        it.append(g([rect(0, 0, 110, 12, c, rx=6), poly([(110, 0), (128, 6), (110, 12)], c)], "translate(%d %d) rotate(%d)" % (1480 + k * 26, -4 - k * 3, -8 + k * 3)))
    it.append(emoji("1f34e", 1900, -10, 60))
    return svg(2400, 300, "Front desks for the classroom: two pupils' desks nearest the viewer with a pencil case, a notebook, "
               "crayons and an apple on them; the aisle between shows the floor. 24 x 3 units; the desk tops' edge at "
               "local y +1.4 from the centre (world -2.1 when the sprite sits at y -3.5).", [g(it, "translate(0 40)")])


def chair():
    return svg(170, 140, "The child's chair back, seen from behind, 1.7 x 1.4 units: sits over the seated child's hips.",
               chair_back(85, 6, w=160, h=110, col="#FFB020", dark="#E8900C"))


# --- the board's pieces (UI reference px) ------------------------------------------------------------
CHALK = "#F4F7F0"


def chalk_frame():
    it = dashed_round_rect(14, 14, 716, 466, 28, CHALK, 7, "26 14", 0.8)
    return svg(730, 480, "Board page frame: a dashed chalk rounded rectangle, 730x480 UI px.", it)


def doodle(kind):
    if kind == "star":
        items = [chalk_star(50, 52, 40, "#FFF3B0")]
    elif kind == "sun":
        import math
        items = [circle(50, 50, 18, "none", extra=' stroke="#FFE066" stroke-width="6"')]
        for k in range(8):
            a = math.radians(k * 45)
            items.append(stroke("M%.1f %.1f L%.1f %.1f" % (50 + 28 * math.cos(a), 50 + 28 * math.sin(a), 50 + 42 * math.cos(a), 50 + 42 * math.sin(a)), "#FFE066", 6))
    elif kind == "heart":
        items = [path(heart_d(50, 52, 34), "none", extra=' stroke="#FFC9DE" stroke-width="6" stroke-linejoin="round"')]
    else:  # swirl
        items = [stroke("M20 60 Q30 20 55 30 Q80 42 62 62 Q48 76 40 58 Q36 44 52 44", "#C8F0FF", 6)]
    return svg(100, 100, "Chalk doodle (%s) for the board, 100x100 UI px." % kind, items)


def arrow_button(direction):
    pts = [(62, 40), (92, 70), (62, 100)] if direction > 0 else [(78, 40), (48, 70), (78, 100)]
    d = "M%d %d L%d %d L%d %d" % (pts[0] + pts[1] + pts[2])
    items = [circle(70, 76, 62, "#1F2A3A", 0.2), circle(70, 70, 62, "#FFFFFF"), circle(70, 70, 52, "#FFB020"),
             path("M18 70 A52 52 0 0 0 122 70 A52 44 0 0 1 18 70 Z", "#E8900C"),
             path(d, "none", extra=' stroke="#FFFFFF" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"')]
    return svg(140, 140, "Board arrow, %s: round amber button with a white chevron, 140x140 UI px." % ("next" if direction > 0 else "back"), items)


def page_card(note, items):
    """A game's page on the board: a cream card with a picture, 420x310 UI px."""
    base = [rect(10, 16, 400, 290, "#1F2A3A", 0.18, rx=30), rect(6, 6, 408, 290, "#FFFFFF", rx=30),
            rect(18, 18, 384, 266, "#FFF7E6", rx=22)]
    return svg(420, 310, "Board page: " + note + ", 420x310 UI px.", base + items)


def pages():
    out = {}
    # 1 outlines: two objects beside their shapes
    out["page_outlines"] = page_card("outline matching: a star and an apple with their chalk shapes", [
        rect(36, 40, 160, 222, "#35785A", rx=16),
        '<g transform="translate(64 46) scale(2.9)">%s</g>' % _sil("2b50", "#CFE8D6"),
        '<g transform="translate(64 154) scale(2.9)">%s</g>' % _sil("1f34e", "#CFE8D6"),
        emoji("2b50", 300, 100, 110, -12), emoji("1f34e", 300, 216, 100, 10),
        stroke("M236 100 L206 100 M214 88 L204 100 L214 112", "#FF8A1F", 8)])
    # 2 counting: three chicks and a box with 3
    out["page_counting"] = page_card("counting: three chicks and the number three", [
        emoji("1f425", 80, 100, 90), emoji("1f425", 170, 90, 90), emoji("1f425", 125, 190, 90),
        rect(262, 90, 120, 120, "#2D3A8C", 0.15, rx=22), rect(258, 84, 120, 120, "#FFFFFF", rx=22),
        rect(266, 92, 104, 104, "#FFD43B", rx=16), _glyph_at("3", 318, 144, 0.9)])
    # 3 sums: apples + apple = ?
    out["page_sums"] = page_card("adding: two apples plus one apple is a question", [
        emoji("1f34e", 70, 110, 70), emoji("1f34e", 130, 110, 70), _glyph_at("plus", 190, 112, 0.7),
        emoji("1f34e", 250, 110, 70), _glyph_at("equals", 310, 112, 0.7), _glyph_at("question", 364, 112, 0.75),
        _glyph_at("2", 100, 224, 0.8), _glyph_at("plus", 190, 224, 0.6), _glyph_at("1", 250, 224, 0.8)])
    # 4 colours: fruit on coloured cards
    out["page_colours"] = page_card("sorting by colour: fruit above red, yellow and green cards", [
        rect(48, 176, 100, 100, "#E8413C", rx=18), rect(160, 176, 100, 100, "#FFD43B", rx=18), rect(272, 176, 100, 100, "#4DB84A", rx=18),
        emoji("1f353", 98, 90, 80, -8), emoji("1f34c", 210, 84, 84, 6), emoji("1f350", 322, 90, 80, -4),
        stroke("M98 130 L98 164", "#FF8A1F", 6), stroke("M210 130 L210 164", "#FF8A1F", 6), stroke("M322 130 L322 164", "#FF8A1F", 6)])
    # 5 fruit catching: a basket under falling fruit
    out["page_fruit"] = page_card("fruit catching: fruit falling into a basket", [
        emoji("1f34a", 110, 70, 64, -10), emoji("1f352", 210, 110, 60, 8), emoji("1f34e", 300, 64, 64, 14),
        stroke("M110 110 L110 130 M300 104 L300 124", "#A0AEC0", 5), emoji("1f9fa", 210, 214, 150)])
    # 6 connect the dots: a dotted star with a line half drawn
    import math
    pts = []
    for k in range(10):
        r = 104 if k % 2 == 0 else 50
        a = math.radians(-90 + k * 36)
        pts.append((210 + r * math.cos(a), 160 + r * math.sin(a)))
    whole = "M" + " L".join("%.1f %.1f" % p for p in pts) + " Z"
    line = "M" + " L".join("%.1f %.1f" % p for p in pts[:6])
    dots = [circle(x, y, 11, "#2D3A8C") for x, y in pts] + [circle(x, y, 5, "#FFFFFF") for x, y in pts]
    out["page_dots"] = page_card("connect the dots: a star of dots, half joined", [
        path(whole, "#FFE066", 0.35), stroke(whole, "#C0C8E0", 4, extra=' stroke-dasharray="6 10"'),
        stroke(line, "#FF8A1F", 8)] + dots)
    return out


def _sil(code, colour):
    from common import silhouette
    return silhouette(code, colour)


def _glyph_at(name, cx, cy, s):
    import glyphs
    marks = glyphs.STROKES[name]
    inner = "".join(glyphs._mark(m, glyphs.RIM, 27) for m in marks) + "".join(glyphs._mark(m, glyphs.INK, 15) for m in marks)
    return '<g transform="translate(%.1f %.1f) scale(%.3f) translate(-35 -50)">%s</g>' % (cx, cy, s, inner)


def write_all(write):
    write("classroom/background.svg", background())
    write("classroom/front_desks.svg", front_desks())
    write("classroom/chair_back.svg", chair())
    write("classroom/board/frame.svg", chalk_frame())
    for kind in ("star", "sun", "heart", "swirl"):
        write("classroom/board/doodle_%s.svg" % kind, doodle(kind))
    write("classroom/board/arrow_next.svg", arrow_button(1))
    write("classroom/board/arrow_back.svg", arrow_button(-1))
    for name, text in pages().items():
        write("classroom/board/%s.svg" % name, text)

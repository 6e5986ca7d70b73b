"""The library hub: the room, the book to tap, the blurred room behind the open book, the open
book and its three pages (one picture per game)."""
from common import (BOOK_COLOURS, OUTLINE, P, bookshelf, books_row, circle, ellipse, g, lgrad, n, path, poly, rect,
                    rgrad, sparkle, star, stroke, svg)


def armchair(x, y):
    """A cosy armchair whose seat front stands on the floor at y; x is its middle."""
    it = [ellipse(x, y + 6, 190, 22, "#000000", 0.12),
          rect(x - 150, y - 300, 300, 250, "#3FA98F", rx=70), rect(x - 118, y - 272, 236, 190, "#55C2A6", rx=54),
          rect(x - 190, y - 170, 90, 160, "#3FA98F", rx=40), rect(x + 100, y - 170, 90, 160, "#3FA98F", rx=40),
          rect(x - 120, y - 120, 240, 90, "#5FD0B2", rx=30), rect(x - 175, y - 30, 350, 34, "#2F8E76", rx=14),
          rect(x - 160, y - 4, 18, 12, "#7E4A26", rx=4), rect(x + 142, y - 4, 18, 12, "#7E4A26", rx=4)]
    # a cushion with a star and a book left open on the seat
    it += [g([rect(-60, -55, 120, 110, "#FFD966", rx=30), star(0, 0, 30, "#FF9F43")], "translate(%s %s) rotate(-12)" % (n(x - 40), n(y - 165))),
           path("M%s %s L%s %s L%s %s L%s %s Z" % (x + 20, y - 118, x + 80, y - 132, x + 140, y - 118, x + 80, y - 108), "#FFFFFF"),
           stroke("M%s %s L%s %s" % (x + 80, y - 132, x + 80, y - 108), "#C9B8E8", 3)]
    return it


def floor_lamp(x, y):
    return [ellipse(x, y, 50, 10, "#000000", 0.12), rect(x - 40, y - 12, 80, 14, "#6B5B95", rx=7),
            rect(x - 5, y - 420, 10, 410, "#6B5B95"),
            path("M%s %s L%s %s L%s %s L%s %s Z" % (x - 80, y - 400, x + 80, y - 400, x + 50, y - 500, x - 50, y - 500), "#FFB86B"),
            path("M%s %s L%s %s L%s %s L%s %s Z" % (x - 80, y - 400, x + 80, y - 400, x + 74, y - 388, x - 74, y - 388), "#F59E4C"),
            ellipse(x, y - 392, 66, 12, "#FFF3B0", 0.7)]


def reading_table(x, y):
    """A low round reading table; y is the floor under its legs, the top at y - 170."""
    return [ellipse(x, y + 4, 190, 18, "#000000", 0.14),
            rect(x - 150, y - 150, 20, 150, "#8C5A2E", rx=6), rect(x + 130, y - 150, 20, 150, "#8C5A2E", rx=6),
            rect(x - 20, y - 150, 40, 150, "#7E4A26", rx=6),
            ellipse(x, y - 160, 210, 34, "#C27C4A"), ellipse(x, y - 170, 210, 34, "#D8955E"),
            ellipse(x - 40, y - 178, 120, 14, "#FFFFFF", 0.18)]


def background():
    defs = [lgrad("wall", 0, 0, 0, 700, [(0, "#FDEBCB"), (1, "#F7D9A6")]),
            lgrad("wains", 0, 520, 0, 700, [(0, "#E9B97E"), (1, "#D9A366")]),
            lgrad("floor", 0, 700, 0, 1000, [(0, "#C98A52"), (1, "#A96D3B")]),
            lgrad("sky", 0, 130, 0, 430, [(0, "#7CC8F2"), (1, "#CBEBFF")]),
            rgrad("rugg", 1240, 880, 560, [(0, "#B69CFF"), (0.7, "#9E82F0"), (1, "#8A6BE0")])]
    it = [rect(0, 0, 2400, 700, "url(#wall)")]
    # soft dots on the wall
    for row, y in enumerate(range(40, 520, 90)):
        for x in range(40 + (60 if row % 2 else 0), 2400, 120):
            it.append(circle(x, y, 6, "#F2C98E", 0.6))
    it += [rect(0, 520, 2400, 180, "url(#wains)"), rect(0, 512, 2400, 16, "#FFF4E0"), rect(0, 690, 2400, 12, "#B87A44")]
    for x in range(30, 2400, 150):
        it.append(rect(x, 548, 110, 120, "#FFFFFF", 0.14, rx=10))
    it += [rect(0, 700, 2400, 300, "url(#floor)")]
    for x in range(-1200, 3700, 150):
        top = 1200 + (x - 1200) * 0.72
        it.append(stroke("M%s 700 L%s 1000" % (n(top), n(x)), "#9E6434", 3, 0.5))
    # Nothing stands across a screen's side: what every screen shows lies within px 400..2000
    # (world |x| 8), what wide screens add within px 117..311 and 2089..2283 (|x| 8.9 to 10.8);
    # the top left stays clear of the grown-ups' home button.
    # shelves along the back wall: a narrow one at each end for wide screens, a big one on the
    # left behind the child, a low one in the middle under the window
    it += bookshelf(130, 290, 170, 420, 4, 1)
    it += bookshelf(410, 250, 380, 460, 3, 2)
    it += bookshelf(2100, 290, 170, 420, 4, 3)
    # the window with a bench of books below it
    wx, wy, ww, wh = 960, 120, 520, 300
    it += [rect(wx - 22, wy - 22, ww + 44, wh + 44, "#FFFFFF", rx=30), rect(wx, wy, ww, wh, "url(#sky)", rx=16),
           circle(wx + 390, wy + 80, 40, "#FFE066"), ellipse(wx + 150, wy + 110, 70, 24, "#FFFFFF"),
           circle(wx + 120, wy + 96, 28, "#FFFFFF"), circle(wx + 170, wy + 90, 34, "#FFFFFF"),
           path("M%s %s Q%s %s %s %s L%s %s Z" % (wx, wy + wh, wx + 180, wy + 200, wx + 330, wy + 240, wx + ww, wy + wh), "#8ED081"),
           path("M%s %s Q%s %s %s %s L%s %s Z" % (wx + 200, wy + wh, wx + 400, wy + 210, wx + ww, wy + 230, wx + ww, wy + wh), "#6BBF5E"),
           rect(wx + ww / 2 - 8, wy, 16, wh, "#FFFFFF"), rect(wx, wy + wh / 2 - 8, ww, 16, "#FFFFFF"),
           rect(wx - 50, wy + wh + 20, ww + 100, 26, "#FFFFFF", rx=12)]
    # a garland of paper books across the top
    it.append(stroke("M560 40 Q1200 120 1840 40", "#B39DDB", 4))
    for k in range(1, 14):
        t = k / 14
        x = 560 + 1280 * t
        y = (1 - t) ** 2 * 40 + 2 * (1 - t) * t * 120 + t * t * 40
        col = BOOK_COLOURS[k % len(BOOK_COLOURS)]
        it.append(g([rect(-18, 0, 36, 46, col, rx=4), rect(-14, 6, 28, 6, "#FFFFFF", 0.6)],
                    "translate(%s %s) rotate(%s)" % (n(x), n(y), (k % 3 - 1) * 8)))
    # a low shelf of picture books below the window, beside the reading table
    it += [rect(800, 560, 340, 150, "#A8683C", rx=10), rect(816, 576, 308, 118, "#7E4A26", rx=4)]
    it += books_row(826, 1116, 690, 100, 9, lean_every=5)
    # a globe on the low shelf
    it += g([circle(850, 486, 46, "#4AA3DF"), path("M814 470 Q842 444 878 474 Q860 506 822 498 Z", "#69C779"),
             path("M852 508 Q880 496 884 520 Q866 530 850 522 Z", "#69C779"),
             stroke("M850 430 A56 56 0 0 1 850 542", "#C27C4A", 6),
             path("M842 532 L858 532 L868 556 L832 556 Z", "#7E4A26"), rect(818, 552, 64, 10, "#6B4226", rx=5)], "translate(20 0)")
    # the rug, the reading table where the book stands, the reading corner
    it += [ellipse(1240, 888, 560, 92, "#000000", 0.12), ellipse(1240, 880, 560, 92, "url(#rugg)"),
           ellipse(1240, 880, 470, 72, "none", extra=' stroke="#FFFFFF" stroke-width="6" stroke-dasharray="20 16" opacity="0.7"')]
    tx, ty = P(0.8, -3.3)
    it += reading_table(tx, ty)
    it += armchair(1690, 840)
    it += floor_lamp(1918, 850)
    # a stack of books and a plant by the chair
    for k, col in enumerate(["#EF5B5B", "#FFB020", "#4AA3DF"]):
        it.append(rect(1520 + k * 6, 812 - k * 28, 120 - k * 12, 26, col, rx=5))
    px = 2185
    it += [path("M%d 760 L%d 760 L%d 850 L%d 850 Z" % (px - 40, px + 40, px + 26, px - 26), "#FF8A5C"), rect(px - 46, 748, 92, 18, "#FF6F3C", rx=6)]
    for a, l in ((-35, 110), (-10, 140), (15, 130), (40, 100)):
        import math
        r = math.radians(a - 90)
        ex, ey = px + math.cos(r) * l, 740 + math.sin(r) * l
        it.append(path("M%d 740 Q%s %s %s %s Q%s %s %d 740 Z" % (px, n((px + ex) / 2 - 20), n((740 + ey) / 2), n(ex), n(ey),
                                                               n((px + ex) / 2 + 20), n((740 + ey) / 2), px), "#5DBB63"))
    return svg(2400, 1000, "The library: shelves along the walls, a window with a bench of picture books, a reading "
               "table on a rug where the big book stands, and a reading corner with an armchair and a lamp. The "
               "child stands left of the table; nothing stands across the side of a 4:3, 16:9 or 21:9 screen.", it, defs)


def book_closed():
    """The storybook to tap: 260x220 px, 2.6 x 2.2 units, standing on the table, cover to the front."""
    defs = [lgrad("cover", 0, 20, 0, 200, [(0, "#9B6FE0"), (1, "#7A4FC8")])]
    it = [ellipse(130, 210, 120, 10, "#000000", 0.18),
          # the page block seen at the right and along the bottom
          path("M40 200 L220 200 L244 184 L244 28 L222 20 Z", "#FFF8EA"),
          stroke("M226 40 L226 188 M234 36 L234 186", "#E6D6B8", 3),
          rect(16, 14, 206, 188, "url(#cover)", rx=14), rect(16, 14, 28, 188, "#6A41B5", rx=10),
          rect(44, 14, 6, 188, "#5B3499"),
          rect(60, 36, 144, 144, "#FFF3D6", rx=18), rect(68, 44, 128, 128, "#FFE9B8", rx=14),
          star(132, 98, 46, "#FFC93C"), circle(118, 92, 5, OUTLINE), circle(146, 92, 5, OUTLINE),
          stroke("M120 110 Q132 120 144 110", OUTLINE, 4),
          circle(112, 104, 6, "#FF9FB3", 0.7), circle(152, 104, 6, "#FF9FB3", 0.7),
          sparkle(84, 58, 10, "#FFFFFF"), sparkle(182, 150, 8, "#FFFFFF"),
          # corner guards and the ribbon bookmark
          path("M222 14 L196 14 L222 40 Z", "#FFC93C"), path("M222 202 L196 202 L222 176 Z", "#FFC93C"),
          path("M170 200 L170 222 L178 214 L186 222 L186 200 Z", "#EF5B5B")]
    return svg(260, 230, "The big storybook on the reading table: a purple cover with a smiling star, its pages "
               "showing at the right, a red ribbon bookmark. Pivot at the centre.", it, defs)


def blur():
    """The room behind the open book, out of focus: 2600x1500 UI px, drawn opaque; the room's 1100 px
    in the middle and 200 more above and below, what a 4:3 screen shows."""
    defs = [lgrad("bwash", 0, 0, 0, 1100, [(0, "#FCE3BF"), (0.62, "#F4CF98"), (0.7, "#D9A062"), (1, "#B97A43")])]
    blobs = [(180, 380, 320, "#EF5B5B"), (520, 420, 300, "#4AA3DF"), (2200, 380, 330, "#69C779"), (2480, 460, 300, "#FFB020"),
             (1300, 260, 330, "#CBEBFF"), (1900, 820, 300, "#3FA98F"), (1300, 950, 520, "#9E82F0"), (860, 560, 260, "#FF8FB8"),
             (1680, 560, 260, "#A77BD8"), (300, 900, 260, "#C27C4A")]
    for k, (x, y, r, c) in enumerate(blobs):
        defs.append(rgrad("b%d" % k, x, y, r, [(0, c, 0.55), (0.6, c, 0.25), (1, c, 0)]))
    it = [rect(0, -200, 2600, 1500, "url(#bwash)")] + [circle(x, y, r, "url(#b%d)" % k) for k, (x, y, r, _) in enumerate(blobs)]
    it.append(rect(0, -200, 2600, 1500, "#FFF6E6", 0.25))
    return svg(2600, 1500, "The library out of focus, behind the open book: soft blobs of the shelves' colours on the "
               "warm wall and floor, over the screen.", [g(it, transform="translate(0 200)")], defs)


def book_open():
    """The open book of the pop-up: 1500x950 UI px; pages x 110..740 and 760..1390, y 80..860."""
    defs = [lgrad("pl", 110, 0, 750, 0, [(0, "#FFFDF6"), (0.85, "#FFF6E2"), (1, "#EADBB8")]),
            lgrad("pr", 750, 0, 1390, 0, [(0, "#EADBB8"), (0.15, "#FFF6E2"), (1, "#FFFDF6")])]
    it = [ellipse(750, 905, 700, 40, "#000000", 0.18),
          rect(40, 40, 1420, 860, "#7A4FC8", rx=40), rect(52, 52, 1396, 836, "#9B6FE0", rx=32),
          path("M80 70 Q420 40 750 90 L750 880 Q420 840 80 866 Z", "#F3E6C8"),
          path("M1420 70 Q1080 40 750 90 L750 880 Q1080 840 1420 866 Z", "#F3E6C8"),
          path("M100 80 Q420 52 750 100 L750 868 Q420 830 100 852 Z", "url(#pl)"),
          path("M1400 80 Q1080 52 750 100 L750 868 Q1080 830 1400 852 Z", "url(#pr)"),
          rect(742, 96, 16, 776, "#D9C49A", 0.6),
          path("M750 868 L730 900 L770 900 Z", "#EF5B5B"),
          star(150, 120, 18, "#FFC93C"), star(1350, 120, 18, "#FFC93C"), star(150, 810, 14, "#FF8FB8"),
          star(1350, 810, 14, "#4AA3DF")]
    return svg(1500, 950, "The storybook open: two cream pages on a purple cover. Each game's page picture is laid "
               "over the spread (1300x780 centred).", it, defs)


def _card(x, y, w, h, border, rot=0):
    return g([rect(-w / 2 + 6, -h / 2 + 10, w, h, "#000000", 0.12, rx=24), rect(-w / 2, -h / 2, w, h, border, rx=24),
              rect(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, "#FFFFFF", rx=16)],
             "translate(%s %s) rotate(%s)" % (n(x), n(y), n(rot)))


def page_colouring():
    """Colouring: a flower half painted on the left page, paint pots and a brush on the right."""
    it = []
    # the flower: petals around a centre, a stem and leaves, some filled, some still white
    cx, cy = 330, 330
    cols = ["#FF70A6", "#FFFFFF", "#FFD93D", "#FFFFFF", "#9B5DE5", "#FFFFFF"]
    import math
    for k in range(6):
        a = math.radians(k * 60)
        px, py = cx + math.cos(a) * 95, cy + math.sin(a) * 95
        it.append(ellipse(px, py, 70, 52, cols[k], extra=' transform="rotate(%s %s %s)" stroke="%s" stroke-width="8"'
                          % (k * 60, n(px), n(py), OUTLINE)))
    it += [circle(cx, cy, 58, "#FF9F1C", extra=' stroke="%s" stroke-width="8"' % OUTLINE),
           path("M330 400 Q310 540 340 700", "none", extra=' stroke="%s" stroke-width="14"' % OUTLINE),
           path("M330 400 Q310 540 340 700", "none", extra=' stroke="#2FBF71" stroke-width="6"'),
           path("M322 560 Q240 520 210 580 Q270 620 322 580 Z", "#FFFFFF", extra=' stroke="%s" stroke-width="8"' % OUTLINE),
           path("M334 620 Q420 570 450 630 Q390 670 334 640 Z", "#2FBF71", extra=' stroke="%s" stroke-width="8"' % OUTLINE)]
    # the right page: three paint pots and a brush with a wet tip
    for k, col in enumerate(["#FF4D4D", "#3A86FF", "#FFD93D"]):
        x = 860 + k * 170
        it += [ellipse(x, 600, 70, 18, "#000000", 0.12), rect(x - 62, 470, 124, 130, "#E8EEF5", rx=18),
               ellipse(x, 470, 62, 20, col), ellipse(x - 14, 466, 24, 6, "#FFFFFF", 0.5),
               path("M%s 470 Q%s 520 %s 540 Q%s 560 %s 530 L%s 470 Z" % (x + 30, x + 36, x + 28, x + 20, x + 14, x + 10), col)]
    it += [g([rect(-16, -190, 32, 260, "#C27C4A", rx=14), rect(-20, 60, 40, 40, "#B8C4D0", rx=6),
              path("M-20 100 Q-24 160 0 190 Q24 160 20 100 Z", "#FF70A6")], "translate(1030 300) rotate(30)"),
           sparkle(860, 200, 26, "#FFC93C"), sparkle(1220, 330, 20, "#FF8FB8")]
    return svg(1300, 780, "The colouring page's picture for the library book: a flower half painted, paint pots and "
               "a brush. Laid over the open book.", it)


def page_lines():
    """Line matching: cards on each page joined by two bright lines across the gutter."""
    it = []
    lefts, rights = [(330, 170), (330, 390), (330, 610)], [(970, 170), (970, 390), (970, 610)]
    for x, y in lefts + rights:
        it.append(_card(x, y, 190, 190, "#F2C98E"))
    it += [path("M430 170 C640 170 700 390 870 390", "none", extra=' stroke="#EF5B5B" stroke-width="22" stroke-linecap="round"'),
           path("M430 610 C640 610 700 170 870 170", "none", extra=' stroke="#4AA3DF" stroke-width="22" stroke-linecap="round"'),
           circle(430, 390, 14, "#A77BD8"), path("M430 390 L560 460", "none",
                                                  extra=' stroke="#A77BD8" stroke-width="22" stroke-linecap="round" stroke-dasharray="2 40"')]
    return svg(1300, 780, "The line game's picture for the library book: three cards on each page, two joined by red "
               "and blue lines, a third line on its way. The animals and what they like sit on the cards as their "
               "own images.", it)


def page_cards():
    """Picture cards: a big card in a burst of light on the left, a fan of cards on the right."""
    import math
    it = []
    for k in range(12):
        a = math.radians(k * 30)
        it.append(path("M330 390 L%s %s L%s %s Z" % (n(330 + math.cos(a - 0.12) * 300), n(390 + math.sin(a - 0.12) * 300),
                                                     n(330 + math.cos(a + 0.12) * 300), n(390 + math.sin(a + 0.12) * 300)),
                       "#FFE28A", 0.8))
    it.append(_card(330, 390, 300, 380, "#FFB020"))
    for k, (rot, col) in enumerate(((-16, "#4AA3DF"), (0, "#69C779"), (16, "#EF5B5B"))):
        it.append(_card(880 + k * 130, 420 + abs(k - 1) * 30, 220, 290, col, rot))
    it += [sparkle(560, 150, 28, "#FFC93C"), sparkle(120, 640, 22, "#FF8FB8"), sparkle(1180, 170, 24, "#4AA3DF")]
    return svg(1300, 780, "The picture cards' picture for the library book: a card in a burst of light, a fan of three "
               "more. The animals sit on the cards as their own images.", it)


def write_all(write):
    write("library/hub_background.svg", background())
    write("library/book_closed.svg", book_closed())
    write("library/blur.svg", blur())
    write("library/book_open.svg", book_open())
    write("library/page_colouring.svg", page_colouring())
    write("library/page_lines.svg", page_lines())
    write("library/page_cards.svg", page_cards())

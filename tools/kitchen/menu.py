"""The menu book (a picture book: nothing to read), its dish cards, the start card of a chosen
dish, and the finished dishes served at the table. Twemoji pictures are inlined from the npm
package (graphics CC-BY 4.0, Twitter, Inc. and other contributors)."""
import os
import re

from kit import circle, ellipse, g, lgrad, path, poly, rect, star, stroke

import cookware
import food

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TWEMOJI = os.path.join(ROOT, "third_party", "node_modules", "@twemoji", "svg")


def twemoji(cp, x, y, size):
    """The twemoji picture `cp` (36 x 36 design units) drawn at (x, y) `size` px across."""
    with open(os.path.join(TWEMOJI, cp + ".svg"), encoding="utf-8") as f:
        t = f.read()
    body = t[t.index(">", t.index("<svg")) + 1:t.rindex("</svg>")]
    return g([body], transform="translate(%.1f %.1f) scale(%.4f)" % (x, y, size / 36.0))


def placed(piece, x, y, w=None):
    """Another piece's drawing (w, h, note, items, defs) placed at (x, y), scaled to width w."""
    pw, ph, _, items, defs = piece
    s = (w or pw) / pw
    return g(items, transform="translate(%.1f %.1f) scale(%.4f)" % (x, y, s)), defs


# --- the book -----------------------------------------------------------------------------------
def menu_book():
    defs = [lgrad("page", 0, 0, 0, 880, [(0, "#FFFDF6"), (1, "#FFF1D6")])]
    it = [rect(20, 40, 1460, 830, "#8C4A2F", rx=48), rect(30, 30, 1440, 820, "#C0643F", rx=44),
          path("M70 70 Q400 40 745 80 L745 800 Q400 770 70 800 Z", "url(#page)"),
          path("M755 80 Q1100 40 1430 70 L1430 800 Q1100 770 755 800 Z", "url(#page)"),
          rect(742, 70, 16, 736, "#E0B48C"),
          path("M1180 20 L1240 20 L1240 130 L1210 104 L1180 130 Z", "#E8463A")]
    # a chef's hat and little stars on the pages, no words
    for x, y in [(120, 120), (690, 760), (820, 120), (1380, 760), (410, 780), (1090, 780)]:
        it.append(star(x, y, 16, "#FFD23F"))
    # a fork and a spoon at the foot of the pages
    it += [rect(380, 790, 8, 60, "#C9D2DC", rx=4), rect(372, 770, 24, 30, "#C9D2DC", rx=6),
           rect(1110, 790, 8, 60, "#C9D2DC", rx=4), ellipse(1114, 776, 14, 20, "#C9D2DC")]
    return 1500, 880, "The menu book, open: two warm pages with room for three dish cards each, a ribbon, a fork and a spoon. UI 1500 x 880.", \
        it, defs


def menu_card(colour):
    it = [rect(8, 14, 364, 280, "#1F2A3A", 0.15, rx=36), rect(4, 4, 364, 280, colour, rx=36),
          rect(20, 20, 332, 248, "#FFFFFF", rx=26)]
    return 372, 296, "A dish card of the menu book (the dish's picture sits on it); UI 372 x 296.", it, []


def start_card():
    it = [circle(210, 216, 196, "#1F2A3A", 0.18), circle(210, 206, 196, "#FFFFFF"), circle(210, 206, 178, "#FFE7C7"),
          circle(340, 336, 70, "#FFFFFF"), circle(340, 336, 58, "#5FC35A"),
          path("M316 306 L370 336 L316 366 Z", "#FFFFFF", extra=' stroke="#FFFFFF" stroke-width="10" stroke-linejoin="round"')]
    return 420, 420, "The start card of the chosen dish: its picture sits in the middle, a green go badge at the corner. UI 420.", it, []


# --- served at the table ------------------------------------------------------------------------
def served(kind):
    """The finished dish on a plate, about 2.6 x 1.8 units."""
    w, h = 260, 180
    pl, pdefs = placed(cookware.plate(), 0, 80, 260)
    it, defs = [pl], list(pdefs)
    if kind == "sandwich":
        y = 132
        for name in ("BottomBread", "Lettuce", "Tomato", "Egg", "Cheese", "TopBread"):
            lh = food.LAYERS[name]
            layer, d = placed(food.sandwich_layer(name), 45, y - lh * 0.65, 170)
            it.append(layer)
            defs += d
            y -= lh * 0.65 * 0.62
    elif kind == "omelet":
        for piece, yy in ((food.omelet_cooked(), 80), (food.mint_leaves(), 86), (food.hot_sauce_drizzle(), 86)):
            p, d = placed(piece, 35, yy, 190)
            it.append(p)
            defs += d
    elif kind == "fries":
        p, d = placed(food.potato_sticks(True), 30, 46, 170)
        e, d2 = placed(food.fried_egg(), 130, 104, 110)
        s, d3 = placed(food.specks("pepper"), 40, 70, 160)
        it += [p, s, e]
        defs += d + d2 + d3
    else:
        cp = {"donut": "1f369", "milkshake": "1f964", "noodles": "1f35c"}[kind]
        it.append(twemoji(cp, 70, 10 if kind != "milkshake" else -10, 120 if kind != "milkshake" else 140))
    return w, h, "The finished %s on its plate, served at the table; 2.6 x 1.8 units." % kind, it, defs

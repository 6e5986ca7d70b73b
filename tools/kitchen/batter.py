"""The donut's and the noodles' pieces: flour, butter and milk and what they make in the bowl, the
milk bottle, the cutting board, dough lumps and sheets, the rolling pin, the dough cutter, donuts
raw and fried, chocolate, candies and the chocolate bottle. Each function returns (width px,
height px, note, items, defs); 100 px is one world unit at the size the scenes draw them."""
import math
import random

from kit import circle, ellipse, g, lgrad, path, rect, stroke
from food import _blob

CANDY_COLOURS = {"pink": ("#FF7AA8", "#E0507F"), "yellow": ("#FFD93D", "#E8B80F"), "blue": ("#5DADE2", "#3A86C4"),
                 "green": ("#7ED957", "#4FB02F"), "purple": ("#B38BE8", "#8A5FCC")}


# --- what goes into the bowl ---------------------------------------------------------------------
def flour_heap():
    items = [path("M6 46 Q14 20 40 16 Q58 2 78 14 Q106 16 114 46 Z", "#ECE3D3"),
             path("M12 44 Q20 24 42 20 Q60 8 76 18 Q100 22 106 44 Z", "#FFFFFF"),
             ellipse(48, 22, 12, 4, "#FFFFFF", 0.9), circle(86, 34, 3, "#E2D7C4"), circle(30, 38, 2.5, "#E2D7C4")]
    return 120, 50, "A heap of flour, in its small bowl or poured into the big one; 1.2 x 0.5 units.", items, []


def butter_pats():
    items = []
    for k, (x, y, a) in enumerate([(26, 30, -8), (58, 24, 6), (88, 32, -4), (46, 38, 10), (74, 40, -12)]):
        items.append(g([rect(-14, -10, 28, 20, "#E8B92C", rx=4), rect(-14, -12, 28, 16, "#FFE37A", rx=4),
                        rect(-10, -10, 10, 4, "#FFF6C4", rx=2)], transform="translate(%d %d) rotate(%d)" % (x, y, a)))
    return 110, 50, "Cubes of butter in their bowl, or melting in the big one; 1.1 x 0.5 units.", items, []


def milk_pool():
    items = [ellipse(110, 32, 106, 26, "#E6EEF5"), ellipse(110, 30, 98, 21, "#FFFFFF"),
             ellipse(76, 24, 26, 6, "#FFFFFF", 0.9), ellipse(150, 36, 16, 4, "#DCE8F2")]
    return 220, 60, "Milk poured into the bowl, over what is already in; 2.2 x 0.6 units.", items, []


def batter():
    """The batter while it is beaten: the swirl leans one way so the mirrored frame turns it."""
    items = [ellipse(85, 28, 83, 25, "#E9C46A"), ellipse(85, 26, 76, 20, "#F6DC8C"),
             path("M24 26 Q44 8 72 20 Q96 30 118 16 Q136 8 150 22", "none",
                  extra=' stroke="#FFF1C2" stroke-width="7" stroke-linecap="round"'),
             path("M40 34 Q62 42 84 32", "none", extra=' stroke="#D9A948" stroke-width="4" stroke-linecap="round"'),
             circle(118, 30, 6, "#FFF1C2"), circle(52, 18, 4, "#FFF1C2")]
    return 170, 55, "The batter being beaten, its swirl leaning right (shown mirrored every other while); 1.7 x 0.55 units.", items, []


def milk_bottle():
    defs = [lgrad("mg", 0, 0, 80, 0, [(0, "#DDEAF4"), (0.45, "#FFFFFF"), (1, "#CFDDEA")])]
    items = [rect(27, 2, 26, 14, "#3A86C4", rx=5), rect(29, 14, 22, 18, "#EEF4FA"),
             path("M29 30 Q10 48 10 74 L10 154 Q10 166 22 166 L58 166 Q70 166 70 154 L70 74 Q70 48 51 30 Z", "url(#mg)"),
             path("M12 96 L68 96 L68 154 Q68 164 58 164 L22 164 Q12 164 12 154 Z", "#FFFFFF"),
             rect(16, 100, 48, 40, "#5DADE2", rx=9),
             path("M22 112 Q28 104 34 112 Q30 120 22 118 Z", "#FFFFFF"), path("M46 124 Q54 116 58 126 Q52 132 46 130 Z", "#FFFFFF"),
             circle(40, 120, 6, "#FFFFFF"), circle(38, 118, 1.6, "#2B2F38"),
             rect(16, 54, 6, 90, "#FFFFFF", 0.7, rx=3)]
    return 80, 170, "A glass bottle of milk with a blue cap and a cow-spotted label; 0.8 x 1.7 units.", items, defs


def drop(kind):
    col = {"milk": "#FFFFFF", "butter": "#FFE37A", "chocolate": "#6B3A1E", "batter": "#F6DC8C"}[kind]
    edge = ' stroke="#C9D6E2" stroke-width="1.5"' if kind == "milk" else ""
    items = [path("M12 2 Q22 14 20 20 A8 8 0 0 1 4 20 Q2 14 12 2 Z", col, extra=edge), ellipse(9, 16, 2, 3, "#FFFFFF", 0.6)]
    return 24, 28, "A drop of %s (pour particle)." % kind, items, []


def puff():
    items = [circle(12, 14, 9, "#FFFFFF", 0.9), circle(20, 10, 6, "#FFFFFF", 0.8), circle(6, 9, 5, "#F4EEE4", 0.9)]
    return 28, 24, "A little puff of flour (pour particle).", items, []


# --- the board, the dough and the pin -------------------------------------------------------------
def cutting_board():
    items = [rect(10, 26, 400, 170, "#A8703F", rx=30), rect(10, 14, 400, 170, "#D9A066", rx=30),
             rect(24, 28, 372, 142, "#E3B27A", rx=22)]
    rnd = random.Random(9)
    for _ in range(7):
        y = rnd.uniform(44, 156)
        x = rnd.uniform(40, 200)
        items.append(stroke("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x, y, x + 60, y - 6, x + rnd.uniform(100, 180), y + 2), "#C98E55", 3, 0.7))
    items += [circle(380, 48, 10, "#A8703F"), circle(380, 48, 5, "#7A4E27")]
    return 420, 200, "A big wooden cutting board seen from above and the front; 4.2 x 2.0 units.", items, []


def dough_lump(tint="#F4DDA6"):
    light = "#FFF0C8"
    items = [path(_blob(100, 56, 92, 38, 0.1, 61), "#D8B877"), path(_blob(100, 50, 88, 34, 0.1, 61), tint),
             ellipse(70, 38, 26, 8, light, 0.9), ellipse(130, 58, 12, 4, light, 0.7)]
    return 200, 100, "A lump of dough tipped onto the board, before rolling; 2.0 x 1.0 units.", items, []


def dough_sheet(tint="#F4DDA6", marks=False, strips=False):
    w, h = 340, 150
    items = [path(_blob(170, 80, 160, 62, 0.05, 71), "#D8B877"), path(_blob(170, 74, 156, 58, 0.05, 71), tint)]
    note = "The dough rolled out flat on the board; 3.4 x 1.5 units."
    if strips:
        items = []
        for k in range(11):
            x = 30 + k * 26
            top = 24 + 8 * math.sin(k * 1.3)
            items += [rect(x - 10, top + 4, 20, 112 - (top - 24), "#D8B877", rx=8),
                      rect(x - 10, top, 20, 108 - (top - 24), tint, rx=8),
                      rect(x - 6, top + 8, 5, 60, "#FFF0C8", 0.7, rx=2)]
        note = "The rolled dough cut into noodle strips; 3.4 x 1.5 units."
    else:
        items += [ellipse(110, 50, 60, 12, "#FFF0C8", 0.8), ellipse(240, 96, 30, 7, "#FFF0C8", 0.6)]
        if marks:
            for k in range(1, 11):
                x = 30 + k * 26 - 13
                items.append(stroke("M%d 26 L%d 130" % (x, x), "#C9A25E", 4, 0.9))
            note = "The rolled dough with the knife's first lines across it; 3.4 x 1.5 units."
    return w, h, note, items, []


def rolling_pin():
    defs = [lgrad("pin", 0, 6, 0, 54, [(0, "#F2C99A"), (0.5, "#E0A86B"), (1, "#B9814A")])]
    items = [rect(2, 22, 54, 18, "#B9814A", rx=9), rect(244, 22, 54, 18, "#B9814A", rx=9),
             rect(6, 24, 46, 8, "#D9A066", rx=4), rect(248, 24, 46, 8, "#D9A066", rx=4),
             rect(50, 6, 200, 50, "url(#pin)", rx=22), rect(62, 14, 176, 8, "#FFE2BC", 0.7, rx=4)]
    return 300, 60, "A wooden rolling pin lying across; 3.0 x 0.6 units.", items, defs


def dough_cutter():
    items = [rect(58, 6, 34, 64, "#E8463A", rx=14), rect(64, 12, 8, 48, "#FF8A7A", rx=4),
             rect(52, 62, 46, 16, "#9AA8B2", rx=6),
             ellipse(75, 112, 66, 34, "#7C8696"), ellipse(75, 106, 66, 34, "#C9D2DC"), ellipse(75, 106, 56, 26, "#5B6372"),
             ellipse(75, 106, 22, 10, "#C9D2DC"), ellipse(75, 108, 14, 6, "#7C8696"),
             stroke("M18 96 Q40 80 70 78", "#FFFFFF", 4, 0.7)]
    return 150, 150, "The donut cutter: a steel ring with a hole in the middle and a red knob; 1.5 x 1.5 units.", items, []


# --- donuts ---------------------------------------------------------------------------------------
def _oval(cx, cy, rx, ry):
    return "M%.1f %.1f A%.1f %.1f 0 1 0 %.1f %.1f A%.1f %.1f 0 1 0 %.1f %.1f Z " % (
        cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)


def ring(cx, cy, rx, ry, hx, hy, fill, op=None, hole_dy=0):
    """A ring with a real hole: what lies under a donut shows through it."""
    return path(_oval(cx, cy, rx, ry) + _oval(cx, cy + hole_dy, hx, hy), fill, op, extra=' fill-rule="evenodd"')


def donut(state, w=130, h=90):
    cx, cy, rx, ry = w / 2, h / 2, w / 2 - 6, h / 2 - 8
    if state == "cut":
        body, top, note = "#D8B877", "#F4DDA6", "A donut ring pressed out of the dough, raw"
    elif state == "raw":
        body, top, note = "#E2C483", "#F8E3B0", "A raw donut, pale dough"
    else:
        body, top, note = "#B7652A", "#E39A4C", "The donut fried golden brown (faded in over the raw one)"
    hx, hy = rx * 0.32, ry * 0.3
    items = [ring(cx, cy + ry * 0.14, rx, ry, hx, hy, body, hole_dy=-ry * 0.1),
             ring(cx, cy, rx * 0.95, ry * 0.9, hx * 1.08, hy * 1.08, top, hole_dy=ry * 0.04)]
    if state == "fried":
        items.append(ring(cx, cy - ry * 0.06, rx * 0.78, ry * 0.6, hx * 1.5, hy * 1.5, "#EDB066", 0.75))
    items.append(path("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (cx - rx * 0.7, cy - ry * 0.2, cx - rx * 0.4, cy - ry * 0.8, cx, cy - ry * 0.82),
                      "none", extra=' stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-opacity="0.45"'))
    return w, h, "%s; %.1f x %.1f units." % (note, w / 100, h / 100), items, []


def chocolate_glaze(w=200, h=140):
    cx, cy = w / 2, h / 2
    rnd = random.Random(5)
    k = 18
    pts = []
    for i in range(k):
        a = 2 * math.pi * i / k
        r = 1 + (0.09 if i % 3 == 0 else rnd.uniform(-0.03, 0.03))
        drip = 1.12 if math.sin(a) > 0.2 and i % 3 == 0 else 1
        pts.append((cx + (w / 2 - 14) * r * math.cos(a), cy - 6 + (h / 2 - 20) * r * drip * math.sin(a)))
    d = "M%.1f %.1f " % ((pts[-1][0] + pts[0][0]) / 2, (pts[-1][1] + pts[0][1]) / 2)
    for i in range(k):
        p, q = pts[i], pts[(i + 1) % k]
        d += "Q%.1f %.1f %.1f %.1f " % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    hx, hy = (w / 2 - 6) * 0.36, (h / 2 - 8) * 0.34
    items = [path(d + "Z " + _oval(cx, cy + 2, hx, hy), "#5A2E16", extra=' fill-rule="evenodd"'),
             ring(cx, cy - 6, w * 0.4, h * 0.3, hx * 1.05, hy * 1.05, "#7A4122", hole_dy=8),
             path("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (cx - w * 0.3, cy - h * 0.1, cx - w * 0.2, cy - h * 0.34, cx + w * 0.05, cy - h * 0.34),
                  "none", extra=' stroke="#B0714A" stroke-width="6" stroke-linecap="round" stroke-opacity="0.8"')]
    return w, h, "Chocolate poured over the donut, dripping down its sides (same box as the donut).", items, []


def sprinkles(w=200, h=140):
    rnd = random.Random(13)
    cx, cy = w / 2, h / 2
    items = []
    colours = [c[0] for c in CANDY_COLOURS.values()] + ["#FFFFFF"]
    n = 0
    while n < 34:
        x, y = rnd.uniform(14, w - 14), rnd.uniform(12, h - 16)
        e = ((x - cx) / (w / 2 - 18)) ** 2 + ((y - cy + 4) / (h / 2 - 22)) ** 2
        hole = ((x - cx) / (w * 0.2)) ** 2 + ((y - cy) / (h * 0.2)) ** 2
        if e > 1 or hole < 1:
            continue
        a = rnd.uniform(0, 180)
        col = rnd.choice(colours)
        items.append(g([rect(-7, -2.5, 14, 5, col, rx=2.5)], transform="translate(%.0f %.0f) rotate(%.0f)" % (x, y, a)))
        n += 1
    return w, h, "Candy sprinkles over the donut (same box as the donut).", items, []


def candy(colour):
    top, edge = CANDY_COLOURS[colour]
    items = [circle(12, 13, 10, edge), circle(12, 11, 9, top), ellipse(9, 8, 3, 2, "#FFFFFF", 0.8)]
    return 24, 24, "A round %s candy that falls on the donut; 0.24 units." % colour, items, []


def chocolate_bottle():
    defs = [lgrad("cb", 0, 0, 70, 0, [(0, "#4A2512"), (0.5, "#7A4122"), (1, "#3E1E0C")])]
    items = [path("M29 4 L41 4 L38 24 L32 24 Z", "#F5E6D3"), rect(22, 22, 26, 18, "#F5E6D3", rx=4),
             path("M24 40 Q6 52 6 76 L6 156 Q6 166 16 166 L54 166 Q64 166 64 156 L64 76 Q64 52 46 40 Z", "url(#cb)"),
             rect(12, 92, 46, 46, "#FFE9C9", rx=10),
             rect(22, 104, 26, 20, "#7A4122", rx=3), rect(22, 104, 26, 6, "#9C5A33", rx=3),
             stroke("M30 104 L30 124 M40 104 L40 124 M22 114 L48 114", "#5A2E16", 2),
             rect(12, 56, 7, 90, "#FFFFFF", 0.3, rx=3)]
    return 70, 170, "The chocolate sauce bottle, a bar of chocolate on its label, nozzle up; 0.7 x 1.7 units.", items, defs


def pieces():
    p = {
        "flour_heap.svg": flour_heap, "butter_pats.svg": butter_pats, "milk_pool.svg": milk_pool, "batter.svg": batter,
        "milk_bottle.svg": milk_bottle, "drop_flour.svg": puff,
        "cutting_board.svg": cutting_board, "dough_lump.svg": dough_lump, "dough_sheet.svg": dough_sheet,
        "dough_sheet_marked.svg": lambda: dough_sheet(marks=True), "noodle_strips.svg": lambda: dough_sheet(strips=True),
        "rolling_pin.svg": rolling_pin, "dough_cutter.svg": dough_cutter,
        "donut_cut.svg": lambda: donut("cut", 100, 70), "donut_raw.svg": lambda: donut("raw"), "donut_fried.svg": lambda: donut("fried"),
        "donut_big.svg": lambda: donut("fried", 200, 140), "chocolate_glaze.svg": chocolate_glaze, "sprinkles.svg": sprinkles,
        "chocolate_bottle.svg": chocolate_bottle,
    }
    for kind in ("milk", "butter", "chocolate", "batter"):
        p["drop_%s.svg" % kind] = (lambda k=kind: drop(k))
    for colour in CANDY_COLOURS:
        p["candy_%s.svg" % colour] = (lambda c=colour: candy(c))
    return p

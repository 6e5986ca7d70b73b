"""The milkshake's pieces: fruits whole, marked and cut, the blender (jar, base, switch, lid) and
what goes into it, the glass and the straw. Each function returns (width px, height px, note,
items, defs); 100 px is one world unit at the size the scenes draw them."""
import random

from kit import circle, ellipse, g, lgrad, path, rect, stroke


# --- fruits ---------------------------------------------------------------------------------------
def apple_whole():
    items = [path("M60 30 Q86 14 104 36 Q120 62 100 92 Q84 112 60 100 Q36 112 20 92 Q0 62 16 36 Q34 14 60 30 Z", "#E8372C"),
             path("M36 44 Q44 34 54 36", "none", extra=' stroke="#FF8A7A" stroke-width="8" stroke-linecap="round"'),
             rect(57, 10, 6, 24, "#7A4E27", rx=3), path("M63 22 Q78 6 92 14 Q80 28 63 22 Z", "#3E9A3A")]
    return 120, 115, "A red apple, about 1.2 units across.", items, []


def apple_cut():
    items = []
    for k, (x, y, a) in enumerate([(30, 70, -20), (60, 58, 0), (90, 70, 20), (46, 88, -40), (78, 90, 35)]):
        items.append(g([path("M-22 6 Q-20 -16 0 -18 Q20 -16 22 6 Z", "#E8372C"),
                        path("M-18 4 Q-16 -12 0 -13 Q16 -12 18 4 Z", "#FFF3D6"),
                        ellipse(-4, -4, 2, 3.5, "#7A4E27"), ellipse(5, -4, 2, 3.5, "#7A4E27")],
                       transform="translate(%d %d) rotate(%d)" % (x, y, a)))
    return 120, 115, "The apple cut into wedges (same box as the whole apple).", items, []


def banana_whole():
    items = [path("M12 44 Q28 98 96 88 Q112 84 110 70 Q60 80 34 40 Z", "#F2C230"),
             path("M18 44 Q34 86 96 80 Q104 78 104 72 Q60 76 34 42 Z", "#FFE066"),
             path("M8 38 L14 30 L22 36 L18 44 Z", "#7A5A2A"), circle(110, 72, 4, "#7A5A2A"),
             path("M40 56 Q60 72 90 74", "none", extra=' stroke="#FFF3B0" stroke-width="5" stroke-linecap="round"')]
    return 120, 115, "A banana lying on its side, about 1.2 units long.", items, []


def banana_cut():
    items = [path("M8 38 L14 30 L24 38 Q30 56 20 54 Z", "#F2C230")]
    for x, y in [(34, 60), (56, 68), (80, 64), (98, 52), (46, 84), (72, 86)]:
        items += [ellipse(x, y + 2, 12, 10, "#E8D9A8"), ellipse(x, y, 12, 10, "#FFF6D8"), circle(x, y, 3, "#E8D9A8")]
    return 120, 115, "The banana cut into round slices (same box as the whole banana).", items, []


def strawberry_whole():
    items = [path("M60 104 Q18 78 20 46 Q24 26 60 30 Q96 26 100 46 Q102 78 60 104 Z", "#E8372C"),
             path("M38 28 L48 16 L56 28 L64 12 L70 28 L82 18 L84 32 Q60 40 36 32 Z", "#3E9A3A")]
    rnd = random.Random(8)
    for _ in range(14):
        x, y = rnd.uniform(32, 88), rnd.uniform(44, 88)
        if abs(x - 60) < 40 - (y - 44) * 0.6:
            items.append(ellipse(x, y, 2, 3, "#FFE066"))
    items.append(path("M34 50 Q38 40 48 40", "none", extra=' stroke="#FF8A7A" stroke-width="6" stroke-linecap="round"'))
    return 120, 115, "A strawberry, about 1.2 units tall.", items, []


def strawberry_cut():
    items = []
    for x, y, a in [(32, 66, -15), (62, 58, 5), (92, 68, 20), (50, 90, -30), (80, 92, 30)]:
        items.append(g([path("M0 20 Q-20 6 -18 -8 Q-14 -18 0 -16 Q14 -18 18 -8 Q20 6 0 20 Z", "#E8372C"),
                        path("M0 15 Q-13 4 -12 -6 Q-9 -12 0 -11 Q9 -12 12 -6 Q13 4 0 15 Z", "#FF9AA8"),
                        path("M0 10 Q-5 2 -4 -6 L4 -6 Q5 2 0 10 Z", "#FFE0E6")],
                       transform="translate(%d %d) rotate(%d)" % (x, y, a)))
    return 120, 115, "The strawberry cut into halves (same box as the whole strawberry).", items, []


FRUITS = {"apple": (apple_whole, apple_cut), "banana": (banana_whole, banana_cut), "strawberry": (strawberry_whole, strawberry_cut)}


def knife_marks(kind):
    w, h, note, items, defs = FRUITS[kind][0]()
    lines = [stroke("M%d 14 L%d 104" % (x, x - 8), "#FFFFFF", 5, 0.9) for x in (40, 62, 84)]
    return w, h, "The %s with knife cuts across it (halfway through cutting)." % kind, items + lines, defs


def apple_pieces():
    items = []
    rnd = random.Random(21)
    for _ in range(9):
        x, y, a = rnd.uniform(16, 104), rnd.uniform(18, 44), rnd.uniform(-40, 40)
        items.append(g([path("M-12 4 Q-11 -9 0 -10 Q11 -9 12 4 Z", "#E8372C"), path("M-9 3 Q-8 -6 0 -7 Q8 -6 9 3 Z", "#FFF3D6")],
                       transform="translate(%.0f %.0f) rotate(%.0f)" % (x, y, a)))
    return 120, 60, "Cut apple pieces on their plate, or in the blender; 1.2 x 0.6 units.", items, []


def apple_bit():
    items = [path("M2 18 Q3 4 14 3 Q25 4 26 18 Z", "#E8372C"), path("M5 17 Q6 7 14 6 Q22 7 23 17 Z", "#FFF3D6")]
    return 28, 22, "A falling piece of apple (pour particle).", items, []


# --- ice --------------------------------------------------------------------------------------------
def ice_cube(size=40):
    s = size
    items = [rect(2, 4, s - 4, s - 6, "#9FD8F2", 0.9, rx=7), rect(2, 2, s - 6, s - 8, "#D6F1FF", 0.95, rx=7),
             rect(8, 7, s * 0.3, s * 0.18, "#FFFFFF", 0.9, rx=3), stroke("M%d %d L%d %d" % (s - 10, 10, s - 10, s - 12), "#FFFFFF", 3, 0.6)]
    return s, s, "An ice cube; %.1f units." % (s / 100), items, []


def ice_heap():
    items = []
    for x, y, a in [(24, 30, -12), (52, 22, 8), (82, 30, -6), (38, 40, 14), (70, 40, -16), (98, 38, 10)]:
        items.append(g([rect(-15, -13, 30, 26, "#9FD8F2", 0.95, rx=6), rect(-15, -15, 28, 24, "#D6F1FF", rx=6),
                        rect(-10, -11, 10, 5, "#FFFFFF", 0.9, rx=2)], transform="translate(%d %d) rotate(%d)" % (x, y, a)))
    return 120, 55, "Ice cubes heaped in their bowl; 1.2 x 0.55 units.", items, []


# --- the blender --------------------------------------------------------------------------------------
JAR = "M18 10 L162 10 L150 232 Q148 246 134 246 L46 246 Q32 246 30 232 Z"


def jar(half):
    if half == "back":
        items = [path(JAR, "#E3F4FC", 0.75), ellipse(90, 12, 72, 8, "#C7E6F5")]
        return 180, 250, "The blender's glass jar, its back: what it holds draws over this. 1.8 x 2.5 units.", items, []
    items = [path(JAR, "none", extra=' stroke="#8FC7E0" stroke-width="6" stroke-linejoin="round"'),
             path("M162 40 Q200 44 196 100 Q192 150 156 156", "none", extra=' stroke="#8FC7E0" stroke-width="12" stroke-linecap="round"'),
             stroke("M36 40 L46 210", "#FFFFFF", 9, 0.6), stroke("M58 40 L62 90", "#FFFFFF", 5, 0.45)]
    for k, y in enumerate((80, 120, 160, 200)):
        items.append(stroke("M130 %d L146 %d" % (y, y), "#8FC7E0", 4, 0.9))
    return 180, 250, "The blender's glass jar, its front: outline, handle, marks and shine over what it holds.", items, []


def jar_liquid(kind):
    top, body = {"milk": ("#FFFFFF", "#F2F7FB"), "mixing": ("#FFD6E0", "#F8C2D0"), "done": ("#FFB3C7", "#FF94B0")}[kind]
    items = [path("M22 20 L158 20 L148 206 Q146 218 134 218 L46 218 Q34 218 32 206 Z", body), ellipse(90, 20, 68, 10, top)]
    if kind == "mixing":
        rnd = random.Random(3)
        items += [stroke("M40 70 Q90 40 140 80 Q100 120 50 110", "#FFFFFF", 8, 0.8),
                  stroke("M48 160 Q90 130 132 170", "#FFFFFF", 6, 0.7)]
        for _ in range(10):
            x, y = rnd.uniform(44, 136), rnd.uniform(50, 200)
            items.append(ellipse(x, y, 6, 4, "#E8372C" if rnd.random() < 0.5 else "#FFF3D6", 0.85))
    elif kind == "done":
        items += [ellipse(90, 22, 60, 7, "#FFE0E8"), stroke("M44 60 Q50 130 58 200", "#FFD0DC", 8, 0.7)]
    else:
        items += [stroke("M44 60 Q50 130 58 200", "#FFFFFF", 8, 0.8)]
    note = {"milk": "Milk in the blender's jar", "mixing": "The milk, fruit and ice whirling as the blender runs",
            "done": "The smooth pink milkshake in the jar"}[kind]
    return 180, 230, note + "; 1.8 x 2.3 units, drawn inside the jar.", items, []


def blender_base():
    defs = [lgrad("bb", 0, 0, 0, 130, [(0, "#FF8A7A"), (1, "#D9443A")])]
    items = [path("M30 30 L190 30 L210 118 Q212 128 200 128 L20 128 Q8 128 10 118 Z", "url(#bb)"),
             rect(24, 18, 172, 22, "#B8C2CC", rx=8), rect(40, 22, 140, 6, "#E6ECF1", rx=3),
             rect(54, 56, 112, 54, "#2B2F38", rx=14), rect(60, 60, 100, 14, "#4A5160", rx=7),
             circle(176, 100, 6, "#7ED957"), stroke("M28 108 L44 48", "#FFFFFF", 6, 0.3)]
    return 220, 130, "The blender's motor base, with the panel its switch sits on; 2.2 x 1.3 units.", items, defs


def blender_switch():
    items = [rect(6, 26, 68, 40, "#1E2128", rx=12), rect(10, 28, 60, 34, "#3A3F4A", rx=10),
             g([rect(-10, -30, 20, 40, "#F5F5F5", rx=8), rect(-10, -30, 20, 12, "#E8463A", rx=6)], transform="translate(40 44) rotate(-28)"),
             circle(18, 46, 4, "#9AA8B2")]
    return 80, 70, "The blender's switch, its lever tipped left (off); mirrored it is tipped right (on). 0.8 x 0.7 units.", items, []


def blender_lid():
    items = [rect(14, 20, 152, 26, "#4A5160", rx=10), rect(6, 14, 168, 16, "#5B6372", rx=8), rect(70, 2, 40, 16, "#2B2F38", rx=6),
             rect(16, 18, 60, 5, "#9AA8B2", 0.8, rx=2)]
    return 180, 50, "The blender's lid, dark with a little knob; 1.8 x 0.5 units.", items, []


# --- the glass and the straw -----------------------------------------------------------------------
def milkshake_glass():
    defs = [lgrad("shake", 0, 60, 0, 240, [(0, "#FFB3C7"), (1, "#FF8AA8")])]
    items = [ellipse(80, 244, 56, 10, "#1F2A3A", 0.15),
             path("M18 60 L142 60 L124 232 Q122 244 108 244 L52 244 Q38 244 36 232 Z", "#E3F4FC", 0.85),
             path("M24 70 L136 70 L120 226 Q118 236 106 236 L54 236 Q42 236 40 226 Z", "url(#shake)"),
             path("M18 62 Q20 26 52 34 Q62 8 92 18 Q120 10 128 36 Q150 40 142 62 Z", "#FFFFFF"),
             ellipse(60, 32, 14, 7, "#FFFFFF"), ellipse(100, 24, 12, 6, "#FFF6F8"),
             circle(96, 8, 12, "#E8372C"), ellipse(92, 4, 4, 3, "#FF8A7A"), stroke("M98 -2 Q104 -10 112 -12", "#3E9A3A", 3),
             stroke("M34 80 L48 220", "#FFFFFF", 8, 0.5), path("M18 60 L142 60", "none", extra=' stroke="#8FC7E0" stroke-width="4"')]
    return 160, 260, "A tall glass of pink milkshake with cream and a cherry on top; 1.6 x 2.6 units.", [
        g(items, transform="translate(0 10)")], defs


def straw():
    items = [path("M14 40 L26 40 L26 196 Q26 200 20 200 Q14 200 14 196 Z", "#FFFFFF"),
             path("M14 40 Q14 10 34 6 L40 6 L40 18 L34 18 Q26 20 26 40 Z", "#FFFFFF")]
    for y in range(50, 196, 24):
        items.append(path("M14 %d L26 %d L26 %d L14 %d Z" % (y, y - 8, y + 4, y + 12), "#FF6B8E"))
    items += [path("M15 22 Q18 12 30 8 L34 14 Q24 18 22 28 Z", "#FF6B8E"),
              path("M14 40 L26 40 L26 196 Q26 200 20 200 Q14 200 14 196 Z", "none", extra=' stroke="#E0507F" stroke-width="2"')]
    return 44, 204, "A pink-striped bendy straw, standing up; 0.44 x 2.04 units.", items, []


def pieces():
    p = {"apple_pieces.svg": apple_pieces, "bit_apple.svg": apple_bit, "ice_cube.svg": ice_cube, "ice_heap.svg": ice_heap,
         "drop_ice.svg": lambda: ice_cube(28),
         "blender_jar_back.svg": lambda: jar("back"), "blender_jar_front.svg": lambda: jar("front"),
         "jar_milk.svg": lambda: jar_liquid("milk"), "jar_mixing.svg": lambda: jar_liquid("mixing"),
         "jar_milkshake.svg": lambda: jar_liquid("done"),
         "blender_base.svg": blender_base, "blender_switch.svg": blender_switch, "blender_lid.svg": blender_lid,
         "milkshake_glass.svg": milkshake_glass, "straw.svg": straw}
    for kind, (whole, cut) in FRUITS.items():
        p["%s.svg" % kind] = whole
        p["%s_marked.svg" % kind] = (lambda k=kind: knife_marks(k))
        p["%s_cut.svg" % kind] = cut
    return p

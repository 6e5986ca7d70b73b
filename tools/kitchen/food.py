"""Food of the kitchen stages, in the flat twemoji family: bread and toast, eggs and what they
become, vegetables whole and cut, the sandwich's side-view layers, omelets, potatoes and chips.
Each function returns (width px, height px, note, items, defs); 100 px is one world unit at the
size the scenes draw them."""
import math
import random

from kit import circle, ellipse, g, lgrad, path, poly, rect, rgrad, stroke


def _blob(cx, cy, rx, ry, wobble, seed, k=14):
    """A closed, softly lumpy outline (potatoes, yolks, puddles)."""
    rnd = random.Random(seed)
    pts = []
    for i in range(k):
        a = 2 * math.pi * i / k
        r = 1 + rnd.uniform(-wobble, wobble)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    d = "M%.1f %.1f " % ((pts[-1][0] + pts[0][0]) / 2, (pts[-1][1] + pts[0][1]) / 2)
    for i in range(k):
        p, q = pts[i], pts[(i + 1) % k]
        d += "Q%.1f %.1f %.1f %.1f " % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return d + "Z"


# --- bread ------------------------------------------------------------------------------------
def _slice_path(x, y, w, h):
    """A bread slice seen from the front: a square with a domed, two-lobed top."""
    t = y + h * 0.3
    pts = [
        "M%.1f %.1f" % (x + w * 0.08, y + h),
        "L%.1f %.1f" % (x + w * 0.08, t),
        "Q%.1f %.1f %.1f %.1f" % (x - w * 0.04, y + h * 0.05, x + w * 0.3, y + h * 0.03),
        "Q%.1f %.1f %.1f %.1f" % (x + w * 0.5, y, x + w * 0.7, y + h * 0.03),
        "Q%.1f %.1f %.1f %.1f" % (x + w * 1.04, y + h * 0.05, x + w * 0.92, t),
        "L%.1f %.1f" % (x + w * 0.92, y + h),
        "Z",
    ]
    return " ".join(pts)


def bread_slice():
    w, h = 120, 130
    items = [path(_slice_path(4, 6, 112, 118), "#C8843C"),
             path(_slice_path(16, 18, 88, 98), "#FBE3B4")]
    rnd = random.Random(3)
    for _ in range(14):
        items.append(ellipse(rnd.uniform(30, 90), rnd.uniform(40, 105), rnd.uniform(2, 4), rnd.uniform(1.5, 3), "#E7C58A"))
    items.append(path("M30 40 Q40 30 55 32", "none", extra=' stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.6"'))
    return w, h, "A slice of bread, the crust golden and the crumb soft; about 1.2 x 1.3 units.", items, []


def bread_toasted():
    """Drawn over the slice and faded in as it toasts: the same outline, browned, with grill marks."""
    w, h = 120, 130
    items = [path(_slice_path(4, 6, 112, 118), "#8E4E1E"),
             path(_slice_path(16, 18, 88, 98), "#E0A25A")]
    for k in range(3):
        y = 48 + k * 24
        items.append(stroke("M26 %d L94 %d" % (y, y - 10), "#A9652B", 7))
    items.append(path("M30 40 Q40 30 55 32", "none", extra=' stroke="#FFE2B0" stroke-width="6" stroke-linecap="round" stroke-opacity="0.7"'))
    return w, h, "The toasted look of the bread slice (same outline), faded in as it toasts.", items, []


# --- eggs ---------------------------------------------------------------------------------------
def _egg(cx, cy, rx, ry):
    return "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        cx, cy - ry, cx + rx * 1.05, cy - ry, cx + rx * 1.1, cy + ry * 0.95, cx, cy + ry,
        cx - rx * 1.1, cy + ry * 0.95, cx - rx * 1.05, cy - ry, cx, cy - ry)


def egg_whole():
    defs = [lgrad("shell", 0, 0, 80, 100, [(0, "#FFF8EE"), (1, "#F1D9BC")])]
    items = [path(_egg(40, 52, 32, 44), "url(#shell)"), ellipse(28, 30, 8, 13, "#FFFFFF", 0.8)]
    return 80, 100, "An egg, about 0.55 x 0.7 units.", items, defs


def egg_cracked():
    defs = [lgrad("shell", 0, 0, 80, 100, [(0, "#FFF8EE"), (1, "#F1D9BC")])]
    items = [path(_egg(40, 52, 32, 44), "url(#shell)"), ellipse(28, 30, 8, 13, "#FFFFFF", 0.8),
             stroke("M10 52 L22 44 L30 56 L40 44 L50 56 L60 44 L70 54", "#8C6A4A", 4)]
    return 80, 100, "The egg with a crack across its middle (crack frame 1).", items, defs


def egg_open():
    """The two shell halves apart, the egg falling out between them (crack frame 2)."""
    defs = [lgrad("shell", 0, 0, 80, 100, [(0, "#FFF8EE"), (1, "#F1D9BC")])]
    top = "M6 34 C6 8 26 0 40 0 C54 0 74 8 74 34 L62 26 L52 36 L40 26 L28 36 L18 26 Z"
    items = [g([path(top, "url(#shell)")], transform="rotate(-18 40 20) translate(-8 -6)"),
             path("M30 48 Q40 40 50 48 Q56 62 40 70 Q24 62 30 48 Z", "#FFFFFF", 0.95),
             circle(40, 60, 9, "#FFB21E"),
             g([path("M6 66 L18 74 L28 64 L40 74 L52 64 L62 74 L74 66 C74 90 58 100 40 100 C22 100 6 90 6 66 Z",
                     "url(#shell)")], transform="rotate(10 40 80) translate(0 4)")]
    return 80, 100, "The egg broken open, shell halves apart (crack frame 2).", items, defs


def fried_egg(w=150, h=100, seed=5):
    items = [path(_blob(w / 2, h / 2 + 3, w * 0.46, h * 0.42, 0.12, seed), "#E9E2D6"),
             path(_blob(w / 2, h / 2, w * 0.46, h * 0.42, 0.12, seed), "#FFFFFF"),
             circle(w * 0.52, h * 0.47, h * 0.2, "#FFB21E"), circle(w * 0.52, h * 0.47, h * 0.16, "#FFC94A"),
             ellipse(w * 0.47, h * 0.41, h * 0.055, h * 0.035, "#FFFFFF", 0.8)]
    return w, h, "A fried egg seen from above, about 1.5 x 1.0 units.", items, []


def yolk_in_bowl():
    items = [path(_blob(50, 32, 44, 26, 0.12, 8), "#FFF7E6", 0.95), circle(52, 30, 16, "#FFB21E"),
             circle(52, 30, 12, "#FFC94A"), ellipse(47, 25, 4, 2.5, "#FFFFFF", 0.8)]
    return 100, 64, "A cracked egg lying in the mixing bowl, about 1.0 x 0.64 units.", items, []


# --- vegetables for cutting ----------------------------------------------------------------------
def tomato_whole():
    items = [ellipse(60, 66, 52, 46, "#E8372C"), ellipse(46, 56, 16, 12, "#FF7A6B", 0.7),
             path("M60 22 L48 14 L58 22 L44 24 L60 28 L52 36 L64 28 L76 34 L68 24 L80 20 L64 22 L66 10 Z", "#3E9A3A"),
             rect(57, 6, 6, 16, "#3E9A3A", rx=3)]
    return 120, 115, "A tomato, about 1.2 units across.", items, []


def tomato_sliced():
    items = []
    for k, (cx, cy) in enumerate([(34, 64), (62, 58), (90, 66)]):
        items += [ellipse(cx, cy + 3, 28, 24, "#B92A22"), ellipse(cx, cy, 28, 24, "#E8372C"),
                  ellipse(cx, cy, 21, 18, "#FF6B5C")]
        for a in range(0, 360, 72):
            r = math.radians(a + k * 20)
            items.append(ellipse(cx + 10 * math.cos(r), cy + 8 * math.sin(r), 4, 3, "#FFE3A8"))
    return 120, 115, "The tomato cut into three round slices (same box as the whole tomato).", items, []


def cucumber_whole():
    items = [path("M12 70 Q10 40 40 36 L96 30 Q118 32 114 56 Q112 78 88 80 L34 86 Q14 88 12 70 Z", "#2F8F3A"),
             path("M26 62 Q30 48 50 46 L92 42", "none", extra=' stroke="#63C46A" stroke-width="8" stroke-linecap="round"'),
             circle(40, 70, 3, "#1F6B29"), circle(64, 64, 3, "#1F6B29"), circle(86, 62, 3, "#1F6B29")]
    return 120, 115, "A cucumber lying on its side, about 1.2 units long.", items, []


def cucumber_sliced():
    items = []
    for cx, cy in [(28, 70), (56, 58), (84, 70), (100, 48), (44, 40)]:
        items += [circle(cx, cy + 2, 17, "#2F8F3A"), circle(cx, cy, 15, "#D4F2B8"), circle(cx, cy, 9, "#B6E08F")]
        for a in range(0, 360, 60):
            r = math.radians(a)
            items.append(circle(cx + 5 * math.cos(r), cy + 5 * math.sin(r), 1.6, "#F5FFE8"))
    return 120, 115, "The cucumber cut into round slices (same box as the whole cucumber).", items, []


def lettuce_whole():
    items = [path("M60 104 Q14 100 14 64 Q14 30 44 22 Q60 6 78 22 Q108 28 106 64 Q106 100 60 104 Z", "#6CC24A"),
             path("M60 100 Q28 94 30 62 Q32 40 52 36 Q62 26 74 38 Q92 44 90 66 Q88 94 60 100 Z", "#8ED65E"),
             stroke("M60 100 L60 44 M60 70 L42 54 M60 80 L80 60", "#C9EFA5", 5)]
    return 120, 115, "A head of lettuce, about 1.2 units across.", items, []


def lettuce_cut():
    items = []
    rnd = random.Random(11)
    for k in range(9):
        cx, cy = 24 + (k % 3) * 36 + rnd.uniform(-6, 6), 40 + (k // 3) * 26 + rnd.uniform(-5, 5)
        items.append(path(_blob(cx, cy, 20, 12, 0.25, 20 + k), "#6CC24A" if k % 2 else "#8ED65E"))
        items.append(stroke("M%.0f %.0f L%.0f %.0f" % (cx - 12, cy, cx + 12, cy - 2), "#C9EFA5", 3))
    return 120, 115, "The lettuce cut into ribbons (same box as the whole head).", items, []


def knife_marks(kind):
    """The halfway frame of a cut: the whole vegetable with the knife's lines across it."""
    w, h, note, items, defs = {"tomato": tomato_whole, "cucumber": cucumber_whole, "lettuce": lettuce_whole}[kind]()
    lines = [stroke("M%d 14 L%d 104" % (x, x - 8), "#FFFFFF", 5, 0.9) for x in (40, 62, 84)]
    return w, h, "The %s with knife cuts across it (halfway through cutting)." % kind, items + lines, defs


# --- the sandwich's layers, seen from the side -------------------------------------------------
LAYERS = {
    # name: (height px, drawing) on a 260 px wide strip
    "BottomBread": 44, "Lettuce": 30, "Tomato": 30, "Egg": 30, "Cheese": 26, "TopBread": 64,
}


def sandwich_layer(name):
    w, h = 260, LAYERS[name]
    it, defs = [], []
    if name == "BottomBread":
        it = [rect(4, 4, 252, h - 8, "#B86E2C", rx=14), rect(12, 4, 236, h - 18, "#F2C27C", rx=10),
              stroke("M28 14 L230 14", "#FFE2B0", 5, 0.7)]
    elif name == "TopBread":
        it = [path("M6 %d Q6 8 130 6 Q254 8 254 %d Z" % (h - 6, h - 6), "#B86E2C"),
              path("M18 %d Q20 20 130 18 Q240 20 242 %d Z" % (h - 12, h - 12), "#E0A25A"),
              rect(6, h - 14, 248, 10, "#B86E2C", rx=5)]
        rnd = random.Random(4)
        for _ in range(9):
            it.append(ellipse(rnd.uniform(60, 200), rnd.uniform(22, 36), 5, 2.5, "#FBE3B4"))
    elif name == "Lettuce":
        d = "M0 14 " + "".join("Q%d %d %d 14 " % (x + 11, 0 if (x // 22) % 2 else 28, x + 22) for x in range(0, 260, 22))
        it = [path(d + "L260 30 L0 30 Z", "#5DB83D"), path("M6 18 L254 18 L254 26 L6 26 Z", "#8ED65E")]
    elif name == "Tomato":
        for k in range(4):
            x = 10 + k * 62
            it += [rect(x, 4, 58, 24, "#C9302A", rx=11), rect(x + 5, 7, 48, 15, "#FF6B5C", rx=7)]
    elif name == "Egg":
        it = [rect(2, 4, 256, 24, "#FFFFFF", rx=12), ellipse(130, 16, 44, 10, "#FFB21E"), ellipse(122, 13, 10, 3, "#FFE08A")]
    elif name == "Cheese":
        it = [path("M0 4 L260 4 L250 22 L236 14 L226 24 L20 24 L10 14 Z", "#FFC93C"),
              circle(60, 12, 4, "#F2A91E"), circle(150, 14, 5, "#F2A91E"), circle(210, 11, 3, "#F2A91E")]
    return w, h, "The sandwich's %s layer seen from the side; 2.6 units wide." % name, it, defs


# --- omelet -------------------------------------------------------------------------------------
def omelet_raw():
    items = [ellipse(110, 54, 104, 46, "#F6D86B"), ellipse(110, 50, 96, 40, "#FBE58E"),
             ellipse(80, 40, 24, 10, "#FFF3C0", 0.8)]
    return 220, 110, "The beaten eggs spread in the pan, raw; about 2.2 x 1.1 units.", items, []


def omelet_cooked():
    items = [ellipse(110, 54, 104, 46, "#E4A33A"), ellipse(110, 50, 96, 40, "#F2C24E")]
    rnd = random.Random(7)
    for _ in range(10):
        items.append(ellipse(rnd.uniform(40, 180), rnd.uniform(30, 70), rnd.uniform(6, 12), rnd.uniform(3, 6), "#D98E2A", 0.8))
    for cx, cy, col in [(70, 46, "#E8372C"), (130, 60, "#E8372C"), (150, 40, "#F5F0E6"), (92, 64, "#F5F0E6")]:
        items.append(ellipse(cx, cy, 7, 5, col, 0.9))
    items.append(path("M40 56 Q110 10 180 56", "none", extra=' stroke="#FFF3C0" stroke-width="5" stroke-linecap="round" stroke-opacity="0.6"'))
    return 220, 110, "The cooked omelet: golden, browned spots, bits of onion and tomato (faded over the raw one).", items, []


def mint_leaves():
    items = []
    for k, (cx, cy, a) in enumerate([(60, 40, -30), (96, 30, 20), (134, 44, -10), (170, 34, 35), (110, 58, 80), (78, 62, 140)]):
        items.append(g([path("M0 -16 Q14 -4 0 16 Q-14 -4 0 -16 Z", "#3FAE5A"), stroke("M0 -12 L0 12", "#2A8A44", 2.5)],
                       transform="translate(%d %d) rotate(%d)" % (cx, cy, a)))
    return 220, 90, "Mint leaves scattered over the omelet; about 2.2 x 0.9 units.", items, []


def hot_sauce_drizzle():
    d = "M24 44 Q44 14 64 44 T104 44 T144 44 T184 44 T204 40"
    items = [path(d, "none", extra=' stroke="#B8201A" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"'),
             path(d, "none", extra=' stroke="#E8372C" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"')]
    return 220, 90, "A zigzag of hot sauce over the omelet (same box as the mint).", items, []


def chopped(kind):
    """Chopped onion or tomato: the contents of a small bowl and the layer it makes in the mixture."""
    rnd = random.Random(17 if kind == "onion" else 23)
    fill, edge = ("#F3E6FF", "#B98AD6") if kind == "onion" else ("#F04A3A", "#B92A22")
    items = []
    for _ in range(11):
        cx, cy = rnd.uniform(18, 102), rnd.uniform(14, 46)
        a = rnd.uniform(0, 180)
        items.append(g([rect(-9, -6, 18, 12, edge, rx=4), rect(-7, -5, 14, 8, fill, rx=3)],
                       transform="translate(%.0f %.0f) rotate(%.0f)" % (cx, cy, a)))
    return 120, 60, "Chopped %s, about 1.2 x 0.6 units." % kind, items, []


def bit(kind):
    fill, edge = {"onion": ("#F3E6FF", "#B98AD6"), "tomato": ("#F04A3A", "#B92A22"), "mint": ("#3FAE5A", "#2A8A44")}[kind]
    if kind == "mint":
        items = [path("M16 2 Q30 14 16 30 Q2 14 16 2 Z", fill), stroke("M16 6 L16 26", edge, 2)]
    else:
        items = [rect(4, 8, 24, 16, edge, rx=5), rect(7, 10, 18, 11, fill, rx=4)]
    return 32, 32, "A falling bit of %s (pour particle)." % kind, items, []


# --- mixture ------------------------------------------------------------------------------------
def mixture(frame):
    """The beaten eggs in the bowl: two swirl frames while beating and a smooth finished one."""
    w, h = 200, 60
    items = [ellipse(100, 30, 98, 28, "#F7C948"), ellipse(100, 28, 90, 23, "#FFD965")]
    if frame == 0:
        items += [path("M40 30 Q70 10 100 28 Q130 46 160 26", "none", extra=' stroke="#FFF0A8" stroke-width="6" stroke-linecap="round"'),
                  circle(64, 34, 9, "#FFB21E"), circle(134, 22, 8, "#FFB21E")]
    elif frame == 1:
        items += [path("M40 24 Q70 46 100 30 Q130 12 160 34", "none", extra=' stroke="#FFF0A8" stroke-width="6" stroke-linecap="round"'),
                  circle(80, 22, 8, "#FFB21E"), circle(122, 36, 9, "#FFB21E")]
    else:
        items += [ellipse(80, 22, 26, 6, "#FFF3C0", 0.8), ellipse(130, 32, 16, 4, "#FFF3C0", 0.6)]
    return w, h, "The eggs in the bowl while beating (frames 0, 1) and beaten smooth (2); 2.0 x 0.6 units.", items, []


def specks(kind):
    rnd = random.Random(31 if kind == "pepper" else 37)
    col = "#2B2B2B" if kind == "pepper" else "#FFFFFF"
    edge = ' stroke="#B8C6D0" stroke-width="0.8"' if kind == "salt" else ""
    items = []
    for _ in range(60):
        x, y = rnd.uniform(10, 190), rnd.uniform(8, 52)
        if ((x - 100) / 95) ** 2 + ((y - 30) / 26) ** 2 < 1:
            items.append(circle(x, y, rnd.uniform(1.5, 3), col, 0.9, edge))
    return 200, 60, "%s sprinkled over the mixture or the plate (same box as the mixture)." % kind.title(), items, []


def grain(kind):
    col = {"pepper": "#2B2B2B", "salt": "#FFFFFF", "oil": "#F5C518", "mixture": "#FFD965", "sauce": "#D7261E",
           "peel": "#A8733F"}[kind]
    if kind in ("oil", "mixture", "sauce"):
        items = [path("M12 2 Q22 14 20 20 A8 8 0 0 1 4 20 Q2 14 12 2 Z", col), ellipse(9, 16, 2, 3, "#FFFFFF", 0.6)]
        return 24, 28, "A drop of %s (pour particle)." % kind, items, []
    if kind == "peel":
        items = [path("M4 20 Q10 2 22 8 Q28 12 20 16 Q14 18 16 24", "none",
                      extra=' stroke="%s" stroke-width="5" stroke-linecap="round"' % col)]
        return 28, 28, "A curl of potato peel (peeling particle).", items, []
    items = [circle(8, 8, 5, col, extra=' stroke="#9AA8B2" stroke-width="1"' if kind == "salt" else "")]
    return 16, 16, "A grain of %s (shaker particle)." % kind, items, []


# --- potatoes and chips -------------------------------------------------------------------------
def potato(peeled):
    if peeled:
        items = [path(_blob(65, 52, 56, 40, 0.08, 41), "#F3DA8A"), path(_blob(62, 48, 46, 30, 0.08, 41), "#FBE7A6"),
                 ellipse(44, 38, 12, 6, "#FFF6D2", 0.8)]
        note = "The peeled look of the potato, faded in while peeling (same box as the potato)."
    else:
        items = [path(_blob(65, 52, 56, 40, 0.08, 41), "#B8824A"), path(_blob(62, 48, 46, 30, 0.08, 41), "#CF9A5C"),
                 ellipse(44, 38, 12, 6, "#E2B77F", 0.8)]
        for x, y in [(40, 60), (78, 40), (92, 66), (58, 30)]:
            items.append(ellipse(x, y, 4, 3, "#8C5A2E"))
        note = "A potato with its brown skin, about 1.3 x 1.05 units."
    return 130, 105, note, items, []


def potato_sticks(cooked):
    rnd = random.Random(5 if cooked else 6)
    items = []
    body, edge = ("#F5B731", "#D98E1E") if cooked else ("#FBE7A6", "#E6C873")
    for k in range(16):
        x = 16 + k * 11 + rnd.uniform(-3, 3)
        a = rnd.uniform(-16, 16)
        ln = rnd.uniform(70, 96)
        items.append(g([rect(-7, -ln / 2, 14, ln, edge, rx=4), rect(-5, -ln / 2 + 2, 9, ln - 6, body, rx=3)],
                       transform="translate(%.0f %.0f) rotate(%.0f)" % (x, 60 + rnd.uniform(-6, 6), a)))
    note = "Golden fried chips in a heap" if cooked else "Raw potato sticks in a heap"
    return 200, 110, note + ", about 2.0 x 1.1 units.", items, []


def chip_stick(cooked):
    body, edge = ("#F5B731", "#D98E1E") if cooked else ("#FBE7A6", "#E6C873")
    items = [rect(2, 2, 16, 76, edge, rx=5), rect(5, 5, 10, 68, body, rx=4)]
    return 20, 80, "One %s stick, 0.2 x 0.8 units." % ("fried" if cooked else "raw"), items, []

"""Pans, pots, bowls, bottles, shakers and tools of the kitchen stages. Each function returns
(width px, height px, note, items, defs); 100 px is one world unit at the scenes' size. Bowls and
pots come in a back and a front half, so what lies in them draws between the two."""
import math

from kit import circle, ellipse, g, lgrad, path, poly, rect, rgrad, stroke


# --- the hob ----------------------------------------------------------------------------------
def hob():
    items = [ellipse(150, 62, 148, 48, "#3A3F4A"), ellipse(150, 58, 140, 42, "#4A5160"),
             ellipse(150, 58, 96, 28, "#2B2F38"), ellipse(150, 56, 70, 19, "#5B6372"), ellipse(150, 55, 44, 11, "#2B2F38")]
    for a in range(0, 360, 45):
        r = math.radians(a)
        items.append(stroke("M%.1f %.1f L%.1f %.1f" % (150 + 52 * math.cos(r), 56 + 14 * math.sin(r),
                                                       150 + 128 * math.cos(r), 58 + 38 * math.sin(r)), "#1E2128", 9))
    return 300, 110, "A gas burner and its grate, set in the counter under a pan; 3.0 x 1.1 units.", items, []


def knob():
    defs = [rgrad("k", 44, 40, 56, [(0, "#FFFFFF"), (1, "#C9D2DC")])]
    items = [circle(50, 54, 46, "#5B6372"), circle(50, 50, 44, "url(#k)"), circle(50, 50, 30, "#E8463A"),
             circle(50, 50, 24, "#F26B5E"), rect(45, 20, 10, 34, "#FFFFFF", rx=5, extra=' transform="rotate(-40 50 50)"'),
             circle(36, 36, 6, "#FFFFFF", 0.6)]
    return 100, 100, "The stove knob, its white mark turned left (off); mirrored it points right (on). 0.75 units.", items, defs


def knob_panel():
    items = [rect(0, 6, 200, 84, "#2B2F38", rx=20), rect(6, 0, 188, 80, "#4A5160", rx=18),
             circle(30, 40, 8, "#7ED957"), circle(170, 40, 8, "#FF6B5C")]
    return 200, 90, "The dark panel the knob sits on, at the counter's front edge; 2.0 x 0.9 units.", items, []


# --- pans and pots ----------------------------------------------------------------------------
def pan():
    defs = [lgrad("rim", 0, 10, 0, 130, [(0, "#6A7280"), (1, "#2F343D")]),
            lgrad("in", 0, 30, 0, 110, [(0, "#262A31"), (1, "#3B414C")])]
    items = [g([rect(0, -12, 110, 24, "#3B2A1E", rx=12), rect(6, -8, 98, 10, "#5C4331", rx=5), circle(92, 0, 5, "#C9D2DC")],
               transform="translate(240 50) rotate(-16)"),
             ellipse(130, 78, 128, 56, "#1E2128"), ellipse(130, 72, 128, 56, "url(#rim)"),
             ellipse(130, 70, 112, 44, "url(#in)"),
             path("M40 54 Q80 34 130 32", "none", extra=' stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.25"')]
    return 360, 140, "A frying pan from the front and above, handle to the right; its bowl centred at (1.3, 0.7) of 3.6 x 1.4 units.", items, defs


def oil_layer():
    defs = [rgrad("oil", 96, 34, 110, [(0, "#FFE57A"), (1, "#F2B705")])]
    items = [ellipse(110, 40, 108, 38, "url(#oil)", 0.92), ellipse(80, 28, 30, 8, "#FFFBE0", 0.7), ellipse(150, 48, 14, 4, "#FFFBE0", 0.5)]
    return 220, 80, "The oil spread in the pan; 2.2 x 0.8 units.", items, defs


def pot(half):
    defs = [lgrad("body", 0, 0, 300, 0, [(0, "#C0392B"), (0.5, "#E74C3C"), (1, "#B03A2E")])]
    if half == "back":
        items = [ellipse(150, 50, 140, 40, "#8E2A20"), ellipse(150, 54, 128, 32, "#3A2A28")]
        return 300, 200, "The deep pot's back rim and dark inside (what it holds draws over this); 3.0 x 2.0 units.", items, defs
    items = [path("M10 50 Q12 190 150 194 Q288 190 290 50 Q290 90 150 90 Q10 90 10 50 Z", "url(#body)"),
             rect(-2, 80, 24, 16, "#2F343D", rx=8), rect(278, 80, 24, 16, "#2F343D", rx=8),
             path("M10 50 Q10 90 150 90 Q290 90 290 50", "none", extra=' stroke="#F3A093" stroke-width="7"'),
             path("M40 110 Q60 160 120 172", "none", extra=' stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-opacity="0.3"')]
    return 300, 200, "The deep pot's front, drawn over what it holds; same box as its back.", items, defs


def pot_oil():
    defs = [rgrad("oil", 120, 30, 130, [(0, "#FFE57A"), (1, "#F2B705")])]
    items = [ellipse(128, 34, 124, 30, "url(#oil)", 0.95), ellipse(90, 24, 30, 6, "#FFFBE0", 0.7)]
    return 256, 68, "The oil in the pot; 2.56 x 0.68 units.", items, defs


# --- plates and bowls -------------------------------------------------------------------------
def plate(w=260, h=110, rim="#8FD3F4"):
    items = [ellipse(w / 2, h / 2 + 6, w / 2 - 4, h / 2 - 8, "#1F2A3A", 0.15), ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 8, rim),
             ellipse(w / 2, h / 2 - 2, w / 2 - 14, h / 2 - 16, "#FFFFFF"), ellipse(w / 2, h / 2 + 2, w / 2 - 40, h / 2 - 28, "#F1F6FA")]
    return w, h, "A plate from the front and above; %.1f x %.1f units." % (w / 100, h / 100), items, []


def bowl(half, w=320, h=190, colour=("#7FC8F8", "#4FA6E0", "#BFE6FF")):
    top, bottom, light = colour
    cy = h * 0.3
    defs = [lgrad("b", 0, cy, 0, h, [(0, top), (1, bottom)])]
    if half == "back":
        items = [ellipse(w / 2, cy, w / 2 - 4, h * 0.22, bottom), ellipse(w / 2, cy + 3, w / 2 - 16, h * 0.17, "#E9F3FA")]
        return w, h, "A bowl's back rim and inside; what it holds draws over this. %.1f x %.1f units." % (w / 100, h / 100), items, defs
    rx, ry = w / 2 - 4, h * 0.22
    d = "M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        4, cy, rx, ry, w - 4, cy, w - 10, h - 4, w / 2, h - 4, 10, h - 4, 4, cy)
    items = [path(d, "url(#b)"), path("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f" % (4, cy, rx, ry, w - 4, cy), "none",
                                      extra=' stroke="%s" stroke-width="8"' % light),
             path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (w * 0.16, h * 0.55, w * 0.2, h * 0.8, w * 0.34, h * 0.88), "none",
                  extra=' stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-opacity="0.45"')]
    return w, h, "A bowl's front, drawn over what it holds; same box as its back.", items, defs


# --- bottles and shakers ----------------------------------------------------------------------
def oil_bottle():
    defs = [lgrad("glass", 0, 0, 80, 0, [(0, "#F5C518"), (0.5, "#FFE57A"), (1, "#E0A800")])]
    items = [rect(30, 2, 20, 22, "#2E8B3E", rx=5), rect(33, 20, 14, 22, "#F2D15A"),
             path("M33 40 Q10 56 10 80 L10 156 Q10 166 20 166 L60 166 Q70 166 70 156 L70 80 Q70 56 47 40 Z", "url(#glass)"),
             rect(16, 92, 48, 48, "#FFFFFF", rx=10), ellipse(40, 116, 12, 15, "#6B8E23"), ellipse(36, 110, 4, 5, "#A4C65A"),
             rect(18, 60, 7, 90, "#FFFFFF", 0.4, rx=3)]
    return 80, 170, "The bottle of cooking oil, its spout at the top; 0.8 x 1.7 units.", items, defs


def sauce_bottle():
    defs = [lgrad("s", 0, 0, 70, 0, [(0, "#B8201A"), (0.5, "#E8372C"), (1, "#A51C16")])]
    items = [path("M29 4 L41 4 L38 24 L32 24 Z", "#FFFFFF"), rect(24, 22, 22, 18, "#FFFFFF", rx=4),
             path("M24 40 Q6 52 6 76 L6 156 Q6 166 16 166 L54 166 Q64 166 64 156 L64 76 Q64 52 46 40 Z", "url(#s)"),
             rect(12, 92, 46, 46, "#FFF3D6", rx=10),
             path("M24 128 Q20 104 36 98 Q40 94 44 98 Q40 102 42 112 Q44 126 24 128 Z", "#E8372C"),
             path("M36 98 Q34 92 40 90", "none", extra=' stroke="#3E9A3A" stroke-width="4" stroke-linecap="round"'),
             rect(12, 56, 7, 90, "#FFFFFF", 0.35, rx=3)]
    return 70, 170, "The hot-sauce bottle, a chilli on its label, nozzle up; 0.7 x 1.7 units.", items, defs


def shaker(kind, shaking):
    body, cap = ("#3B3F4A", "#B8C2CC") if kind == "pepper" else ("#FFFFFF", "#5DADE2")
    items = [path("M16 40 Q12 44 12 56 L12 118 Q12 126 20 126 L50 126 Q58 126 58 118 L58 56 Q58 44 54 40 Z", body,
                  extra=' stroke="#9AA8B2" stroke-width="3"' if kind == "salt" else ""),
             path("M14 40 Q14 8 35 8 Q56 8 56 40 Z", cap), circle(28, 22, 3, "#2B2F38"), circle(42, 22, 3, "#2B2F38"),
             circle(35, 30, 3, "#2B2F38"), rect(18, 70, 34, 30, "#FFFFFF" if kind == "pepper" else "#D6EEFB", rx=6)]
    if kind == "pepper":
        items += [circle(30, 84, 4, "#2B2F38"), circle(40, 88, 3, "#2B2F38"), circle(36, 78, 2.5, "#2B2F38")]
    else:
        items += [circle(30, 82, 4, "#FFFFFF", extra=' stroke="#9AA8B2" stroke-width="1.5"'),
                  circle(41, 88, 3, "#FFFFFF", extra=' stroke="#9AA8B2" stroke-width="1.5"')]
    items.append(rect(18, 52, 6, 60, "#FFFFFF", 0.35, rx=3))
    if shaking:
        items += [stroke("M4 20 Q0 30 4 40", "#FFB21E", 4), stroke("M66 20 Q70 30 66 40", "#FFB21E", 4),
                  stroke("M2 60 Q-2 70 2 80", "#FFB21E", 3, 0.7), stroke("M68 60 Q72 70 68 80", "#FFB21E", 3, 0.7)]
    return 70, 130, "The %s shaker%s; 0.7 x 1.3 units." % (kind, ", shaking" if shaking else ""), items, []


def whisk(turning):
    items = [rect(28, 4, 24, 70, "#E8463A", rx=12), rect(32, 10, 6, 56, "#FF8A7A", rx=3), rect(30, 70, 20, 14, "#B8C2CC", rx=4)]
    wires = [(-28, 0), (-14, 0), (0, 0), (14, 0), (28, 0)] if not turning else [(-30, 6), (-10, -4), (8, 6), (26, -6)]
    for dx, dy in wires:
        items.append(path("M40 82 Q%.0f %.0f 40 192" % (40 + dx * 1.6, 150 + dy), "none",
                          extra=' stroke="#9AA8B2" stroke-width="4"'))
    if turning:
        items += [stroke("M4 150 Q0 170 12 186", "#7FC8F8", 4, 0.8), stroke("M76 150 Q80 170 68 186", "#7FC8F8", 4, 0.8)]
    return 80, 200, "The egg whisk%s; its wires end at the bottom (the tip child sits there); 0.8 x 2.0 units." % (
        ", spinning" if turning else ""), items, []


def peeler():
    items = [rect(26, 70, 20, 96, "#2E8B57", rx=10), rect(30, 78, 6, 76, "#5FC08A", rx=3),
             path("M24 74 L10 14 L62 14 L48 74 Z", "none", extra=' stroke="#9AA8B2" stroke-width="7" stroke-linejoin="round"'),
             rect(12, 10, 48, 12, "#D6DEE6", rx=4), rect(16, 12, 40, 4, "#FFFFFF", rx=2)]
    return 72, 170, "A potato peeler, its blade at the top; 0.72 x 1.7 units.", items, []


def chip_cutter(pressed):
    items = [rect(10, 110, 240, 140, "#5B6372", rx=16), rect(18, 118, 224, 124, "#7C8696", rx=12),
             rect(46, 146, 168, 82, "#3A3F4A", rx=8)]
    for x in range(58, 214, 20):
        items.append(rect(x, 150, 6, 74, "#9AA8B2"))
    for y in range(158, 226, 18):
        items.append(rect(50, y, 160, 5, "#9AA8B2"))
    items += [rect(24, 94, 212, 22, "#3A3F4A", rx=8)]
    if not pressed:
        items += [rect(112, 8, 36, 90, "#9AA8B2", rx=8), rect(60, 4, 140, 26, "#E8463A", rx=13)]
    else:
        items += [rect(112, 58, 36, 40, "#9AA8B2", rx=8), rect(60, 50, 140, 26, "#E8463A", rx=13),
                  stroke("M40 40 L20 24 M220 40 L240 24 M130 30 L130 10", "#FFB21E", 6)]
    return 260, 260, "The chip cutter: a grid in a box, the red press bar %s; 2.6 x 2.6 units." % (
        "pushed down" if pressed else "up"), items, []


# --- holders ----------------------------------------------------------------------------------
def board():
    items = [rect(4, 18, 162, 38, "#A8703F", rx=14), rect(4, 12, 162, 36, "#D9A066", rx=14),
             circle(150, 30, 7, "#A8703F"), stroke("M24 24 L120 24", "#EBC08E", 4, 0.8)]
    return 170, 60, "A little wooden board that carries one ingredient in and out; 1.7 x 0.6 units.", items, []


def egg_tray():
    items = [path("M6 30 L214 30 L200 78 L20 78 Z", "#C9A27A"), rect(2, 22, 216, 14, "#D9B48C", rx=6)]
    for cx in (50, 110, 170):
        items += [ellipse(cx, 30, 30, 12, "#A8835C"), path("M%d 30 Q%d 64 %d 30" % (cx - 30, cx, cx + 30), "#B8926A")]
    return 220, 80, "A cardboard tray with three cups for eggs; 2.2 x 0.8 units.", items, []


def basket():
    items = [path("M10 30 L210 30 L192 104 L28 104 Z", "#C98B46"), rect(4, 20, 212, 18, "#E0A25A", rx=8)]
    for x in range(34, 200, 26):
        items.append(stroke("M%d 40 L%d 100" % (x, x - 4), "#A8703F", 4, 0.7))
    items += [path("M30 24 L60 4 L100 22 L140 2 L180 22 L196 12 L190 30 Z", "#FFFFFF", 0.95),
              stroke("M40 16 L56 10 M110 14 L136 8", "#E8463A", 3, 0.7)]
    return 220, 110, "A paper-lined basket that carries the chips; 2.2 x 1.1 units.", items, []


# --- at the table -------------------------------------------------------------------------------
def napkin():
    items = [path("M10 20 L140 8 L146 108 L16 116 Z", "#5DADE2"), path("M10 20 L140 8 L118 40 L22 50 Z", "#8FD3F4")]
    for k in range(1, 5):
        x = 10 + k * 26
        items.append(stroke("M%d %d L%d %d" % (x, 20 - k * 2.4, x + 4, 116 - k * 2), "#FFFFFF", 5, 0.55))
        y = 20 + k * 20
        items.append(stroke("M%d %d L%d %d" % (12, y, 144, y - 12), "#FFFFFF", 5, 0.55))
    return 150, 120, "A blue checked handkerchief; 1.5 x 1.2 units.", items, []


def smear():
    items = [ellipse(45, 24, 40, 16, "#E9A23B", 0.85), ellipse(22, 20, 10, 6, "#D9822B"), ellipse(68, 26, 9, 6, "#D9822B"),
             circle(40, 34, 4, "#F5C56B"), circle(56, 14, 3, "#F5C56B"), circle(30, 10, 3, "#C66F1F")]
    return 90, 44, "Crumbs and sauce around a mouth after eating; 0.9 x 0.44 units.", items, []


def shadow():
    items = [ellipse(100, 30, 96, 26, "#1F2A3A", 0.16), ellipse(100, 30, 70, 18, "#1F2A3A", 0.08)]
    return 200, 60, "A soft shadow under a bowl or a bottle; stretched to its object's size.", items, []

"""School bags (each one its body, closed flap, open flap and front) and the school things.

Bag canvas: 220x260 px, 2.2 x 2.6 units at scale 1, pivot at its centre; every piece of one bag
shares the canvas, so they all sit at offset (0, 0). Px 110, 170 is the front's middle; the opening
is the dark band px 38..182 x 64..96 (the open bag's mouth at about local (0, +0.5) units).
"""
from kit import circle, ellipse, g, heart_d, lgrad, path, poly, rect, star, stroke, svg

BAGS = [
    dict(name="red with a gold star", main="#E8413C", light="#FF6B5E", dark="#B52A26", pocket="#FFC93C",
         lining="#FFD6D1", strap="#2F6FD6", deco="star"),
    dict(name="blue with a lightning bolt", main="#2F7FE0", light="#59A0F2", dark="#1F5AAE", pocket="#7ED6F7",
         lining="#D5ECFF", strap="#FFB020", deco="bolt"),
    dict(name="pink with dots and a heart", main="#F06BA8", light="#FF94C2", dark="#C2427E", pocket="#FFFFFF",
         lining="#FFE3F0", strap="#8A4FD1", deco="heart"),
    dict(name="green frog", main="#4DB84A", light="#76D06F", dark="#2F8A36", pocket="#C7EE8A",
         lining="#E2F7CF", strap="#FF8A1F", deco="frog"),
    dict(name="purple with a rainbow", main="#8A5CD6", light="#A883E8", dark="#6040A8", pocket="#FFE066",
         lining="#EEE3FF", strap="#2EC4B6", deco="rainbow"),
]

W, H = 220, 260


def _handle(b):
    return [stroke("M82 70 C82 28 138 28 138 70", b["dark"], 14), stroke("M82 70 C82 32 138 32 138 70", b["strap"], 7)]


def _back(b):
    """Back panel and the dark mouth: what shows inside an open bag."""
    return [rect(30, 58, 160, 190, b["dark"], rx=44),
            path("M38 80 Q38 62 60 62 L160 62 Q182 62 182 80 L182 98 L38 98 Z", "#3A2440"),
            path("M44 84 Q46 70 62 70 L158 70 Q174 70 176 84 L176 98 L44 98 Z", "#4E3357")]


def _front(b):
    it = [path("M22 96 L198 96 L198 208 Q198 252 154 252 L66 252 Q22 252 22 208 Z", b["main"]),
          path("M22 96 L198 96 L198 106 L22 106 Z", b["dark"], 0.35),
          rect(22, 100, 14, 140, b["strap"], rx=7), rect(184, 100, 14, 140, b["strap"], rx=7)]
    if b["deco"] == "heart":  # dotted fabric
        for y in range(118, 246, 26):
            for x in range(46 + (13 if (y // 26) % 2 else 0), 186, 26):
                it.append(circle(x, y, 5, "#FFFFFF", 0.55))
    # pocket with a zip and a pull
    it += [rect(48, 168, 124, 72, b["dark"], rx=24), rect(50, 166, 120, 70, b["pocket"], rx=22),
           stroke("M62 182 L158 182", b["dark"], 4, 0.55), circle(150, 182, 6, "#FFFFFF"),
           stroke("M150 182 L152 198", "#FFFFFF", 5)]
    it.append(path("M198 120 Q200 210 180 244", "none"))
    it.append(stroke("M40 116 Q38 170 48 230", "#FFFFFF", 6, 0.25))  # shine
    return it


def _flap_closed(b):
    it = [path("M20 70 Q20 56 40 56 L180 56 Q200 56 200 70 L200 130 Q200 156 174 156 L46 156 Q20 156 20 130 Z", b["dark"]),
          path("M22 70 Q22 58 40 58 L180 58 Q198 58 198 70 L198 126 Q198 150 174 150 L46 150 Q22 150 22 126 Z", b["light"]),
          stroke("M34 140 Q110 146 186 140", b["dark"], 3, 0.4)]
    d = b["deco"]
    if d == "star":
        it.append(star(110, 102, 34, "#FFD43B"))
        it.append(circle(100, 94, 5, "#FFFFFF", 0.6))
    elif d == "bolt":
        it.append(poly([(118, 66), (86, 110), (108, 110), (96, 142), (134, 94), (112, 94)], "#FFE066",
                       extra=' stroke="#FFE066" stroke-width="6" stroke-linejoin="round"'))
    elif d == "heart":
        it.append(path(heart_d(110, 102, 32), "#FFFFFF"))
        it.append(path(heart_d(110, 102, 22), "#E0457B"))
    elif d == "frog":
        it += [ellipse(110, 120, 40, 14, b["dark"], 0.0), stroke("M80 116 Q110 138 140 116", "#1E5E24", 6),
               circle(78, 112, 9, "#FF9FB8", 0.7), circle(142, 112, 9, "#FF9FB8", 0.7)]
    elif d == "rainbow":
        for k, c in enumerate(("#FF6B6B", "#FFA94D", "#FFE066", "#69DB7C", "#4DABF7")):
            r = 44 - k * 7
            it.append(stroke("M%d 128 A%d %d 0 0 1 %d 128" % (110 - r, r, r, 110 + r), c, 7, cap="butt"))
        it += [circle(70, 128, 11, "#FFFFFF"), circle(150, 128, 11, "#FFFFFF")]
    # clasp
    it += [rect(96, 142, 28, 26, "#8C8C99", rx=7), rect(100, 145, 20, 18, "#FFD43B", rx=5)]
    if d == "frog":  # eyes on top of the flap: the frog peeks over
        for x in (74, 146):
            it += [circle(x, 58, 24, b["dark"]), circle(x, 58, 21, b["light"]), circle(x, 58, 14, "#FFFFFF"),
                   circle(x + 3, 60, 7, "#1E2A1E"), circle(x + 5, 57, 2.5, "#FFFFFF")]
    return it


def _flap_open(b):
    """The flap thrown back over the top: its lining faces us, standing up behind the mouth."""
    it = [path("M28 80 L20 18 Q20 4 36 4 L184 4 Q200 4 200 18 L192 80 Z", b["dark"]),
          path("M32 80 L25 20 Q25 9 38 9 L182 9 Q195 9 195 20 L188 80 Z", b["lining"]),
          stroke("M40 26 L180 26", b["dark"], 3, 0.25), rect(96, 0, 28, 20, "#8C8C99", rx=7)]
    if b["deco"] == "frog":
        for x in (74, 146):
            it += [circle(x, 16, 20, b["dark"]), circle(x, 16, 17, b["main"])]
    return it


def bag_files(i, b):
    note = "School bag %d (%s), 220x260 px, 2.2 x 2.6 units at scale 1, pivot at the centre; " % (i, b["name"])
    return {
        "bedroom/bag%d.svg" % i: svg(W, H, note + "the body with its mouth: the chosen bag in the bedroom. Its children "
                                     "\"Cap\" (bag%d_cap.svg) and \"CapOpen\" (bag%d_cap_open.svg) sit at (0, 0)." % (i, i),
                                     _flap_open_hidden(b) + _handle(b) + _back(b) + _front(b)),
        "bedroom/bag%d_cap.svg" % i: svg(W, H, note + "\"Cap\": the closed flap, drawn over the body." , _flap_closed(b)),
        "bedroom/bag%d_cap_open.svg" % i: svg(W, H, note + "\"CapOpen\": the flap thrown open; draw it behind the body "
                                          "(order one below), it stands up over the mouth.", _flap_open(b)),
        "schoolbag/bag%d.svg" % i: svg(W, H, note + "the open bag for the packing game: the flap thrown back, the handle, the "
                                       "back and the dark mouth. Things jump into the mouth, about local (0, +0.5) units.",
                                       _flap_open(b) + _handle(b) + _back(b)),
        "schoolbag/bag%d_front.svg" % i: svg(W, H, note + "the bag's front, the bag's first child at (0, 0), drawn over "
                                             "the things falling in.", _front(b)),
    }


def _flap_open_hidden(b):
    return []


# --- school things: 160x160 px each, 1.6 units at scale 1, pivot at the centre -------------------

SHADOW = "#6C5BA8"
SHADOW_DETAIL = "#A99BE0"  # what makes a flat silhouette read as its thing (the book's spine and star)


def _items(c, d=None):
    """Each thing as shapes; c(colour) maps colours, so the same drawing serves as its shadow, and d(colour)
    maps the few inner lines a shadow keeps."""
    d = d or c
    return {
        "pencil": [g([rect(-16, -62, 32, 104, c("#FFC93C"), rx=4), rect(-16, -62, 11, 104, c("#FFE07A")),
                      rect(5, -62, 11, 104, c("#F0A800")), rect(-17, -80, 34, 22, c("#C7CCD6"), rx=3),
                      rect(-17, -74, 34, 4, c("#9AA3B2")), path("M-16 -80 L-16 -92 Q-16 -104 0 -104 Q16 -104 16 -92 L16 -80 Z", c("#FF8FB8")),
                      poly([(-16, 42), (16, 42), (0, 80)], c("#F7D9A8")), poly([(-6, 64), (6, 64), (0, 80)], c("#4A4458"))],
                     transform="translate(80 80) rotate(40)")],
        "ruler": [g([rect(-72, -20, 144, 40, c("#4FC3A1"), rx=7), rect(-72, -20, 144, 10, c("#7EE0C3"), rx=5)]
                    + [rect(-62 + 12 * k, -20, 4, 16 if k % 2 == 0 else 10, c("#1F7A62")) for k in range(11)]
                    + [circle(60, 8, 5, c("#1F7A62"))], transform="translate(80 80) rotate(-25)")],
        "book": [path("M24 40 L120 28 Q136 28 136 44 L136 124 Q136 136 122 138 L40 146 Q24 146 24 132 Z", c("#2F7FE0")),
                 path("M40 40 L126 30 L126 130 L40 138 Z", c("#FFFFFF")),
                 path("M24 46 L116 36 Q128 36 128 48 L128 126 Q128 134 118 136 L36 144 Q24 144 24 132 Z", c("#3D8BE8")),
                 rect(24, 46, 16, 98, d("#1F5AAE"), rx=6), star(84, 86, 24, d("#FFD43B")),
                 stroke("M54 120 L112 114", d("#FFFFFF"), 5, 0.7)],
        "crayons": [rect(22 + 24 * k, 24 + (k % 2) * 10, 20, 70, c(col), rx=4) for k, col in
                    enumerate(("#E8413C", "#2F7FE0", "#4DB84A", "#FFC93C", "#8A5CD6"))]
                   + [poly([(22 + 24 * k, 26 + (k % 2) * 10), (42 + 24 * k, 26 + (k % 2) * 10), (32 + 24 * k, 8 + (k % 2) * 10)],
                           c(col)) for k, col in enumerate(("#C92E2A", "#1F5AAE", "#2F8A36", "#E0A800", "#6040A8"))]
                   + [path("M14 70 L146 70 L138 146 Q136 152 128 152 L32 152 Q24 152 22 146 Z", c("#FF8A1F")),
                      path("M14 70 L146 70 L144 84 L16 84 Z", c("#E06B00")), star(80, 116, 20, c("#FFE066"))],
        "lunch_box": [stroke("M56 50 C56 18 104 18 104 50", c("#1F8A80"), 12),
                      rect(14, 46, 132, 96, c("#1F8A80"), rx=22), rect(16, 44, 128, 92, c("#2EC4B6"), rx=20),
                      rect(16, 74, 128, 8, c("#1F8A80"), 0.6), rect(68, 68, 24, 20, c("#FFD43B"), rx=5),
                      circle(80, 112, 17, c("#E8413C")), path("M80 96 Q86 86 94 88 Q88 96 80 96 Z", c("#4DB84A")),
                      circle(74, 108, 4, c("#FFFFFF"), 0.7)],
        "eraser": [g([rect(-62, -30, 124, 60, c("#FF8FB8"), rx=14), rect(8, -30, 54, 60, c("#5AB0F0"), rx=14),
                      rect(8, -30, 24, 60, c("#5AB0F0")), rect(-62, -30, 124, 14, c("#FFFFFF"), 0.3, rx=10),
                      circle(-36, -2, 4, c("#5A3C4E")), circle(-16, -2, 4, c("#5A3C4E")),
                      stroke("M-34 10 Q-26 18 -18 10", c("#5A3C4E"), 4)], transform="translate(80 84) rotate(-12)")],
    }


ITEM_NAMES = {"pencil": "yellow pencil with a pink top", "ruler": "green ruler", "book": "blue book with a star",
              "crayons": "box of five crayons", "lunch_box": "teal lunch box with an apple", "eraser": "pink and blue eraser with a smile"}


def item_files():
    out = {}
    col = _items(lambda c: c)
    sh = _items(lambda c: SHADOW, lambda c: SHADOW_DETAIL)
    for k, shapes in col.items():
        out["schoolbag/%s.svg" % k] = svg(160, 160, "School thing: %s. 160x160 px, 1.6 units at scale 1 (show about 1.3), "
                                          "pivot at the centre." % ITEM_NAMES[k], shapes)
        out["schoolbag/%s_shadow.svg" % k] = svg(160, 160, "Shadow of the %s: the same outline in one soft purple, "
                                                 "for a matching picture." % k.replace("_", " "), [g(sh[k], op=0.8)])
    out["schoolbag/card.svg"] = svg(180, 180, "Picture card behind a matching picture: white rounded card, sky-blue rim, "
                                    "a soft shadow. 180x180 px, 1.8 units at scale 1, pivot at the centre.",
                                    [rect(10, 16, 160, 160, "#3E6FA8", 0.2, rx=32), rect(6, 6, 168, 164, "#7CC8F2", rx=34),
                                     rect(16, 16, 148, 144, "#FFFFFF", rx=26), circle(38, 38, 6, "#FFD43B")])
    return out


def write_all(write):
    for i, b in enumerate(BAGS):
        for k, v in bag_files(i, b).items():
            write(k, v)
    for k, v in item_files().items():
        write(k, v)

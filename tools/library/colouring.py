"""The colouring game's art: each page's regions (a white fill the game tints, and its outline
drawn just above it), page thumbnails, the prefabs that lay them out with their colliders, and
the room, palette, tool buttons, gallery frames and title."""
import json
import math

from colouring_pages import H, PAGES, W
from common import (BOOK_COLOURS, OUTLINE, P, bookshelf, circle, ellipse, g, lgrad, n, path, poly, rect, rgrad,
                    ribbon, round_button, sparkle, star, stroke, svg)
from shapes import bbox

PX = 100.0       # page px a world unit
PAD = 5          # room for the outline's half width
LINE = 7         # outline width, page px


def _d(pts, dx=0, dy=0):
    return "M" + " L".join("%s %s" % (n(x - dx), n(y - dy)) for x, y in pts) + " Z"


def _region_files(pts, details):
    x0, y0, x1, y1 = bbox(pts, PAD)
    x0, y0, x1, y1 = math.floor(x0), math.floor(y0), math.ceil(x1), math.ceil(y1)
    w, h = x1 - x0, y1 - y0
    fill = svg(w, h, "A colouring page shape: white, tinted by the game.", [path(_d(pts, x0, y0), "#FFFFFF")])
    shifted = [g(details, "translate(%s %s)" % (n(-x0), n(-y0)))] if details else []
    line = svg(w, h, "The shape's outline, drawn just above its colour.",
               [path(_d(pts, x0, y0), "none", extra=' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (OUTLINE, LINE))] + shifted)
    return (x0, y0, w, h), fill, line


def _r(v):
    return round(v, 3)


def page_prefab(k, name, regions, files):
    """The page as a prefab: "Paper" (the picture's area), then each region with its outline."""
    children = [{"name": "Paper", "sprite": {"image": "art/shared/white.svg", "size": [W / PX, H / PX], "order": 0}}]
    for i, ((rname, pts, _), (x0, y0, w, h)) in enumerate(zip(regions, files)):
        cx, cy = x0 + w / 2, y0 + h / 2
        local = [[_r((x - cx) / PX), _r((cy - y) / PX)] for x, y in pts]
        base = "art/library/colouring/%s_%s" % (name, rname.lower())
        children.append({
            "name": rname,
            "position": [_r((cx - W / 2) / PX), _r((H / 2 - cy) / PX)],
            "sprite": {"image": base + ".svg", "size": [_r(w / PX), _r(h / PX)], "order": 2 * i + 1},
            "collider": {"shape": "polygon", "points": local, "trigger": True},
            "children": [{"name": "Outline", "sprite": {"image": base + "_line.svg", "size": [_r(w / PX), _r(h / PX)], "order": 2 * i + 2}}],
        })
    head = ("// Colouring page %d (%s), written by tools/library/make_library_art.py: change the script, not this\n"
            "// file. 6.6 x 6.6 units centred on the page; \"Paper\" is the saved picture's area, and each\n"
            "// shape is a white sprite the game tints, a polygon collider of the same outline, and its\n"
            "// \"Outline\" just above it, so a shape laid over another hides the other's line.\n" % (k, name))
    return head + _dump({"name": "Page%d" % k, "children": children}) + "\n"


def _dump(v, indent=0):
    """JSON with short lists and objects on one line, like the hand-written scene files."""
    pad = "  " * indent
    one = json.dumps(v, separators=(", ", ": "))
    if len(one) + len(pad) <= 110 or not isinstance(v, (dict, list)):
        return one
    if isinstance(v, list):
        if all(isinstance(e, list) for e in v):  # polygon points: wrapped like text
            lines, line = [], ""
            for e in v:
                piece = json.dumps(e, separators=(", ", ": "))
                if line and len(pad) + 2 + len(line) + len(piece) + 2 > 110:
                    lines.append(line.rstrip(", "))
                    line = ""
                line += piece + ", "
            lines.append(line.rstrip(", "))
            return "[\n" + ",\n".join(pad + "  " + l for l in lines) + "\n" + pad + "]"
        return "[\n" + ",\n".join(pad + "  " + _dump(e, indent + 1) for e in v) + "\n" + pad + "]"
    items = [pad + "  " + json.dumps(k) + ": " + _dump(val, indent + 1) for k, val in v.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def thumb(regions):
    """The blank page as a small picture for its button: every shape white with its outline."""
    items = [rect(0, 0, W, H, "#FFFFFF")]
    for _, pts, details in regions:
        items += [path(_d(pts), "#FFFFFF", extra=' stroke="%s" stroke-width="12" stroke-linejoin="round"' % OUTLINE)] + details
    return svg(W, H, "A colouring page, blank, for its button.", items)


# --- the room and the tools ------------------------------------------------------------------

def background():
    defs = [lgrad("cwall", 0, 0, 0, 760, [(0, "#DFF3FF"), (1, "#C7E8FB")]),
            lgrad("ctable", 0, 760, 0, 1000, [(0, "#F2B872"), (1, "#D8955E")])]
    it = [rect(0, 0, 2400, 760, "url(#cwall)")]
    # Paint splats on the wall. They keep clear of the home button and the tools (left), the next
    # button and the palette (right), which stand at the screen's sides however wide it is, and lie
    # within |x| 7.8 so that every screen shows them whole.
    for x, y, r, c in ((-5.5, 4.15, 0.34, "#FFD0A8"), (5.0, 4.3, 0.3, "#9EE0FF"), (-4.6, -2.1, 0.22, "#B6F0C8"),
                       (3.9, 3.6, 0.2, "#FFB3C7")):
        (px, py), pr = P(x, y), r * 100
        it += [circle(px, py, pr, c), circle(px + pr * 0.9, py - pr * 0.6, pr * 0.3, c), circle(px - pr, py + pr * 0.5, pr * 0.22, c)]
    # the big table the page lies on
    it += [rect(0, 760, 2400, 240, "url(#ctable)"), rect(0, 752, 2400, 16, "#E3A666"),
           ellipse(1200, 770, 900, 10, "#FFFFFF", 0.25)]
    for x, col in ((530, "#EF5B5B"), (1890, "#4AA3DF"), (1750, "#69C779")):
        it.append(g([rect(-10, -80, 20, 160, col, rx=6), path("M-10 80 L0 104 L10 80 Z", "#FFE0B8")],
                    "translate(%s 880) rotate(%s)" % (x, 70 if x < 1200 else -65)))
    return svg(2400, 1000, "The art corner behind the colouring page: a sky-blue wall with paint splats, and the "
               "table the page lies on with crayons.", it, defs)


def paper_back():
    """The page's shadow and tape corners: 720x720 px (7.2 units), drawn under the 6.6-unit paper."""
    it = [rect(34, 42, 660, 660, "#5B4A7A", 0.18, rx=10), rect(26, 26, 668, 668, "#FFFFFF", rx=6),
          g([rect(-50, -16, 100, 32, "#FFF3B0", 0.85, rx=4)], "translate(60 40) rotate(-30)"),
          g([rect(-50, -16, 100, 32, "#FFF3B0", 0.85, rx=4)], "translate(660 40) rotate(30)")]
    return svg(720, 720, "Under the colouring paper: its soft shadow and two strips of tape at the top corners.", it)


def swatch():
    """A paint dab for the palette: white (tinted by the game) on a transparent ground."""
    d = ("M110 22 C150 18 192 46 196 92 C200 128 184 150 190 170 C196 192 168 204 146 196 C120 188 104 204 78 198 "
         "C40 190 20 160 24 118 C28 76 60 26 110 22 Z")
    return svg(220, 220, "A palette dab, white: the game tints it with its colour.", [path(d, "#FFFFFF")])


def swatch_rim():
    d = ("M110 22 C150 18 192 46 196 92 C200 128 184 150 190 170 C196 192 168 204 146 196 C120 188 104 204 78 198 "
         "C40 190 20 160 24 118 C28 76 60 26 110 22 Z")
    return svg(220, 220, "The palette dab's rim and shine, drawn over its colour.",
               [path(d, "none", extra=' stroke="#FFFFFF" stroke-width="14"'),
                path(d, "none", extra=' stroke="#3B2F57" stroke-width="4" stroke-opacity="0.35"'),
                path("M64 70 Q80 48 108 44", "none", extra=' stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" stroke-opacity="0.7"')])


def ring():
    return svg(260, 260, "The ring around the chosen colour.",
               [circle(130, 130, 116, "none", extra=' stroke="#FFC93C" stroke-width="16"'),
                circle(130, 130, 116, "none", extra=' stroke="#FFFFFF" stroke-width="5" stroke-dasharray="12 18"')])


def palette_board():
    """The wooden palette the dabs sit on: 420x1000 UI px."""
    d = ("M120 20 L300 20 Q400 20 400 120 L400 880 Q400 980 300 980 L120 980 Q20 980 20 880 L20 560 "
         "Q70 540 70 500 Q70 460 20 440 L20 120 Q20 20 120 20 Z")
    return svg(420, 1000, "The wooden palette behind the colour dabs, with a thumb hole on its left edge.",
               [path(d, "#5B3E2A", extra=' transform="translate(8 10)" opacity="0.25"'), path(d, "#E7B47C"),
                path(d, "none", extra=' stroke="#C98A52" stroke-width="10"')])


def tool_buttons():
    undo = [path("M70 108 A48 48 0 1 1 110 156", "none", extra=' stroke="#FFFFFF" stroke-width="22" stroke-linecap="round"'),
            poly([(40, 80), (100, 100), (50, 138)], "#FFFFFF", extra=' stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"')]
    clear = [rect(70, 58, 80, 100, "#FFFFFF", rx=10), stroke("M88 88 L132 88 M88 110 L124 110 M88 132 L116 132", "#7DB6F5", 7),
             sparkle(150, 60, 22, "#FFF3B0"), sparkle(68, 160, 14, "#FFF3B0")]
    save = [rect(52, 66, 116, 84, "#FFFFFF", rx=14), rect(84, 52, 52, 22, "#FFFFFF", rx=6), circle(110, 108, 28, "#2E9E6B"),
            circle(110, 108, 18, "#9BE7C4"), circle(152, 82, 6, "#2E9E6B")]
    close = [stroke("M76 72 L144 140 M144 72 L76 140", "#FFFFFF", 24)]
    yes = [stroke("M66 108 L98 140 L154 76", "#FFFFFF", 24)]
    return {
        "undo_button.svg": round_button("#B38CF5", "#8A5CE0", "#6F45C2", undo, "Undo: a purple round button, an arrow turning back.", "u"),
        "clear_button.svg": round_button("#7DB6F5", "#4A8FE0", "#3A75C2", clear, "Clear the page: a blue round button, a clean sheet that sparkles.", "c"),
        "save_button.svg": round_button("#6EDB9B", "#2FB56E", "#23925A", save, "Save to the gallery: a green round button with a camera.", "s"),
        "close_button.svg": round_button("#FF8A8A", "#E85555", "#C43F3F", close, "Close: a red round button with a cross.", "x"),
        "yes_button.svg": round_button("#6EDB9B", "#2FB56E", "#23925A", yes, "Yes: a green round button with a tick.", "y"),
        "no_button.svg": round_button("#FF8A8A", "#E85555", "#C43F3F", close, "No: a red round button with a cross.", "n"),
    }


def frame(size, note):
    """A small wooden picture frame; the picture goes in the middle 78%."""
    s = size
    b = s * 0.11
    return svg(s, s, note, [rect(6, 10, s - 8, s - 8, "#5B3E2A", 0.25, rx=14), rect(0, 0, s - 8, s - 8, "#C98A52", rx=14),
                            rect(b * 0.5, b * 0.5, s - 8 - b, s - 8 - b, "#E7B47C", rx=10),
                            rect(b, b, s - 8 - 2 * b, s - 8 - 2 * b, "#FFFDF6", rx=4),
                            rect(b, b, s - 8 - 2 * b, s - 8 - 2 * b, "none", extra=' stroke="#B57A45" stroke-width="3"')])


def gallery_board():
    """The cork strip the frames hang on, along the bottom: 1500x170 UI px."""
    it = [rect(8, 14, 1492, 156, "#5B3E2A", 0.2, rx=30), rect(0, 0, 1492, 156, "#B8864E", rx=30),
          rect(12, 12, 1468, 132, "#D9A66B", rx=22)]
    for k in range(40):
        it.append(circle(40 + (k * 137) % 1420, 30 + (k * 53) % 100, 4, "#B8864E", 0.6))
    return svg(1500, 170, "The cork strip along the bottom where the saved pictures hang.", it)


def clear_icon():
    return svg(300, 300, "A clean sheet with sparkles, on the 'start again?' card.",
               [rect(70, 40, 160, 210, "#FFFFFF", extra=' stroke="#C9D6E8" stroke-width="6"', rx=12),
                sparkle(220, 70, 34, "#FFC93C"), sparkle(70, 230, 24, "#FF8FB8"), sparkle(240, 210, 18, "#4AA3DF"),
                stroke("M110 110 L190 110 M110 150 L170 150", "#E3EAF4", 10)])


def title():
    icon = [g([rect(-16, -120, 32, 170, "#C27C4A", rx=14), rect(-20, 40, 40, 30, "#B8C4D0", rx=6),
               path("M-20 70 Q-24 120 0 146 Q24 120 20 70 Z", "#FF70A6")], "translate(330 110) rotate(35)"),
            ellipse(570, 125, 120, 80, "#FFE9C8"), circle(520, 95, 18, "#FF4D4D"), circle(575, 80, 18, "#3A86FF"),
            circle(625, 100, 18, "#FFD93D"), circle(610, 150, 18, "#2FBF71"), ellipse(540, 150, 22, 16, "#C9A97A"),
            sparkle(200, 80, 16, "#FFFFFF"), sparkle(720, 150, 14, "#FFFFFF")]
    return ribbon(900, 260, "#4AA3DF", "#2F86C2", icon, "The colouring page's title ribbon: a brush and a palette.")


def write_all(write):
    for k, (name, make) in enumerate(PAGES):
        regions = make()
        files = []
        for rname, pts, details in regions:
            box, fill, line = _region_files(pts, details)
            files.append(box)
            write("library/colouring/%s_%s.svg" % (name, rname.lower()), fill)
            write("library/colouring/%s_%s_line.svg" % (name, rname.lower()), line)
        write("library/colouring/%s_thumb.svg" % name, thumb(regions))
        write("prefabs/library/colouring_page%d.json" % k, page_prefab(k, name, regions, files))
    write("library/colouring/background.svg", background())
    write("library/colouring/paper_back.svg", paper_back())
    write("library/colouring/swatch.svg", swatch())
    write("library/colouring/swatch_rim.svg", swatch_rim())
    write("library/colouring/ring.svg", ring())
    write("library/colouring/palette.svg", palette_board())
    for file, text in tool_buttons().items():
        write("library/colouring/" + file, text)
    write("library/colouring/frame_small.svg", frame(180, "A small wooden frame for a saved picture in the gallery."))
    write("library/colouring/frame_big.svg", frame(900, "The big frame a saved picture is shown in."))
    write("library/colouring/gallery_board.svg", gallery_board())
    write("library/colouring/clear_icon.svg", clear_icon())
    write("library/colouring/title.svg", title())

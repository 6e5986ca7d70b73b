"""Digits and signs for the number boxes and the sum machine: fat rounded strokes, navy with a
white rim, 70x100 px each (0.7 x 1.0 units at scale 1; the scenes size them)."""
from common import ellipse, g, path, svg, circle

W, H = 70, 100
INK, RIM = "#2D3A8C", "#FFFFFF"

STROKES = {
    "0": [("e", 35, 50, 21, 36)],
    "1": ["M22 28 L39 13 L39 87"],
    "2": ["M16 32 C16 16 27 11 36 11 C49 11 56 20 56 31 C56 47 35 62 15 87 L57 87"],
    "3": ["M17 21 C22 14 29 11 36 11 C48 11 55 19 55 28 C55 39 46 46 33 47 C48 47 57 56 57 68 C57 81 47 89 35 89 "
          "C27 89 19 86 14 79"],
    "4": ["M47 87 L47 13 L13 65 L60 65"],
    "5": ["M54 13 L23 13 L19 45 C25 40 31 39 37 39 C49 39 57 49 57 63 C57 78 47 89 34 89 C26 89 19 86 14 80"],
    "6": ["M51 17 C46 13 41 11 36 11 C22 11 13 29 13 52 C13 75 22 89 36 89 C49 89 57 79 57 66 C57 53 48 45 36 45 "
          "C24 45 14 53 13 62"],
    "7": ["M13 14 L57 14 L29 87"],
    "8": [("e", 35, 30, 17, 17), ("e", 35, 67, 21, 21)],
    "9": ["M19 83 C24 87 29 89 34 89 C48 89 57 71 57 48 C57 25 48 11 34 11 C21 11 13 21 13 34 C13 47 22 55 34 55 "
          "C46 55 56 47 57 38"],
    "plus": ["M35 26 L35 74 M11 50 L59 50"],
    "minus": ["M13 50 L57 50"],
    "equals": ["M13 38 L57 38 M13 62 L57 62"],
    "question": ["M19 31 C19 17 28 11 36 11 C48 11 54 19 54 28 C54 41 36 44 36 62", ("dot", 36, 83, 7)],
}


def _mark(s, colour, width):
    if isinstance(s, tuple) and s[0] == "e":
        _, cx, cy, rx, ry = s
        return ellipse(cx, cy, rx, ry, "none", extra=' stroke="%s" stroke-width="%d"' % (colour, width))
    if isinstance(s, tuple) and s[0] == "dot":
        _, cx, cy, r = s
        return circle(cx, cy, r + (width - 15) / 2.0, colour)
    return path(s, "none", extra=' stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"'
                % (colour, width))


def glyph_svg(name):
    marks = STROKES[name]
    items = [_mark(s, RIM, 27) for s in marks] + [_mark(s, INK, 15) for s in marks]
    return svg(W, H, "Glyph '%s' for number labels: navy stroke, white rim." % name, [g(items)])


def write_all(write):
    for name in STROKES:
        write("classroom/glyphs/%s.svg" % name, glyph_svg(name))

"""The bus puzzle: a picture of the school bus cut into five parts that do not overlap, an outline
shape for each part, the finished picture, and the workshop it is built in.

Puzzle units: the finished bus is drawn around (0, 0). Each part and its outline share one frame,
so a part placed at its outline's origin covers it exactly; PARTS gives each frame's centre
(where the outline sits relative to the bus's centre) and size.
"""
import math

from frame import Frame, rounded_rect_cmds
from kit import lgrad

BUS_L, BUS_R, BUS_B, BUS_T = -3.0, 3.0, -1.0, 1.3
CUT_X = -0.1  # rear and front halves of the body meet here
DOOR = (0.6, -0.88, 1.25, 1.08)
WHEELS = [(-1.9, -1.2), (1.95, -1.2)]
WHEEL_R, ARCH_R = 0.58, 0.64
WINDOWS = [-2.55, -1.6, -0.65]
WIN_W, WIN_Y0, WIN_Y1 = 0.78, 0.15, 1.05
SHIELD = [(1.45, 0.05), (2.72, 0.05), (2.62, 1.05), (1.45, 1.05)]

PARTS = {
    "Roof": Frame(-2.9, 2.62, 1.25, 2.05),
    "RearBody": Frame(BUS_L - 0.05, CUT_X, BUS_B - 0.02, BUS_T + 0.02),
    "FrontBody": Frame(CUT_X, BUS_R + 0.1, BUS_B - 0.02, BUS_T + 0.02),
    "Door": Frame(DOOR[0] - 0.02, DOOR[2] + 0.02, DOOR[1] - 0.02, DOOR[3] + 0.02),
    "Wheels": Frame(BUS_L - 0.12, BUS_R + 0.12, -1.83, -0.57),
}
FULL = Frame(BUS_L - 0.15, BUS_R + 0.15, -1.85, 2.1)

PAINT = [(0, "#FFD95C"), (1, "#F7B514")]
KIDS = [("#F9D3B4", "#F2B33D"), ("#9B6B4A", "#2B2B2B"), ("#E9B893", "#B5532C"), ("#6B4431", "#1F1A17")]


def centre(frame):
    return ((frame.x0 + frame.x1) / 2, (frame.y0 + frame.y1) / 2), (frame.x1 - frame.x0, frame.y1 - frame.y0)


# --- shapes, each in puzzle units ----------------------------------------------------------------
def _arches(part_x0, part_x1):
    return [(x, y) for x, y in WHEELS if part_x0 <= x <= part_x1]


def rear_outline_cmds():
    x0, x1, b, t = BUS_L, CUT_X, BUS_B, BUS_T
    cmds = [("M", x1, t), ("L", x0 + 0.4, t), ("Q", x0, t, x0, t - 0.4), ("L", x0, b + 0.2), ("Q", x0, b, x0 + 0.2, b)]
    for x, y in _arches(x0, x1):
        dx = (ARCH_R ** 2 - (b - y) ** 2) ** 0.5
        cmds += [("L", x - dx, b), ("A", ARCH_R, x + dx, b, 0)]
    return cmds + [("L", x1, b), ("Z",)]


def front_outline_cmds():
    x0, x1, b, t = CUT_X, BUS_R, BUS_B, BUS_T
    cmds = [("M", x0, b)]
    for x, y in _arches(x0, x1):
        dx = (ARCH_R ** 2 - (b - y) ** 2) ** 0.5
        cmds += [("L", x - dx, b), ("A", ARCH_R, x + dx, b, 0)]
    cmds += [("L", x1 - 0.2, b), ("Q", x1, b, x1, b + 0.2), ("L", x1, 0.1), ("L", x1 - 0.12, t - 0.35),
             ("Q", x1 - 0.18, t, x1 - 0.55, t), ("L", x0, t), ("Z",)]
    return cmds


def door_cmds():
    x0, y0, x1, y1 = DOOR
    return rounded_rect_cmds(x0, y0, x1, y1, 0.08)


def roof_cmds():
    return [("M", -2.65, 1.3), ("Q", -2.85, 1.3, -2.8, 1.48), ("Q", -2.7, 1.72, -2.4, 1.72), ("L", 2.1, 1.72),
            ("Q", 2.45, 1.72, 2.55, 1.5), ("Q", 2.6, 1.3, 2.4, 1.3), ("Z",)]


def _holes(windows, shield=False):
    cmds = []
    for x in windows:
        cmds += rounded_rect_cmds(x - WIN_W / 2, WIN_Y0, x + WIN_W / 2, WIN_Y1, 0.1)
    if shield:
        cmds += [("M",) + SHIELD[0]] + [("L",) + p for p in SHIELD[1:]] + [("Z",)]
    return cmds


# --- the parts as drawn ---------------------------------------------------------------------------
def kid_face(f, x, skin, hair):
    y = 0.55
    return [f.rect(x - 0.3, WIN_Y0, x + 0.3, 0.42, "#FFFFFF", rx=0.12), f.circle(x, y, 0.26, skin),
            f.path([("M", x - 0.27, y + 0.05), ("Q", x - 0.25, y + 0.34, x, y + 0.33), ("Q", x + 0.27, y + 0.32, x + 0.27, y + 0.06),
                    ("Q", x + 0.05, y + 0.2, x - 0.27, y + 0.05), ("Z",)], hair),
            f.circle(x - 0.09, y - 0.02, 0.03, "#2B2B2B"), f.circle(x + 0.09, y - 0.02, 0.03, "#2B2B2B"),
            f.stroke([("M", x - 0.08, y - 0.12), ("Q", x, y - 0.18, x + 0.08, y - 0.12)], "#B5553F", 0.025),
            f.circle(x - 0.16, y - 0.1, 0.04, "#FF9C8F", 0.6), f.circle(x + 0.16, y - 0.1, 0.04, "#FF9C8F", 0.6)]


def glass(f, windows, shield=False, faces=True):
    it = []
    for k, x in enumerate(windows):
        it.append(f.rect(x - WIN_W / 2, WIN_Y0, x + WIN_W / 2, WIN_Y1, "#BFE6FF", rx=0.1))
        if faces:
            it += kid_face(f, x, *KIDS[k % 4])
        it.append(f.poly([(x - WIN_W / 2 + 0.08, WIN_Y1 - 0.08), (x - 0.05, WIN_Y1 - 0.08), (x - WIN_W / 2 + 0.08, WIN_Y1 - 0.4)], "#FFFFFF", 0.45))
    if shield:
        it.append(f.poly(SHIELD, "#BFE6FF"))
        if faces:  # the driver, cap and all
            it += [f.rect(1.75, 0.05, 2.25, 0.4, "#3A79D6", rx=0.12), f.circle(2.02, 0.58, 0.24, "#F2C29B"),
                   f.path([("M", 1.78, 0.66), ("Q", 1.8, 0.92, 2.04, 0.92), ("Q", 2.26, 0.92, 2.28, 0.72), ("L", 2.4, 0.7), ("L", 1.8, 0.66), ("Z",)], "#2456A8"),
                   f.circle(2.14, 0.58, 0.03, "#2B2B2B"), f.stroke([("M", 2.06, 0.46), ("Q", 2.13, 0.42, 2.2, 0.47)], "#B5553F", 0.025)]
        it.append(f.poly([(1.55, 0.95), (1.95, 0.95), (1.55, 0.55)], "#FFFFFF", 0.4))
    for x in windows:
        it.append(f.stroke(rounded_rect_cmds(x - WIN_W / 2, WIN_Y0, x + WIN_W / 2, WIN_Y1, 0.1), "#3E4A5C", 0.06))
    if shield:
        it.append(f.stroke([("M",) + SHIELD[0]] + [("L",) + p for p in SHIELD[1:]] + [("Z",)], "#3E4A5C", 0.06))
    return it


def draw_rear(f, gid="rear"):
    defs = [lgrad(gid, 0, f.Y(BUS_T), 0, f.Y(BUS_B), PAINT)]
    it = glass(f, WINDOWS)
    it += [f.path(rear_outline_cmds() + _holes(WINDOWS), "url(#%s)" % gid, extra=' fill-rule="evenodd"'),
           f.stroke(rear_outline_cmds()[:-2], "#E09A00", 0.05),
           f.rect(BUS_L, -0.2, CUT_X, 0.0, "#FF8A1F"), f.rect(BUS_L, -0.62, CUT_X, -0.52, "#2F3542", 0.85),
           f.rect(BUS_L - 0.04, -0.05, BUS_L + 0.1, 0.35, "#E8453C", rx=0.04),
           f.star(-2.55, -0.36, 0.13, "#E8453C"), f.star(-0.75, -0.36, 0.13, "#3D8BE8"),
           f.stroke([("M", BUS_L + 0.4, BUS_T - 0.08), ("L", CUT_X, BUS_T - 0.08)], "#FFFFFF", 0.05, 0.6)]
    return it, defs


def draw_front(f, gid="front"):
    defs = [lgrad(gid, 0, f.Y(BUS_T), 0, f.Y(BUS_B), PAINT)]
    x0, y0, x1, y1 = DOOR
    it = glass(f, [], shield=True)
    it += [f.path(front_outline_cmds() + _holes([], shield=True), "url(#%s)" % gid, extra=' fill-rule="evenodd"'),
           f.stroke(front_outline_cmds()[1:-1], "#E09A00", 0.05),
           f.rect(CUT_X, -0.2, x0, 0.0, "#FF8A1F"), f.rect(x1, -0.2, BUS_R, 0.0, "#FF8A1F"),
           f.rect(CUT_X, -0.62, x0, -0.52, "#2F3542", 0.85), f.rect(x1, -0.62, BUS_R - 0.05, -0.52, "#2F3542", 0.85),
           f.star(0.25, -0.36, 0.13, "#4FAE5A"),
           f.circle(BUS_R - 0.1, -0.3, 0.15, "#FFFFFF"), f.circle(BUS_R - 0.1, -0.3, 0.1, "#FFF1A6"),
           f.rect(BUS_R - 0.02, 0.5, BUS_R + 0.08, 0.9, "#2F3542", rx=0.03),
           f.stroke([("M", CUT_X, BUS_T - 0.08), ("L", BUS_R - 0.55, BUS_T - 0.08)], "#FFFFFF", 0.05, 0.6),
           f.stroke(door_cmds(), "#E8A300", 0.06)]
    return it, defs


def draw_door(f):
    x0, y0, x1, y1 = DOOR
    mid = (x0 + x1) / 2
    it = [f.path(door_cmds(), "#F2B200")]
    for a, b in ((x0 + 0.05, mid - 0.02), (mid + 0.02, x1 - 0.05)):
        it += [f.rect(a, 0.15, b, y1 - 0.07, "#BFE6FF", rx=0.04), f.rect(a, y0 + 0.07, b, 0.05, "#FFE27A", rx=0.04),
               f.stroke([("M", a + 0.07, y1 - 0.2), ("L", a + 0.07, 0.55)], "#FFFFFF", 0.035, 0.8)]
    it.append(f.rect(mid - 0.02, y0, mid + 0.02, y1, "#2F3542"))
    return it, []


def draw_roof(f):
    return [f.path(roof_cmds(), "#FFC928"), f.stroke(roof_cmds()[1:-2], "#E09A00", 0.05),
            f.rect(-1.2, 1.68, 0.6, 2.0, "#FF8A1F", rx=0.1), f.rect(-1.13, 1.74, 0.53, 1.94, "#FFE066", rx=0.07),
            f.star(-0.3, 1.84, 0.11, "#E8453C"), f.circle(-0.8, 1.84, 0.05, "#3D8BE8"), f.circle(0.2, 1.84, 0.05, "#4FAE5A"),
            f.ellipse(-2.35, 1.74, 0.14, 0.08, "#FF8A1F"), f.ellipse(2.0, 1.74, 0.14, 0.08, "#FF8A1F"),
            f.stroke([("M", -2.3, 1.55), ("L", 2.1, 1.55)], "#FFFFFF", 0.06, 0.55)], []


def wheel(f, x, y):
    it = [f.circle(x, y, WHEEL_R, "#2E3440"), f.circle(x, y, WHEEL_R * 0.84, "#454E5E"), f.circle(x, y, WHEEL_R * 0.6, "#E3E8EE")]
    for k in range(5):
        a = math.radians(90 + 72 * k)
        it.append(f.stroke([("M", x + 0.1 * math.cos(a), y + 0.1 * math.sin(a)), ("L", x + 0.3 * math.cos(a), y + 0.3 * math.sin(a))],
                           "#AEB8C4", 0.05))
    return it + [f.circle(x, y, 0.12, "#FFC928"), f.circle(x, y, 0.05, "#E09A00")]


def draw_wheels(f):
    it = [f.rect(BUS_L - 0.1, -1.26, BUS_L + 0.7, -0.98, "#4A5566", rx=0.1), f.rect(BUS_R - 0.7, -1.26, BUS_R + 0.1, -0.98, "#4A5566", rx=0.1),
          f.rect(BUS_L + 0.5, -1.2, BUS_R - 0.5, -1.02, "#3A3F4B", rx=0.06)]
    for x, y in WHEELS:
        it += wheel(f, x, y)
    return it, []


DRAW = {"Roof": draw_roof, "RearBody": draw_rear, "FrontBody": draw_front, "Door": draw_door, "Wheels": draw_wheels}
SHAPES = {"Roof": lambda: [roof_cmds()], "RearBody": lambda: [rear_outline_cmds()], "FrontBody": lambda: [front_outline_cmds()],
          "Door": lambda: [door_cmds()],
          "Wheels": lambda: [rounded_rect_cmds(BUS_L - 0.1, -1.26, BUS_R + 0.1, -0.98, 0.1)] +
                            [[("M", x + WHEEL_R, y), ("A", WHEEL_R, x - WHEEL_R, y), ("A", WHEEL_R, x + WHEEL_R, y), ("Z",)] for x, y in WHEELS]}


def part_svg(name):
    f = PARTS[name]
    it, defs = DRAW[name](f)
    return f.svg("Bus puzzle part \"%s\"; its outline shares this frame." % name, it, defs)


def outline_svg(name):
    f = PARTS[name]
    it = []
    for cmds in SHAPES[name]():
        it.append(f.path(cmds, "#FFFFFF", 0.7))
        it.append(f.stroke(cmds, "#4F6E9B", 0.06, extra=' stroke-dasharray="14 10"'))
    return f.svg("Outline of bus puzzle part \"%s\": where it goes, drawn as a pale shape with a dashed edge." % name, it)


def full_bus_svg():
    f = FULL
    it, defs = [], []
    for name in ("Wheels", "Roof", "RearBody", "FrontBody", "Door"):
        draw = DRAW[name]
        if name in ("RearBody", "FrontBody"):
            items, d = draw(f, gid="full" + name)
        else:
            items, d = draw(f)
        it += items
        defs += d
    # a little shine: the bus is ready
    it += [f.star(BUS_R + 0.02, BUS_T + 0.5, 0.16, "#FFFFFF", 0.9), f.star(BUS_L + 0.2, BUS_T + 0.65, 0.12, "#FFFFFF", 0.8)]
    return f.svg("The finished bus of the puzzle, every part in place; it fades in over the outlines.", it, defs)


def workshop():
    f = Frame(-12, 12, -5, 5)
    defs = [lgrad("wall", 0, f.Y(5), 0, f.Y(-1.2), [(0, "#BFE3F7"), (1, "#DDF1FB")]),
            lgrad("floor", 0, f.Y(-1.2), 0, f.Y(-5), [(0, "#D7DCE2"), (1, "#C3C9D1")])]
    it = [f.rect(-12, -1.2, 12, 5, "url(#wall)"), f.rect(-12, -5, 12, -1.2, "url(#floor)"),
          f.rect(-12, -1.32, 12, -1.2, "#9FB3C8")]
    # Nothing stands where a screen's edge falls: what every screen shows keeps within |x| 7.85,
    # what wide screens add lies whole between |x| 9.05 and 10.7.
    # wall panels and a window with the sky
    for x in range(-12, 12, 3):
        it.append(f.rect(x + 0.06, -1.2, x + 0.1, 5, "#A9D3EC", 0.6))
    # (the window keeps clear of the grown-ups' home button in the top-left corner)
    it += [f.rect(-6.7, 2.55, -3.8, 4.3, "#FFFFFF", rx=0.12), f.rect(-6.55, 2.7, -3.95, 4.15, "#8ED2FA", rx=0.08),
           f.circle(-4.55, 3.65, 0.28, "#FFE066"), f.ellipse(-5.95, 3.05, 0.55, 0.18, "#FFFFFF"), f.circle(-6.1, 3.16, 0.24, "#FFFFFF"),
           f.rect(-5.28, 2.7, -5.22, 4.15, "#FFFFFF"), f.rect(-6.55, 3.4, -3.95, 3.46, "#FFFFFF")]
    # the blueprint board the outlines lie on
    it += [f.rect(-3.42, -0.9, 3.48, 3.65, "#2F3542", 0.2, rx=0.2), f.rect(-3.5, -0.8, 3.4, 3.7, "#2F6FBF", rx=0.2),
           f.rect(-3.35, -0.65, 3.25, 3.55, "#3A82D8", rx=0.12)]
    for k in range(1, 14):
        x = -3.35 + 0.47 * k
        it.append(f.rect(x, -0.65, x + 0.02, 3.55, "#FFFFFF", 0.18))
    for k in range(1, 9):
        y = -0.65 + 0.45 * k
        it.append(f.rect(-3.35, y, 3.25, y + 0.02, "#FFFFFF", 0.18))
    for x, y in ((-3.3, 3.5), (3.2, 3.5), (-3.3, -0.6), (3.2, -0.6)):
        it.append(f.circle(x, y, 0.08, "#D9E2EC"))
    # a pegboard of tools above the front of the bus
    it += [f.rect(4.3, 2.5, 7.8, 4.45, "#E8C48F", rx=0.1)]
    for gx in range(6):
        for gy in range(3):
            it.append(f.circle(4.55 + 0.6 * gx, 2.75 + 0.6 * gy, 0.04, "#B8905E"))
    it += [f.rect(4.82, 2.8, 4.96, 4.0, "#7D8896", rx=0.05), f.circle(4.89, 4.05, 0.22, "#7D8896"), f.circle(4.89, 4.1, 0.1, "#E8C48F"),
           f.rect(5.75, 2.85, 5.87, 4.1, "#C97F45", rx=0.04), f.rect(5.45, 3.9, 6.2, 4.2, "#6B7280", rx=0.06),
           f.rect(6.6, 2.75, 6.7, 3.5, "#B8C2CF", rx=0.03), f.rect(6.5, 3.5, 6.8, 4.2, "#E8453C", rx=0.1),
           f.rect(7.2, 2.75, 7.38, 3.9, "#3D8BE8", rx=0.08), f.circle(7.29, 4.02, 0.15, "#3D8BE8")]
    # a toolbox by the wall
    it += [f.rect(5.9, -1.3, 7.5, -0.4, "#E8453C", rx=0.1), f.rect(6.45, -0.4, 6.95, -0.2, "#B8322B", rx=0.05),
           f.rect(5.9, -0.9, 7.5, -0.82, "#B8322B")]
    # for wide screens: a clock and tyres on the left, a shelf of paint tins and a cone on the right
    it += [f.circle(-9.85, 2.3, 0.72, "#FFFFFF"), f.circle(-9.85, 2.3, 0.6, "#FFF6D8"),
           f.rect(-9.88, 2.3, -9.82, 2.75, "#2F3542"), f.rect(-9.85, 2.27, -9.5, 2.33, "#2F3542"), f.circle(-9.85, 2.3, 0.06, "#E8453C")]
    for k in range(3):
        y = -1.05 + 0.42 * k
        it += [f.ellipse(-9.85, y, 0.8, 0.24, "#2E3440"), f.ellipse(-9.85, y + 0.05, 0.38, 0.09, "#4A5363")]
    it += [f.rect(9.1, 2.3, 10.6, 2.42, "#B8905E", rx=0.04)]
    for k, c in enumerate(("#3D8BE8", "#FFD23F", "#5DB85C")):
        x = 9.4 + 0.45 * k
        it += [f.rect(x - 0.18, 2.42, x + 0.18, 2.9, c, rx=0.05), f.rect(x - 0.18, 2.82, x + 0.18, 2.9, "#7D8896")]
    it += [f.poly([(9.45, -1.4), (10.35, -1.4), (10.0, 0.3), (9.8, 0.3)], "#FF8A1F"), f.rect(9.3, -1.5, 10.5, -1.35, "#E06A10", rx=0.04),
           f.rect(9.55, -0.85, 10.25, -0.65, "#FFFFFF"), f.rect(9.67, -0.2, 10.13, -0.02, "#FFFFFF")]
    # the floor: a work mat where the loose parts lie, and yellow bay lines
    it += [f.rect(-7.2, -4.6, 7.2, -1.6, "#9AA5B4", 0.35, rx=0.3)]
    for x in (-11.5, 11.3):
        it.append(f.rect(x, -5, x + 0.2, -1.3, "#FFD23F", 0.8))
    return f.svg("The workshop of the bus puzzle: a blueprint board on the wall for the outlines, a pegboard of "
                 "tools, tyres, a cone and a mat on the floor for the loose parts.", it, defs)


def write_all(write):
    for name in PARTS:
        write("bus/puzzle/%s.svg" % name.lower(), part_svg(name))
        write("bus/puzzle/%s_outline.svg" % name.lower(), outline_svg(name))
    write("bus/puzzle/full_bus.svg", full_bus_svg())
    write("bus/puzzle/workshop.svg", workshop())

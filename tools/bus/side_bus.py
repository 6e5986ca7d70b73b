"""The school bus seen from the side, facing right, in pieces that sort around the children.

Every piece is drawn in the bus's own units (1 unit = 100 px; the bus object's origin is (0, 0)),
so a piece placed at its frame's centre lines up with the others. The body is cut at SPLIT: the
part below it draws under the children walking on the pavement, the part above it over the
children sitting at the windows.
"""
from frame import Frame, rounded_rect_cmds

REAR, FRONT = -3.59, 2.1
BOTTOM, ROOF = -0.45, 4.1
SPLIT = 1.28
WHEEL_R = 0.5
WHEELS = {"Gtyre": (-2.55, -0.35), "Ftyre": (1.62, -0.35)}
SEATS = [-3.03, -2.07, -1.11, -0.15]  # x of the four seats; the seated child's centre is at SEAT_Y
SEAT_Y = 2.47
WIN_W, WIN_Y0, WIN_Y1 = 0.84, 2.3, 3.85
DOOR_X0, DOOR_X1, DOOR_Y0, DOOR_Y1 = 0.48, 1.12, 0.28, 3.9
SHIELD = [(1.25, 2.2), (1.98, 2.2), (1.86, 3.72), (1.25, 3.72)]

YELLOW_TOP, YELLOW_MID, YELLOW_LOW = "#FFD95C", "#FFC928", "#F7B514"
RIM = "#E09A00"
FRAME_COL = "#3E4A5C"
GLASS = "#BFE6FF"

# Where each piece's frame lies in bus units; the scene places each piece at its frame's centre.
FRAMES = {
    "interior": Frame(REAR, FRONT, SPLIT, ROOF),
    "body_upper": Frame(REAR - 0.05, FRONT + 0.25, SPLIT, ROOF + 0.4),
    "body_lower": Frame(REAR - 0.08, FRONT + 0.08, BOTTOM - 0.05, SPLIT),
    "door_upper": Frame(DOOR_X0 - 0.04, DOOR_X1 + 0.04, SPLIT, DOOR_Y1 + 0.05),
    "door_lower": Frame(DOOR_X0 - 0.04, DOOR_X1 + 0.04, -0.32, SPLIT),
}


def centre(name):
    f = FRAMES[name]
    return ((f.x0 + f.x1) / 2, (f.y0 + f.y1) / 2), (f.x1 - f.x0, f.y1 - f.y0)


def _paint(f, gid, y0, y1, stops):
    from kit import lgrad
    return lgrad(gid, 0, f.Y(y1), 0, f.Y(y0), stops)


def interior():
    f = FRAMES["interior"]
    defs = [_paint(f, "wall", SPLIT, ROOF, [(0, "#FFF6DF"), (1, "#F6DDB0")])]
    it = [f.path(_silhouette_above_sill(), "url(#wall)"),
          f.rect(REAR + 0.3, ROOF - 0.2, FRONT - 0.5, ROOF - 0.12, "#E9C98F"),  # the ceiling strip
          f.rect(REAR + 0.1, 3.62, FRONT - 0.3, 3.67, "#D4AE6E", 0.8)]         # the luggage rail
    for i, x in enumerate(SEATS):
        col, dark = ("#E8453C", "#C33128") if i % 2 == 0 else ("#3D8BE8", "#2A6CC0")
        it += [f.rect(x - 0.52, 2.1, x - 0.28, 3.25, col, rx=0.1), f.rect(x - 0.52, 2.1, x - 0.45, 3.2, dark, 0.6, rx=0.04),
               f.rect(x - 0.55, 3.1, x - 0.25, 3.3, col, rx=0.09)]
    # the grab pole inside the door and the driver at the wheel
    it += [f.rect(0.36, SPLIT, 0.42, 3.9, "#B8C2CF", rx=0.03), f.rect(1.18, SPLIT, 1.24, 3.9, "#B8C2CF", rx=0.03)]
    it += [f.rect(1.36, 2.15, 1.84, 2.86, "#3A79D6", rx=0.16),                         # shirt
           f.circle(1.62, 3.14, 0.27, "#F2C29B"), f.circle(1.47, 3.12, 0.08, "#E5AD84"),  # head, ear
           f.path([("M", 1.34, 3.24), ("Q", 1.36, 3.56, 1.64, 3.56), ("Q", 1.9, 3.56, 1.9, 3.3), ("L", 2.04, 3.27),
                   ("L", 2.02, 3.2), ("L", 1.38, 3.22), ("Z",)], "#2456A8"),                # cap with its peak forward
           f.circle(1.77, 3.15, 0.035, "#2B2B2B"),
           f.stroke([("M", 1.7, 3.0), ("Q", 1.78, 2.96, 1.84, 3.02)], "#B5553F", 0.025),
           f.circle(1.82, 3.06, 0.05, "#FF9C8F", 0.6),
           f.stroke([("M", 1.94, 2.5), ("L", 1.86, 2.98)], "#2F3542", 0.07)]             # the wheel
    return f.svg("Inside the school bus: the back wall seen through the windows, a seat back behind each "
                 "of the four seats, the grab poles by the door and the driver at the wheel.", it, defs)


def _silhouette_above_sill():
    return [("M", REAR, SPLIT), ("L", REAR, ROOF - 0.5), ("Q", REAR, ROOF, REAR + 0.5, ROOF), ("L", FRONT - 0.62, ROOF),
            ("Q", FRONT - 0.12, ROOF - 0.02, FRONT - 0.15, 3.6), ("L", FRONT, 2.1), ("L", FRONT, SPLIT), ("Z",)]


def _window_holes(f):
    cmds = []
    for x in SEATS:
        cmds += rounded_rect_cmds(x - WIN_W / 2, WIN_Y0, x + WIN_W / 2, WIN_Y1, 0.12)
    cmds += [("M",) + SHIELD[0]] + [("L",) + p for p in SHIELD[1:]] + [("Z",)]
    return cmds


def body_upper():
    f = FRAMES["body_upper"]
    defs = [_paint(f, "paint", SPLIT, ROOF, [(0, YELLOW_TOP), (1, YELLOW_MID)])]
    outer = [("M", REAR, SPLIT), ("L", REAR, ROOF - 0.5), ("Q", REAR, ROOF, REAR + 0.5, ROOF), ("L", FRONT - 0.62, ROOF),
             ("Q", FRONT - 0.12, ROOF - 0.02, FRONT - 0.15, 3.6), ("L", FRONT, 2.1), ("L", FRONT, SPLIT),
             ("L", DOOR_X1, SPLIT), ("L", DOOR_X1, DOOR_Y1 - 0.12), ("Q", DOOR_X1, DOOR_Y1, DOOR_X1 - 0.12, DOOR_Y1),
             ("L", DOOR_X0 + 0.12, DOOR_Y1), ("Q", DOOR_X0, DOOR_Y1, DOOR_X0, DOOR_Y1 - 0.12), ("L", DOOR_X0, SPLIT), ("Z",)]
    it = [f.path(outer + _window_holes(f), "url(#paint)", extra=' fill-rule="evenodd"')]
    # the rim along the outside only (the cut at SPLIT stays clean against the lower half)
    it.append(f.stroke(outer[:7], RIM, 0.05))
    it.append(f.stroke([("M", FRONT - 0.62, ROOF - 0.1), ("L", REAR + 0.5, ROOF - 0.1)], "#FFFFFF", 0.07, 0.6))  # roof shine
    for x0, x1 in ((REAR, DOOR_X0), (DOOR_X1, FRONT)):
        it += [f.rect(x0, 1.72, x1, 1.92, "#FF8A1F"), f.rect(x0, 1.92, x1, 1.96, "#FFFFFF", 0.5)]
    for x in SEATS:
        it.append(f.stroke(rounded_rect_cmds(x - WIN_W / 2, WIN_Y0, x + WIN_W / 2, WIN_Y1, 0.12), FRAME_COL, 0.06))
        it.append(f.stroke([("M", x - WIN_W / 2 + 0.1, WIN_Y1 - 0.12), ("L", x - WIN_W / 2 + 0.3, WIN_Y1 - 0.12)],
                           "#FFFFFF", 0.05, 0.7))
    it.append(f.stroke([("M",) + SHIELD[0]] + [("L",) + p for p in SHIELD[1:]] + [("Z",)], FRAME_COL, 0.06))
    it.append(f.stroke([("M", DOOR_X0, SPLIT), ("L", DOOR_X0, DOOR_Y1 - 0.12), ("Q", DOOR_X0, DOOR_Y1, DOOR_X0 + 0.12, DOOR_Y1),
                        ("L", DOOR_X1 - 0.12, DOOR_Y1), ("Q", DOOR_X1, DOOR_Y1, DOOR_X1, DOOR_Y1 - 0.12), ("L", DOOR_X1, SPLIT)],
                       "#E8A300", 0.08))
    # the roof sign with its star and the amber lights at both ends
    it += [f.rect(-1.55, ROOF - 0.04, 0.15, ROOF + 0.3, "#FF8A1F", rx=0.1), f.rect(-1.48, ROOF + 0.02, 0.08, ROOF + 0.24, "#FFE066", rx=0.07),
           f.star(-0.7, ROOF + 0.13, 0.11, "#E8453C"), f.circle(-1.2, ROOF + 0.13, 0.05, "#3D8BE8"), f.circle(-0.2, ROOF + 0.13, 0.05, "#4FAE5A"),
           f.ellipse(REAR + 0.42, ROOF + 0.04, 0.14, 0.08, "#FF8A1F"), f.ellipse(FRONT - 0.78, ROOF + 0.04, 0.14, 0.08, "#FF8A1F")]
    # the mirror on its arm
    it += [f.stroke([("M", FRONT - 0.06, 3.05), ("L", FRONT + 0.14, 3.0)], "#2F3542", 0.05),
           f.rect(FRONT + 0.08, 2.6, FRONT + 0.22, 3.04, "#2F3542", rx=0.06), f.rect(FRONT + 0.11, 2.64, FRONT + 0.19, 3.0, "#9FD8FA", rx=0.04)]
    return f.svg("The school bus above the window sill: roof with its sign, four passenger windows and the "
                 "windscreen left open so the children and the driver inside show, the doorway open above the "
                 "door's lower panels.", it, defs)


def body_lower():
    f = FRAMES["body_lower"]
    defs = [_paint(f, "paint", BOTTOM, SPLIT, [(0, YELLOW_MID), (1, YELLOW_LOW)])]
    outer = [("M", REAR, SPLIT), ("L", REAR, BOTTOM + 0.25), ("Q", REAR, BOTTOM, REAR + 0.25, BOTTOM), ("L", FRONT - 0.2, BOTTOM),
             ("Q", FRONT, BOTTOM, FRONT, BOTTOM + 0.2), ("L", FRONT, SPLIT), ("Z",)]
    it = [f.path(outer, "url(#paint)"), f.stroke(outer[:6], RIM, 0.05)]
    for x0, x1 in ((REAR, DOOR_X0), (DOOR_X1, FRONT)):
        it += [f.rect(x0, 0.42, x1, 0.56, "#2F3542", 0.85), f.rect(x0, 1.1, x1, 1.16, "#FFFFFF", 0.35)]
    for x, col in zip(SEATS, ("#E8453C", "#3D8BE8", "#4FAE5A", "#9B59D0")):
        it.append(f.star(x, 0.88, 0.17, col))
    # wheel wells, bumpers, lights
    for (x, y) in WHEELS.values():
        r = WHEEL_R + 0.1
        dx = (r * r - (BOTTOM - y) ** 2) ** 0.5
        it.append(f.path([("M", x - dx, BOTTOM), ("A", r, x + dx, BOTTOM, 1), ("Z",)], "#3A3F4B"))
        it.append(f.stroke([("M", x - dx, BOTTOM), ("A", r, x + dx, BOTTOM, 1)], "#E8A300", 0.06))
    it += [f.rect(REAR - 0.06, BOTTOM - 0.03, REAR + 0.5, BOTTOM + 0.26, "#4A5566", rx=0.1),
           f.rect(FRONT - 0.5, BOTTOM - 0.03, FRONT + 0.07, BOTTOM + 0.26, "#4A5566", rx=0.1),
           f.rect(REAR - 0.02, 0.62, REAR + 0.12, 1.0, "#E8453C", rx=0.05),
           f.circle(FRONT - 0.08, 0.78, 0.16, "#FFFFFF"), f.circle(FRONT - 0.08, 0.78, 0.11, "#FFF1A6"),
           f.rect(FRONT - 0.1, 0.3, FRONT + 0.02, 0.46, "#FF8A1F", rx=0.04)]
    return f.svg("The school bus below the window sill: yellow side with a black rub rail, four stars, wheel "
                 "wells, bumpers, head and tail lights. It sorts under the children on the pavement.", it, defs)


def door_upper():
    f = FRAMES["door_upper"]
    mid = (DOOR_X0 + DOOR_X1) / 2
    it = []
    for x0, x1 in ((DOOR_X0 + 0.04, mid - 0.01), (mid + 0.01, DOOR_X1 - 0.04)):
        it += [f.rect(x0 + 0.03, SPLIT, x1 - 0.03, DOOR_Y1 - 0.09, GLASS, 0.35, rx=0.04),
               f.stroke(rounded_rect_cmds(x0 + 0.03, SPLIT - 0.1, x1 - 0.03, DOOR_Y1 - 0.09, 0.05), "#F2B200", 0.06),
               f.stroke([("M", x0 + 0.1, DOOR_Y1 - 0.35), ("L", x0 + 0.1, DOOR_Y1 - 0.9)], "#FFFFFF", 0.04, 0.8)]
    it.append(f.rect(mid - 0.02, SPLIT, mid + 0.02, DOOR_Y1 - 0.06, "#2F3542"))
    return f.svg("The bus door's glass panes (see-through, so the children inside show faintly).", it)


def door_lower():
    f = FRAMES["door_lower"]
    mid = (DOOR_X0 + DOOR_X1) / 2
    it = [f.rect(DOOR_X0 - 0.03, -0.32, DOOR_X1 + 0.03, DOOR_Y0, "#4A5566", rx=0.05),
          f.rect(DOOR_X0 + 0.02, -0.05, DOOR_X1 - 0.02, 0.02, "#8E99A8"), f.rect(DOOR_X0 + 0.02, -0.27, DOOR_X1 - 0.02, -0.2, "#8E99A8")]
    for x0, x1 in ((DOOR_X0 + 0.04, mid - 0.01), (mid + 0.01, DOOR_X1 - 0.04)):
        it += [f.rect(x0, DOOR_Y0, x1, SPLIT, "#F2B200", rx=0.05), f.rect(x0 + 0.05, DOOR_Y0 + 0.08, x1 - 0.05, SPLIT - 0.04, "#FFE27A", rx=0.04)]
    it.append(f.rect(mid - 0.02, DOOR_Y0, mid + 0.02, SPLIT, "#2F3542"))
    return f.svg("The bus door's lower panels and the step below it.", it)


def wheel():
    f = Frame(-0.5, 0.5, -0.5, 0.5)
    it = [f.circle(0, 0, 0.5, "#2E3440"), f.circle(0, 0, 0.42, "#454E5E"), f.circle(0, 0, 0.3, "#E3E8EE"),
          f.circle(0, 0, 0.3, "none", extra=' stroke="#AEB8C4" stroke-width="3"')]
    import math
    for k in range(5):
        a = math.radians(90 + 72 * k)
        it.append(f.stroke([("M", 0.1 * math.cos(a), 0.1 * math.sin(a)), ("L", 0.27 * math.cos(a), 0.27 * math.sin(a))], "#AEB8C4", 0.05))
        it.append(f.circle(0.2 * math.cos(a + 0.6), 0.2 * math.sin(a + 0.6), 0.035, "#7D8896"))
    it += [f.circle(0, 0, 0.12, "#FFC928"), f.circle(0, 0, 0.05, "#E09A00")]
    return f.svg("A bus wheel: tyre, silver rim with five spokes so a turn shows, yellow hub.", it)


def exhaust_puff():
    f = Frame(-0.3, 0.3, -0.3, 0.3)
    it = [f.circle(-0.08, -0.04, 0.18, "#FFFFFF", 0.9), f.circle(0.1, 0.02, 0.16, "#FFFFFF", 0.9),
          f.circle(0.0, 0.1, 0.15, "#F4F6F8", 0.9)]
    return f.svg("A puff of exhaust, drawn white and tinted by the particles.", it)


def write_all(write):
    write("bus/side/interior.svg", interior())
    write("bus/side/body_upper.svg", body_upper())
    write("bus/side/body_lower.svg", body_lower())
    write("bus/side/door_upper.svg", door_upper())
    write("bus/side/door_lower.svg", door_lower())
    write("bus/side/wheel.svg", wheel())
    write("bus/side/exhaust_puff.svg", exhaust_puff())

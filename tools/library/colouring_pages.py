"""The three colouring pages, as regions in page px (660 x 660, y down, 100 px a unit). Regions
are listed bottom to top: a later one lies over the earlier ones and takes their taps there.
Each region: (name, polygon points, details) where details are SVG items in page px drawn with
its outline (an eye's pupil, a smile), never filled by the child."""
import math

from common import OUTLINE, circle, ellipse, n, stroke
from shapes import blob_pts, clip_box, ellipse_pts, rect_pts, star_poly, wave_band

W = H = 660


def _page(pts):
    return clip_box(pts, 0, 0, W, H)


def house():
    sun_rays = []
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        sun_rays.append(stroke("M%s %s L%s %s" % (n(540 + 74 * math.cos(a)), n(112 + 74 * math.sin(a)),
                                                  n(540 + 96 * math.cos(a)), n(112 + 96 * math.sin(a))), OUTLINE, 7))
    return [
        ("Sky", [(0, 0), (W, 0), (W, 470), (0, 470)], []),
        ("Sun", ellipse_pts(540, 112, 58, 58), sun_rays + [circle(522, 104, 6, OUTLINE), circle(558, 104, 6, OUTLINE),
                                                          stroke("M520 128 Q540 146 560 128", OUTLINE, 6)]),
        ("Cloud", blob_pts([(150, 120, 46), (200, 98, 56), (254, 118, 44), (110, 136, 30), (290, 138, 28)]), []),
        ("Hill", _page(wave_band(-20, W + 20, 400, 560, 40, 0.8, phase=1.2)), []),
        ("Grass", _page(wave_band(-10, W + 10, 540, H, 10, 3.5)), []),
        ("Path", [(282, 540), (338, 540), (400, H), (220, H)], []),
        ("TreeTrunk", rect_pts(548, 380, 584, 556, 6), [stroke("M560 470 Q566 490 572 500", OUTLINE, 5)]),
        ("TreeTop", blob_pts([(566, 338, 62), (522, 360, 40), (610, 362, 40), (566, 286, 40)]), []),
        ("Chimney", rect_pts(372, 176, 414, 270), []),
        ("Wall", rect_pts(150, 300, 420, 544), []),
        ("Roof", [(120, 312), (285, 170), (450, 312)], []),
        ("Door", [(254, 544), (254, 450)] + [(284 + 30 * math.cos(math.radians(a)), 450 - 30 * math.sin(math.radians(a)))
                                              for a in range(180, -1, -15)] + [(314, 450), (314, 544)],
         [circle(302, 500, 6, OUTLINE)]),
        ("WindowLeft", rect_pts(176, 354, 232, 410, 6), [stroke("M204 354 L204 410 M176 382 L232 382", OUTLINE, 6)]),
        ("WindowRight", rect_pts(340, 354, 396, 410, 6), [stroke("M368 354 L368 410 M340 382 L396 382", OUTLINE, 6)]),
        ("Flower", [(x, y) for x, y in _petals(80, 560, 22, 5)], [circle(80, 560, 8, OUTLINE)]),
        ("Ball", ellipse_pts(500, 596, 34, 34), [stroke("M470 584 Q500 600 530 584", OUTLINE, 5)]),
    ]


def _petals(cx, cy, r, k):
    """A flower's outline: k round petals about a middle."""
    circles = [(cx + r * math.cos(2 * math.pi * i / k - math.pi / 2), cy + r * math.sin(2 * math.pi * i / k - math.pi / 2), r * 0.8)
               for i in range(k)]
    return blob_pts([(cx, cy, r * 0.7)] + circles, k=24)


def fish():
    return [
        ("Water", [(0, 0), (W, 0), (W, H), (0, H)], []),
        ("Sand", _page(wave_band(-10, W + 10, 560, H, 14, 1.5)), []),
        ("RockLeft", blob_pts([(70, 560, 50), (120, 572, 36)]), []),
        ("WeedLeft", _weed(150, 590, 170, 34), []),
        ("WeedRight", _weed(560, 596, 210, 40, flip=True), []),
        ("Tail", [(470, 330), (590, 250), (570, 330), (590, 410)], []),
        ("FinTop", [(300, 250), (350, 180), (420, 200), (430, 262)], []),
        ("Body", ellipse_pts(330, 330, 170, 104), [stroke("M234 276 Q264 330 234 384", OUTLINE, 6),
                                                   stroke("M186 352 Q200 364 218 356", OUTLINE, 6)]),
        ("FinSide", [(320, 340), (390, 320), (400, 380), (340, 392)], []),
        ("Eye", ellipse_pts(210, 304, 24, 24), [circle(214, 306, 11, OUTLINE), circle(210, 300, 4, "#FFFFFF")]),
        ("BubbleBig", ellipse_pts(120, 200, 34, 34), [stroke("M104 188 Q110 178 122 176", OUTLINE, 5)]),
        ("BubbleMid", ellipse_pts(154, 120, 22, 22), []),
        ("BubbleSmall", ellipse_pts(130, 60, 14, 14), []),
        ("Starfish", star_poly(470, 600, 44, inner=0.48), [circle(462, 594, 4, OUTLINE), circle(478, 594, 4, OUTLINE)]),
        ("Shell", _shell(300, 616, 44), [stroke("M300 616 L284 584 M300 616 L300 578 M300 616 L316 584", OUTLINE, 5)]),
    ]


def _weed(x, base, height, width, flip=False):
    s = -1 if flip else 1
    left, right = [], []
    k = 12
    for i in range(k + 1):
        t = i / k
        y = base - height * t
        sway = s * 22 * math.sin(t * math.pi * 2.2)
        w = width * (1 - 0.8 * t) / 2
        left.append((x + sway - w, y))
        right.append((x + sway + w, y))
    return left + right[::-1]


def _shell(cx, cy, r):
    pts = [(cx + r * math.cos(math.radians(a)), cy - r * 0.9 * math.sin(math.radians(a))) for a in range(0, 181, 12)]
    return pts + [(cx - r * 0.35, cy + 10), (cx + r * 0.35, cy + 10)]


def butterfly():
    petals = []
    for k in range(5):
        a = -90 + k * 72
        px, py = 470 + 52 * math.cos(math.radians(a)), 420 + 52 * math.sin(math.radians(a))
        petals.append(("Petal%d" % (k + 1), ellipse_pts(px, py, 44, 30, rot=a), []))
    return [
        ("Sky", [(0, 0), (W, 0), (W, 520), (0, 520)], []),
        ("Sun", ellipse_pts(86, 86, 50, 50), [stroke("M72 82 L72 84 M100 82 L100 84", OUTLINE, 8),
                                              stroke("M70 100 Q86 114 102 100", OUTLINE, 6)]),
        ("Grass", _page(wave_band(-10, W + 10, 520, H, 12, 4)), []),
        ("Stem", [(462, 466), (478, 466), (484, 640), (456, 640)], []),
        ("LeafLeft", ellipse_pts(412, 560, 52, 22, rot=-30), [stroke("M372 582 L452 538", OUTLINE, 4)]),
        ("LeafRight", ellipse_pts(530, 590, 52, 22, rot=28), [stroke("M490 568 L570 612", OUTLINE, 4)]),
    ] + petals + [
        ("FlowerMiddle", ellipse_pts(470, 420, 30, 30), []),
        ("WingTopLeft", ellipse_pts(180, 200, 92, 70, rot=-30), [circle(168, 196, 16, OUTLINE)]),
        ("WingBottomLeft", ellipse_pts(196, 300, 62, 48, rot=30), []),
        ("WingTopRight", ellipse_pts(336, 200, 92, 70, rot=30), [circle(348, 196, 16, OUTLINE)]),
        ("WingBottomRight", ellipse_pts(320, 300, 62, 48, rot=-30), []),
        ("Body", ellipse_pts(258, 250, 20, 86), [stroke("M250 168 Q230 120 214 110 M266 168 Q286 120 302 110", OUTLINE, 6),
                                                 circle(214, 110, 8, OUTLINE), circle(302, 110, 8, OUTLINE)]),
    ]


PAGES = [("house", house), ("fish", fish), ("butterfly", butterfly)]

#!/usr/bin/env python3
"""Writes the playground's art into assets/art/playground/: the hub's park with its welcome card,
the four rides' sprites and the parks the rides stand in.

    python3 tools/playground/make_playground_art.py        # from the repository root

Each park is laid out in the world units of its scene (see park.py); the numbers that place the
rides here are the ones the scene files use, so change them together."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools", "rooms"))  # the shared SVG helpers

import rides  # noqa: E402
from kit import svg  # noqa: E402
from park import Park  # noqa: E402

OUT = os.path.join(ROOT, "assets", "art", "playground")


def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(text)


def back_row(p, horizon, x0, x1, seed_shift=0, size=1.0, gaps=()):
    """Trees behind the fence, a hill line, clouds: what every park shows at the back. No tree
    stands in the `gaps` (x ranges), so the sun shows there."""
    p.hills(horizon)
    x = x0
    k = seed_shift
    while x < x1:
        if not any(a <= x <= b for a, b in gaps):
            p.tree(x, horizon + 0.35 + (k % 2) * 0.25, size * (1.05 + 0.25 * ((k * 7) % 3) / 2), kind=k)
        x += (2.6 + ((k * 5) % 3) * 0.7) * size
        k += 1
    p.fence(horizon)


def hub():
    p = Park(0, 0, 48, 24, seed=3)
    p.sky(5.0)
    p.sun(11.2, 7.4, 0.8)  # its glow ends under the top edge, which a 4:3 screen stretches upward
    p.clouds([(-19, 8.2, 1.0), (-9.5, 8.7, 0.8), (-4.5, 8.9, 0.6), (3.5, 8.4, 0.9), (19.5, 8.6, 0.8)])
    p.birds([(-6, 8.2, 1), (-5.2, 8.6, 0.8), (8.5, 9.0, 0.9)])
    back_row(p, 5.0, -23.5, 24, size=0.85, gaps=[(8.8, 13.8)])
    p.lawn(5.0)
    p.bunting(-3.0, 3.2, 7.1, 0.4)
    p.sand(-7.2, 1.2, 4.0, 0.9)      # under the trampoline
    p.sand(7.8, -1.1, 5.4, 1.1)      # the slide's landing
    p.sand(-8.4, -7.2, 3.6, 1.1)     # the horse
    p.sand(6.1, -7.6, 6.4, 1.3)      # the see-saw
    p.path_band([(-24, -7.2), (-17, -7.0), (-10, -7.9), (-3, -8.0), (0, -8.2), (2, -9.5), (3, -11)], 3.4, 2.2)
    p.tufts(4.6, -10, 160)
    p.flowers(4.2, -10, 70, avoid=[(-7.2, 1.8, 3.4, 2.0), (7.6, 1.5, 5.0, 3.6), (-8.4, -5.2, 3.4, 3.8), (6.1, -6.4, 5.8, 2.4),
                                   (0, -6.5, 2.2, 4.0), (-10, -7.6, 14, 1.4)])
    p.bush(-16.5, 4.6, 1.3)
    p.bush(16.0, 4.4, 1.4, flowers="#FFFFFF")
    p.bush(-20.5, -3.0, 1.6)
    p.bush(20.5, -5.0, 1.8, flowers="#FFD43B")
    p.bench(0.6, 3.9, 0.9)
    p.lamp(-2.6, 4.1, 0.8)
    p.lamp(3.4, 4.1, 0.8)
    write("hub_background.svg", p.svg("The playground hub: 48 x 24 units centred on the camera (size 10). Horizon "
                                      "and fence at world y 5; sand under the trampoline (-7.2, 1.2), the slide "
                                      "(7.8, -1.1), the horse (-8.4, -7.2) and the see-saw (6.1, -7.6)."))
    q = Park(-14.6, -6.6, 4.4, 3.2, seed=5)
    q.bush(-14.6, -8.0, 2.2)
    write("entry_bush.svg", q.svg("A big bush by the playground's gate, in front of the child walking in (4.4 x 3.2 units)."))


def horse_park():
    p = Park(0, 0, 24, 11, seed=11)
    p.sky(0.9)
    # The sky and the trees' crowns stay under the top of the view (y 4.0 at 16:9), where the bar
    # leaves no room for the sun.
    p.clouds([(-8.5, 3.2, 0.6), (-3.5, 3.4, 0.5), (1.6, 3.3, 0.45), (9.5, 3.3, 0.5)])
    back_row(p, 0.9, -12, 12, seed_shift=2, size=0.5)
    p.lawn(0.9)
    p.sand(-0.8, -3.6, 4.2, 1.0)
    p.tufts(0.8, -5, 70)
    p.flowers(0.6, -5, 30, avoid=[(-0.8, -2.4, 3.8, 2.6)])
    p.bush(-9.5, -1.2, 1.2)
    p.bush(8.6, -2.4, 1.3, flowers="#FFFFFF")
    p.bench(5.2, -0.1, 0.6)
    write("horse_background.svg", p.svg("The spring horse's corner: 24 x 11 units (camera size 5). The horse's plate "
                                        "stands on the sand at world (-0.8, -3.4)."))


def trampoline_park():
    p = Park(1.3, 0, 38.4, 19.2, seed=21)
    p.sky(-3.6)
    p.sun(-7.5, 6.2, 1.0)
    p.clouds([(-12, 5.4, 1.0), (-2.5, 6.8, 0.8), (6.5, 4.6, 1.0), (13, 6.5, 0.9), (17.5, 3.2, 0.7)])
    p.birds([(3.5, 6.6, 1.1), (4.4, 7.0, 0.9), (-14, 3.0, 1.0)])
    back_row(p, -3.6, -18, 21, seed_shift=1)
    p.lawn(-3.6)
    p.sand(1.3, -7.5, 9.6, 0.6)
    p.tufts(-3.7, -8, 90)
    p.flowers(-3.9, -8, 40, avoid=[(1.3, -7.5, 9.8, 0.9)])
    p.bush(-13.5, -5.6, 1.6)
    p.bush(15.8, -6.0, 1.7, flowers="#FFD43B")
    write("trampoline_background.svg", p.svg("The trampoline's lawn: 38.4 x 19.2 units centred on (1.3, 0) (camera size 8). "
                                             "The trampoline's legs stand on world y -7.6."))


def slide_park():
    p = Park(-2, -1, 33.6, 16.4, seed=31)
    p.sky(1.3)
    p.sun(2.6, 4.15, 0.7)  # where every screen shows it, in a gap of the trees
    p.clouds([(-13, 4.6, 0.8), (-7.5, 5.2, 0.55), (5.2, 5.3, 0.6), (10.5, 4.2, 0.8)])
    back_row(p, 1.3, -19, 15, seed_shift=4, size=0.8, gaps=[(1.2, 4.0)])  # crowns under the view's top
    p.lawn(1.3)
    p.sand(-7.9, -7.4, 2.8, 0.6)
    p.sand(1.2, -5.9, 2.6, 0.7)
    p.path_band([(1.2, -6.2), (-2.0, -6.9), (-5.0, -7.5), (-8.0, -7.7)], 2.0, 1.6)
    p.tufts(1.2, -8, 80)
    p.flowers(1.0, -8, 40, avoid=[(-6.2, -3.5, 2.6, 4.2), (1.2, -2.5, 2.0, 3.6), (-1.45, 0.5, 3.8, 2.2), (-3.5, -7.0, 6.0, 1.0)])
    p.bush(-12.5, -4.5, 1.4)
    p.bush(8.2, -6.0, 1.6, flowers="#FFFFFF")
    p.bush(9.5, -3.0, 1.3, flowers="#FFD43B")
    p.tree(-11.8, -1.2, 1.5, kind=1)
    rides.slide_structure(p)
    write("slide_background.svg", p.svg("The slide scene: 33.6 x 16.4 units centred on (-2, -1) (camera size 7), with the "
                                        "slide drawn in: ladder from (-8, -7.3) up to the deck (top at world y 0.37), the "
                                        "chute from (1.2, 0.37) down to (1.15, -5.75)."))


def seesaw_park():
    p = Park(1, -1.5, 33.6, 16.8, seed=41)
    p.sky(2.2)
    p.sun(4.0, 4.5, 0.5)  # under the view's top, in a gap of the trees
    p.clouds([(-12.5, 4.8, 0.7), (-1.5, 5.0, 0.6), (6.5, 4.4, 0.8), (13.5, 5.1, 0.6)])
    back_row(p, 2.2, -16, 18, seed_shift=3, size=0.58, gaps=[(2.4, 5.6)])  # crowns under the view's top
    p.lawn(2.2)
    p.sand(-0.36, -7.5, 8.4, 0.9)
    p.tufts(2.1, -8.5, 90)
    p.flowers(2.0, -8.5, 45, avoid=[(-0.36, -6.4, 8.6, 2.2), (0.8, -0.8, 7.6, 2.0)])
    p.bush(-11.0, -3.8, 1.4)
    p.bush(12.3, -4.6, 1.6, flowers="#FFD43B")
    write("seesaw_background.svg", p.svg("The see-saw scene: 33.6 x 16.8 units centred on (1, -1.5) (camera size 7). The "
                                         "children wait on the lawn around world y -2; the stand's feet are at y -7.4."))


def main():
    hub()
    horse_park()
    trampoline_park()
    slide_park()
    seesaw_park()
    write("horse_body.svg", rides.horse_body())
    write("horse_spring.svg", rides.horse_spring())
    write("horse_base.svg", rides.horse_base())
    write("trampoline_rest.svg", rides.trampoline(False))
    write("trampoline_stretched.svg", rides.trampoline(True))
    write("hub_slide.svg", rides.hub_slide())
    write("seesaw_plank.svg", rides.seesaw_plank())
    write("seesaw_stand.svg", rides.seesaw_stand())
    write("card_board.svg", rides.card_board())
    write("card_rides.svg", rides.card_rides())
    write("card_stars.svg", rides.card_top())


if __name__ == "__main__":
    main()

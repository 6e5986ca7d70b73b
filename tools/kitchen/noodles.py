"""The noodles' pieces beyond the dough they share with the donut (batter.py): raw noodle nests,
noodles cooked in the pot and heaped on the plate, and chopped herbs. Each function returns
(width px, height px, note, items, defs); 100 px is one world unit at the size the scenes draw them."""
import math
import random

from kit import ellipse, stroke


def _strands(w, h, seed, colour, edge, n, wave, thick):
    rnd = random.Random(seed)
    items = []
    for k in range(n):
        y0 = h * 0.25 + (h * 0.5) * k / max(1, n - 1) + rnd.uniform(-4, 4)
        amp = wave * rnd.uniform(0.6, 1.2)
        ph = rnd.uniform(0, math.pi * 2)
        x0, x1 = w * 0.08 + rnd.uniform(0, 10), w * 0.92 - rnd.uniform(0, 10)
        d = "M%.0f %.0f" % (x0, y0 + amp * math.sin(ph))
        steps = 8
        for i in range(1, steps + 1):
            x = x0 + (x1 - x0) * i / steps
            d += " Q%.0f %.0f %.0f %.0f" % (x - (x1 - x0) / steps / 2, y0 + amp * math.sin(ph + i * 1.3 + 0.6) * 1.4,
                                            x, y0 + amp * math.sin(ph + i * 1.3))
        items.append(stroke(d, edge, thick + 3))
        items.append(stroke(d, colour, thick))
    return items


def noodle_nest(cooked=False):
    w, h = 200, 100
    if cooked:
        colour, edge, note = "#F6C453", "#D99A2B", "Noodles cooked soft and golden in the pot; 2.0 x 1.0 units."
    else:
        colour, edge, note = "#FBE7A6", "#D8B877", "A bundle of raw noodle strips; 2.0 x 1.0 units."
    items = [ellipse(w / 2, h / 2 + 8, w * 0.44, h * 0.32, edge, 0.5)]
    items += _strands(w, h, 4 if cooked else 7, colour, edge, 9, 10 if cooked else 3, 7)
    return w, h, note, items, []


def noodles_on_plate():
    w, h = 300, 130
    items = [ellipse(w / 2, h / 2 + 8, w * 0.42, h * 0.34, "#D99A2B")]
    items += _strands(w, h, 11, "#F6C453", "#D99A2B", 12, 12, 8)
    items.append(ellipse(w * 0.4, h * 0.3, 40, 8, "#FFE8A8", 0.6))
    return w, h, "A heap of cooked noodles on the plate; 3.0 x 1.3 units.", items, []


def herbs():
    rnd = random.Random(19)
    items = []
    for _ in range(30):
        x, y = rnd.uniform(30, 230), rnd.uniform(20, 90)
        if ((x - 130) / 100) ** 2 + ((y - 55) / 38) ** 2 > 1:
            continue
        a = rnd.uniform(0, 180)
        r = math.radians(a)
        dx, dy = 7 * math.cos(r), 7 * math.sin(r)
        col = "#3FAE5A" if rnd.random() < 0.6 else "#7ED957"
        items.append(stroke("M%.0f %.0f L%.0f %.0f" % (x - dx, y - dy, x + dx, y + dy), col, 7))
    return 260, 110, "Chopped herbs scattered over the noodles; 2.6 x 1.1 units.", items, []


def pieces():
    return {"noodles_raw.svg": noodle_nest, "noodles_cooked.svg": lambda: noodle_nest(True),
            "noodles_on_plate.svg": noodles_on_plate, "herbs.svg": herbs}

#!/usr/bin/env python3
"""Writes the kitchen's art (assets/art/kitchen/) and the little animations of its ingredients
(assets/anim/kitchen/: an egg cracking, a vegetable or a fruit being cut, the noodles cut on their
board).

    python3 tools/kitchen/make_kitchen_art.py            # from the repository root

Sizes: 100 px to a world unit at the size the scene files draw each piece; the UI pieces are in
the 1920x1080 reference space. assets/art/kitchen/README.md lists the files.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "rooms"))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art", "kitchen")
ANIM = os.path.join(ROOT, "assets", "anim", "kitchen")

from kit import svg  # noqa: E402

import batter  # noqa: E402
import blender  # noqa: E402
import cookware  # noqa: E402
import food  # noqa: E402
import noodles  # noqa: E402
import menu  # noqa: E402
import kitchen_rooms as rooms  # noqa: E402


def pieces():
    p = {
        "room.svg": rooms.kitchen_room, "counter.svg": rooms.counter, "fridge.svg": rooms.fridge, "table.svg": rooms.table, "chair.svg": rooms.chair,
        "hob.svg": cookware.hob, "knob.svg": cookware.knob, "knob_panel.svg": cookware.knob_panel,
        "pan.svg": cookware.pan, "oil_layer.svg": cookware.oil_layer, "pot_back.svg": lambda: cookware.pot("back"),
        "pot_front.svg": lambda: cookware.pot("front"), "pot_oil.svg": cookware.pot_oil,
        "plate.svg": cookware.plate, "plate_big.svg": lambda: cookware.plate(380, 160, "#FFB5C5"),
        "bowl_back.svg": lambda: cookware.bowl("back"), "bowl_front.svg": lambda: cookware.bowl("front"),
        "oil_bottle.svg": cookware.oil_bottle, "sauce_bottle.svg": cookware.sauce_bottle,
        "pepper_shaker.svg": lambda: cookware.shaker("pepper", False), "pepper_shaking.svg": lambda: cookware.shaker("pepper", True),
        "salt_shaker.svg": lambda: cookware.shaker("salt", False), "salt_shaking.svg": lambda: cookware.shaker("salt", True),
        "whisk.svg": lambda: cookware.whisk(False), "whisk_turning.svg": lambda: cookware.whisk(True),
        "peeler.svg": cookware.peeler, "chip_cutter.svg": lambda: cookware.chip_cutter(False),
        "chip_cutter_pressed.svg": lambda: cookware.chip_cutter(True),
        "board.svg": cookware.board, "egg_tray.svg": cookware.egg_tray, "basket.svg": cookware.basket,
        "napkin.svg": cookware.napkin, "smear.svg": cookware.smear, "shadow.svg": cookware.shadow,
        "bread.svg": food.bread_slice, "bread_toasted.svg": food.bread_toasted,
        "egg.svg": food.egg_whole, "egg_cracked.svg": food.egg_cracked, "egg_open.svg": food.egg_open,
        "fried_egg.svg": food.fried_egg, "yolk_in_bowl.svg": food.yolk_in_bowl,
        "omelet_raw.svg": food.omelet_raw, "omelet_cooked.svg": food.omelet_cooked,
        "mint_leaves.svg": food.mint_leaves, "hot_sauce.svg": food.hot_sauce_drizzle,
        "mixture_0.svg": lambda: food.mixture(0), "mixture_1.svg": lambda: food.mixture(1), "mixture_done.svg": lambda: food.mixture(2),
        "peppers.svg": lambda: food.specks("pepper"), "salt.svg": lambda: food.specks("salt"),
        "potato.svg": lambda: food.potato(False), "potato_peeled.svg": lambda: food.potato(True),
        "chips_raw.svg": lambda: food.potato_sticks(False), "chips_cooked.svg": lambda: food.potato_sticks(True),
        "chip_raw.svg": lambda: food.chip_stick(False),
        "menu_book.svg": menu.menu_book, "start_card.svg": menu.start_card,
    }
    for kind in ("tomato", "cucumber", "lettuce"):
        p["%s.svg" % kind] = getattr(food, "%s_whole" % kind)
        p["%s_marked.svg" % kind] = (lambda k=kind: food.knife_marks(k))
        p["%s_cut.svg" % kind] = getattr(food, {"tomato": "tomato_sliced", "cucumber": "cucumber_sliced", "lettuce": "lettuce_cut"}[kind])
    for name in food.LAYERS:
        p["layer_%s.svg" % name.lower()] = (lambda n=name: food.sandwich_layer(n))
    for kind in ("onion", "tomato"):
        p["chopped_%s.svg" % kind] = (lambda k=kind: food.chopped(k))
    for kind in ("onion", "tomato", "mint"):
        p["bit_%s.svg" % kind] = (lambda k=kind: food.bit(k))
    for kind in ("pepper", "salt", "oil", "mixture", "sauce", "peel"):
        p["drop_%s.svg" % kind] = (lambda k=kind: food.grain(k))
    for colour, rgb in (("blue", ("#7FC8F8", "#4FA6E0", "#BFE6FF")), ("green", ("#9BE27A", "#5FB847", "#D2F5BF")),
                        ("pink", ("#FFB5C5", "#F2849E", "#FFE0E8")), ("yellow", ("#FFE066", "#F2C230", "#FFF3B0"))):
        p["small_bowl_%s_back.svg" % colour] = (lambda c=rgb: cookware.bowl("back", 180, 110, c))
        p["small_bowl_%s_front.svg" % colour] = (lambda c=rgb: cookware.bowl("front", 180, 110, c))
    for colour, hexc in (("orange", "#FFB347"), ("green", "#7ED957"), ("blue", "#5DADE2"), ("pink", "#FF8FB1"),
                         ("yellow", "#FFD23F"), ("purple", "#B38BE8")):
        p["card_%s.svg" % colour] = (lambda h=hexc: menu.menu_card(h))
    for kind in ("sandwich", "omelet", "fries", "donut", "milkshake", "noodles"):
        p["served_%s.svg" % kind] = (lambda k=kind: menu.served(k))
    for more in (batter.pieces(), blender.pieces(), noodles.pieces()):
        p.update(more)
    return p


def anims():
    """Non-looping sprite flips, played by enabling the animator (disabled in the scene files)."""
    art = "art/kitchen/"
    out = {"egg_crack.json": ("An egg cracking open when it lands.", "Crack",
                              [[0, art + "egg.svg"], [0.12, art + "egg_cracked.svg"], [0.3, art + "egg_open.svg"]], 0.7)}
    for kind in ("tomato", "cucumber", "lettuce", "apple", "banana", "strawberry"):
        out["cut_%s.json" % kind] = ("The %s cut on the plate by a knife that chops three times." % kind, "Cut",
                                     [[0, art + kind + ".svg"], [0.15, art + kind + "_marked.svg"], [0.45, art + kind + "_cut.svg"]], 0.6)
    return out


def noodle_cut():
    """The board cutting the rolled dough into noodles: its knife chops across it, strip by strip,
    for as long as the stage's cutting loop plays."""
    art = "art/kitchen/"
    chops, step, length = 10, 0.5, 5.4
    keys = []
    for k in range(chops):
        x = -1.35 + 2.7 * k / (chops - 1)
        t = 0.2 + k * step
        keys += [[round(t, 2), round(x, 3), 0.95], [round(t + step * 0.5, 2), round(x, 3), 0.2]]
    tracks = [{"path": "Dough", "property": "sprite",
               "keys": [[0, art + "dough_sheet.svg"], [0.6, art + "dough_sheet_marked.svg"], [length - 0.3, art + "noodle_strips.svg"]]},
              {"path": "Knife", "property": "active", "keys": [[0, True], [length, False]]},
              {"path": "Knife", "property": "position", "keys": [[0, -1.35, 1.3]] + keys + [[length, 1.35, 1.3]]}]
    return {"default": "Cut", "states": [{"name": "Cut", "length": length, "loop": False, "tracks": tracks}]}


# The knife of a cut: a child "Knife" of the vegetable, shown for three chops across it.
KNIFE = [
    {"path": "Knife", "property": "active", "keys": [[0, True], [0.6, False]]},
    {"path": "Knife", "property": "rotation", "keys": [[0, -45]]},
    {"path": "Knife", "property": "position", "keys": [[0, 0.35, 0.75], [0.1, 0.35, 0.2], [0.2, 0.0, 0.75], [0.3, 0.0, 0.2],
                                                       [0.4, -0.35, 0.75], [0.5, -0.35, 0.2], [0.6, -0.35, 0.75]]},
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for name, make in sorted(pieces().items()):
        w, h, note, items, defs = make()
        write(os.path.join(ART, name), svg(w, h, note, items, defs))
    for name, (note, state, keys, length) in sorted(anims().items()):
        tracks = [{"path": "", "property": "sprite", "keys": keys}] + (KNIFE if name.startswith("cut_") else [])
        data = {"default": state, "states": [{"name": state, "length": length, "loop": False, "tracks": tracks}]}
        write(os.path.join(ANIM, name), "// %s Written by tools/kitchen/make_kitchen_art.py.\n%s\n" % (note, json.dumps(data, indent=1)))
    write(os.path.join(ANIM, "cut_noodles.json"),
          "// The rolled dough cut into noodles on the board, its knife chopping across strip by strip. "
          "Written by tools/kitchen/make_kitchen_art.py.\n%s\n" % json.dumps(noodle_cut(), indent=1))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Assembles the character prefabs into one SVG for review: every child in every view, as built
and dressed, and frames of the animations. Rasterise it with any SVG tool, e.g.

    python3 tools/characters/contact_sheet.py /tmp/sheet.svg && rsvg-convert /tmp/sheet.svg -o /tmp/sheet.png

Options: --outfit N dresses the "dressed" columns in garment N of every kind (default: one per child),
--frames STATE VIEW draws a strip of that state over its length for every child.
It poses the pieces the way the game does: outfit rules, animator keys (linear, actives stepped),
sorting by layer and order.
"""
import argparse
import json
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
LAYERS = {"Default": 0, "Character_Layer": 1, "UI_Layer": 2}


def load_json(rel):
    with open(os.path.join(ASSETS, rel), encoding="utf-8") as f:
        return json.loads("".join(l for l in f if not l.lstrip().startswith("//")))


def find(node, path):
    for part in path.split("/"):
        if part in (".", ""):
            continue
        node = next(c for c in node.get("children", []) if c["name"] == part)
    return node


def dress(root, view, n):
    """Puts garment n of every kind on, as the outfit managers do."""
    f = root["scripts"][0]["fields"]

    def put(slot, lst, enable=True):
        if slot in f:
            sp = find(root, f[slot])["sprite"]
            sp["image"] = f[lst][n]
            if enable:
                sp["enabled"] = True
    put("shirtCollar", "arrayOfShirtCollar")
    for s, l in (("shirtFront", "arrayOfShirtFront"), ("shirtLeftShoulder", "arrayOfShirtLeftShoulder"),
                 ("shirtRightShoulder", "arrayOfShirtRightShoulder")):
        put(s, l, False)
    put("tiePlace", "arrayOfTieTextures")
    if "shortPlace" in f:
        put("shortPlace", "arrayOfShorts", False)
        find(root, f["shortPlace"])["sprite"]["order"] = 5
    if "shortFrontPlace" in f:
        put("shortFrontPlace", "arrayOfShortFronts", False)
        find(root, f["shortFrontPlace"])["sprite"]["order"] = 5
        put("shortBackPlace", "arrayOfShortBacks", False)
    for s, l in (("leftShokesPlace", "arrayOfLeftShokes"), ("rightShokesPlace", "arrayOfRightShokes"),
                 ("leftShoesPlace", "arrayOfLeftShoes"), ("rightShoesPlace", "arrayOfRightShoes")):
        put(s, l)


def sample(keys, t, step):
    if t <= keys[0][0] or len(keys) == 1:
        return keys[0][1:]
    for a, b in zip(keys, keys[1:]):
        if a[0] <= t < b[0]:
            if step:
                return a[1:]
            u = (t - a[0]) / (b[0] - a[0])
            return [x + (y - x) * u for x, y in zip(a[1:], b[1:])]
    return keys[-1][1:]


def animate(root, controller, state, t):
    anim = load_json(controller)
    st = next(s for s in anim["states"] if s["name"] == state)
    if st["loop"]:
        t = t % st["length"]
    for tr in st["tracks"]:
        node = find(root, tr["path"])
        v = sample(tr["keys"], t, tr["property"] in ("active", "sprite"))
        if tr["property"] == "position":
            node["position"] = v[:2]
        elif tr["property"] == "rotation":
            node["rotation"] = v[0]
        elif tr["property"] == "scale":
            node["scale"] = v[:2]
        elif tr["property"] == "active":
            node["active"] = v[0]
        elif tr["property"] == "sprite":
            node["sprite"]["image"] = v[0]


def mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def collect(node, parent, out, seq):
    if not node.get("active", True):
        return
    r = math.radians(node.get("rotation", 0))
    sx, sy = node.get("scale", [1, 1])
    x, y = node.get("position", [0, 0])
    m = mul(parent, (math.cos(r) * sx, math.sin(r) * sx, -math.sin(r) * sy, math.cos(r) * sy, x, y))
    sp = node.get("sprite")
    if sp and sp.get("enabled", True):
        out.append((LAYERS[sp["layer"]], sp["order"], len(seq), m, sp))
        seq.append(1)
    for c in node.get("children", []):
        collect(c, m, out, seq)


_cache = {}


def inner(image):
    if image not in _cache:
        with open(os.path.join(ASSETS, image), encoding="utf-8") as f:
            text = f.read()
        vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split()]
        body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
        _cache[image] = (vb[2], vb[3], body)
    return _cache[image]


def render(prefab, outfit=None, state=None, t=0.0, mirror=False):
    root = load_json(prefab)
    view = "side" if "side" in prefab else ("back" if "back" in prefab else "front")
    if outfit is not None:
        dress(root, view, outfit)
    if state:
        animate(root, root["animator"]["controller"], state, t)
    if mirror:
        root["scale"] = [-1, 1]
    items = []
    collect(root, (1, 0, 0, 1, 0, 0), items, [])
    items.sort(key=lambda i: i[:3])
    parts = []
    for _, _, _, m, sp in items:
        w, h, body = inner(sp["image"])
        sw, sh = sp["size"]
        px, py = sp["pivot"]
        local = (sw / w, 0, 0, -sh / h, -px * sw, sh - py * sh)
        a, b, c, d, e, f = mul(m, local)
        parts.append('<g transform="matrix(%.5f %.5f %.5f %.5f %.5f %.5f)">%s</g>' % (a, b, c, d, e, f, body))
    return "\n".join(parts)


def place(fragment, x, y, scale):
    # world units (y up) to sheet pixels (y down)
    return '<g transform="translate(%g %g) scale(%g %g)">%s</g>' % (x, y, scale, -scale, fragment)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--outfit", type=int, default=None)
    ap.add_argument("--frames", nargs=2, metavar=("STATE", "VIEW"))
    ap.add_argument("--scale", type=float, default=60)
    args = ap.parse_args()
    S = args.scale
    cell_w, cell_h = 2.9 * S, 4.8 * S
    cells = []
    if args.frames:
        state, view = args.frames
        anim = load_json("anim/characters/%s.json" % view)
        length = next(s for s in anim["states"] if s["name"] == state)["length"]
        n = 8
        for ch in range(4):
            for k in range(n):
                cells.append((ch, k, "prefabs/characters/character%d_%s.json" % (ch, view), ch + 1, state, length * k / n))
        cols = n
    else:
        for ch in range(4):
            outfit = args.outfit if args.outfit is not None else (ch + 1) % 6 if ch else 0
            col = 0
            for view in ("front", "side", "back"):
                p = "prefabs/characters/character%d_%s.json" % (ch, view)
                cells.append((ch, col, p, None, None, 0))
                cells.append((ch, col + 1, p, outfit, None, 0))
                col += 2
            cells.append((ch, col, "prefabs/characters/character%d_front.json" % ch, outfit, "CharacterFront_Waving", 0.2))
            cells.append((ch, col + 1, "prefabs/characters/character%d_side.json" % ch, outfit, "CHARACTER_SideWalking", 0.2))
        cols = 8
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (cols * cell_w, 4 * cell_h),
           '<rect width="100%" height="100%" fill="#BFE6F7"/>']
    for row, col, prefab, outfit, state, t in cells:
        x, y = col * cell_w + cell_w / 2, row * cell_h + cell_h / 2
        out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#6BAF5A" opacity="0.5"/>' % (x, y + 2.1 * S, 0.9 * S, 0.12 * S))
        out.append(place(render(prefab, outfit, state, t), x, y, S))
    out.append("</svg>")
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()

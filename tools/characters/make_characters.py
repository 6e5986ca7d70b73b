#!/usr/bin/env python3
"""Writes the children's art, prefabs and animation files from manifest.json.

    python3 tools/characters/make_characters.py          # from the repository root

Outputs (all committed):
    assets/art/characters/<child>/<view>/*.svg      body pieces and the plain base shirt and bottom
    assets/art/characters/garments/<view>/*.svg     the six shirts, ties, shorts, skirts, socks, shoes
    assets/prefabs/characters/character<N>_<view>.json
    assets/anim/characters/<view>.json

Every child shares one rig per view, so the garments are drawn once per view and fit all four.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_body as body  # noqa: E402
import art_garments as garments  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
ART = "art/characters"
VIEWS = ("front", "side", "back")
SCRIPT_SLOTS = {  # slot object name -> script field listing its garments
    "shirtCollar": "arrayOfShirtCollar", "shirtFront": "arrayOfShirtFront",
    "shirtLeftShoulder": "arrayOfShirtLeftShoulder", "shirtRightShoulder": "arrayOfShirtRightShoulder",
    "tiePlace": "arrayOfTieTextures", "shortPlace": "arrayOfShorts",
    "shortFrontPlace": "arrayOfShortFronts", "shortBackPlace": "arrayOfShortBacks",
    "leftShokesPlace": "arrayOfLeftShokes", "rightShokesPlace": "arrayOfRightShokes",
    "leftShoesPlace": "arrayOfLeftShoes", "rightShoesPlace": "arrayOfRightShoes",
}
HIDDEN_SLOTS = ("shirtCollar", "tiePlace", "leftShokesPlace", "rightShokesPlace", "leftShoesPlace", "rightShoesPlace")


def dumps(v, ind=0):
    """JSON with short lists (vectors, keys, paths) kept on one line, so the files read well."""
    pad = " " * ind
    if isinstance(v, dict):
        if not v:
            return "{}"
        items = ['%s  %s: %s' % (pad, json.dumps(k), dumps(x, ind + 2)) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list):
        flat = json.dumps(v)
        if len(flat) <= 96 and "{" not in flat:
            return flat
        if all(not isinstance(x, dict) for x in v):
            return "[\n" + ",\n".join(pad + "  " + json.dumps(x) for x in v) + "\n" + pad + "]"
        return "[\n" + ",\n".join(pad + "  " + dumps(x, ind + 2) for x in v) + "\n" + pad + "]"
    return json.dumps(v)


def snake(name):
    out = ""
    for c in name:
        out += ("_" + c.lower()) if c.isupper() and out else c.lower()
    return out


class Writer:
    def __init__(self):
        self.written = set()
        self.errors = []

    def text(self, rel, text):
        path = os.path.join(ASSETS, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.written.add(rel)

    def art(self, rel, art, piece, note):
        x, y, w, h = piece["box"]
        e = art.extent
        if e[0] < x - 0.5 or e[1] < y - 0.5 or e[2] > x + w + 0.5 or e[3] > y + h + 0.5:
            self.errors.append("%s: drawing (%.1f %.1f .. %.1f %.1f) leaves the piece box %s"
                               % (rel, e[0], e[1], e[2], e[3], piece["box"]))
        self.text(rel, art.svg(piece["box"], note))


# --- art --------------------------------------------------------------------------------------

def side_of(view, name):
    """+1 when the piece sits on the +x side of the drawing (front: the child's left)."""
    left = "left" in name.lower()
    if view == "front":
        return 1 if left else -1
    if view == "back":
        return -1 if left else 1
    return 1


def body_art(view, piece, ch):
    n = piece["name"]
    far = piece.get("far", False)
    side = side_of(view, n)
    if n.endswith("Arm"):
        return body.arm(view, side, ch, far)
    if n.endswith("Hand"):
        return body.hand(view, side, ch, far)
    if n.endswith("HandOpen"):
        return body.open_hand(view, side, ch)
    if n.endswith("Leg"):
        return body.leg(view, side, ch, far)
    if n.endswith("Foot"):
        return body.foot(view, side, ch, far)
    return {
        "Torso": lambda: body.torso(view, ch),
        "Head": lambda: body.head(view, ch),
        "Hair": lambda: body.hair_front(view, ch),
        "HairBack": lambda: body.hair_back(view, ch),
        "EyesOpen": lambda: body.eyes(view, ch, False),
        "EyesClosed": lambda: body.eyes(view, ch, True),
        "MouthSmile": lambda: body.mouth(view, ch, "smile"),
        "MouthOpen": lambda: body.mouth(view, ch, "open"),
        "MouthSad": lambda: body.mouth(view, ch, "sad"),
    }[n]()


def garment_art(view, piece, kind, look, tee=False):
    slot = piece["slot"]
    far = piece.get("far", False)
    side = side_of(view, piece["name"])
    if slot == "shirt":
        return garments.shirt_body(view, look, tee)
    if slot == "sleeve":
        return garments.sleeve(view, side, look, far)
    if slot == "collar":
        return garments.collar(view, look)
    if slot == "tie":
        return garments.tie(view, look)
    if slot == "bottom":
        return garments.bottom(view, kind, look, "front")
    if slot == "bottomBack":
        return garments.bottom(view, kind, look, "back")
    if slot == "socks":
        return garments.socks(view, side, look, far)
    if slot == "shoes":
        return garments.shoes(view, side, look, far)
    raise SystemExit("unknown slot " + slot)


def garment_file(view, piece, kind, i):
    """Asset path of garment i for a slot piece (kind: shorts or skirt for the bottoms)."""
    n = piece["name"]
    slot = piece["slot"]
    lr = "left" if n.lower().startswith("left") or "Left" in n else "right"
    name = {
        "shirt": "shirt%d_front" % i,
        "sleeve": "shirt%d_%s_shoulder" % (i, lr),
        "collar": "shirt%d_collar" % i,
        "tie": "tie%d" % i,
        "bottom": ("%s%d" % (kind, i)) + ("_front" if view == "side" else ""),
        "bottomBack": "%s%d_back" % (kind, i),
        "socks": "socks%d_%s" % (i, lr),
        "shoes": "shoes%d_%s" % (i, lr),
    }[slot]
    return "%s/garments/%s/%s.svg" % (ART, view, name)


GARMENT_LIST = {"shirt": "shirts", "sleeve": "shirts", "collar": "shirts", "tie": "ties",
                "socks": "socks", "shoes": "shoes"}


def write_art(man, w):
    g = man["garments"]
    for view in VIEWS:
        pieces = man["views"][view]["pieces"]
        for piece in pieces:
            if "slot" not in piece:
                for ch in man["characters"]:
                    rel = "%s/%s/%s/%s.svg" % (ART, ch["name"], view, snake(piece["name"]))
                    w.art(rel, body_art(view, piece, ch), piece, "%s, %s view: %s" % (ch["name"], view, piece["name"]))
                continue
            slot = piece["slot"]
            kinds = ("shorts", "skirt") if slot in ("bottom", "bottomBack") else (None,)
            for kind in kinds:
                looks = g["shorts" if kind == "shorts" else "skirts"] if kind else g[GARMENT_LIST[slot]]
                for i, look in enumerate(looks):
                    rel = garment_file(view, piece, kind, i)
                    w.art(rel, garment_art(view, piece, kind, look), piece,
                          "%s view: %s %d (%s)" % (view, kind or GARMENT_LIST[slot], i, piece["name"]))
            # the plain shirt and bottom every child wears as built
            if slot in ("shirt", "sleeve", "bottom", "bottomBack"):
                for ch in man["characters"]:
                    color = ch["baseShirt"] if slot in ("shirt", "sleeve") else ch["baseBottom"]
                    look = {"color": color, "collar": color, "pattern": {"type": "plain"}}
                    rel = base_file(view, piece, ch)
                    w.art(rel, garment_art(view, piece, ch["bottom"], look, tee=True), piece,
                          "%s, %s view: plain %s" % (ch["name"], view, piece["name"]))


def base_file(view, piece, ch):
    return "%s/%s/%s/base_%s.svg" % (ART, ch["name"], view, snake(piece["name"]))


# --- prefabs ----------------------------------------------------------------------------------

def units(v, ppu):
    return round(v / ppu, 4)


def local_position(piece, by_path, ppu):
    jx, jy = piece["joint"]
    if piece["parent"]:
        px, py = by_path[piece["parent"]]["joint"]
    else:
        px, py = 0, 0
    return [units(jx - px, ppu), units(-(jy - py), ppu)]  # art is y-down, the world is y-up


def piece_path(piece):
    return (piece["parent"] + "/" if piece["parent"] else "") + piece["name"]


def prefab(man, view, index):
    ch = man["characters"][index]
    v = man["views"][view]
    ppu = man["pixelsPerUnit"]
    kind = ch["bottom"]
    pieces = v["pieces"]
    by_path = {piece_path(p): p for p in pieces}
    nodes = {}
    root = {"name": "Character%d_%s" % (index, view.capitalize()), "position": [0, 0], "rotation": 0,
            "scale": [1, 1], "active": True,
            "animator": {"controller": v["controller"], "state": v["state"]},
            "scripts": [], "children": []}
    fields = {}
    for p in pieces:
        x, y, bw, bh = p["box"]
        jx, jy = p["joint"]
        if not (x <= jx <= x + bw and y <= jy <= y + bh):
            raise SystemExit("%s view, %s: the joint %s is outside the box %s" % (view, p["name"], p["joint"], p["box"]))
        if "slot" in p:
            if p["slot"] in ("shirt", "sleeve", "bottom", "bottomBack"):
                image = base_file(view, p, ch)
            else:
                image = garment_file(view, p, kind, 0)
        else:
            image = "%s/%s/%s/%s.svg" % (ART, ch["name"], view, snake(p["name"]))
        node = {"name": p["name"], "position": local_position(p, by_path, ppu), "rotation": 0, "scale": [1, 1],
                "active": p.get("active", True),
                "sprite": {"image": image, "size": [units(bw, ppu), units(bh, ppu)],
                           "pivot": [round((jx - x) / bw, 4), round((y + bh - jy) / bh, 4)],
                           "color": "#ffffffff", "flipX": False,
                           "enabled": p["name"] not in HIDDEN_SLOTS, "layer": v.get("layer", man["layer"]), "order": p["order"]}}
        nodes[piece_path(p)] = node
        parent = nodes[p["parent"]] if p["parent"] else root
        parent.setdefault("children", []).append(node)
        if p["name"] in SCRIPT_SLOTS:
            fields[p["name"]] = "./" + piece_path(p)
            count = len(man["garments"]["shirts"])  # every list has six; checked below
            fields[SCRIPT_SLOTS[p["name"]]] = [garment_file(view, p, kind, i) for i in range(count)]
    for k, lst in man["garments"].items():
        if len(lst) != 6:
            raise SystemExit("garment list %s has %d entries, the dressing stages offer 6" % (k, len(lst)))
    root["scripts"].append({"class": v["script"], "fields": fields})
    return root


def write_prefabs(man, w):
    for view in VIEWS:
        for i, ch in enumerate(man["characters"]):
            data = prefab(man, view, i)
            head = ("// Child %d (%s) seen from the %s%s. Written by tools/characters/make_characters.py from\n"
                    "// its manifest: change the manifest and run the script, not this file.\n"
                    "// Feet at local y = -2.1, so the position is the child's centre; pieces hang on the bones\n"
                    "// listed in assets/art/characters/README.md.\n"
                    % (i, "boy, shorts" if ch["bottom"] == "shorts" else "girl, skirt", view,
                       " (facing right; mirror with scale x = -1)" if view == "side" else ""))
            w.text("prefabs/characters/character%d_%s.json" % (i, view), head + dumps(data) + "\n")


# --- animations -------------------------------------------------------------------------------

def sampled(length, fn, steps):
    return [[round(length * k / steps, 4), fn(length * k / steps)] for k in range(steps + 1)]


class Clip:
    """One animator state; tracks are given as offsets from the rest pose."""

    def __init__(self, man, view, name, length, loop=True):
        self.view = man["views"][view]
        self.ppu = man["pixelsPerUnit"]
        self.pieces = {p["name"]: p for p in self.view["pieces"]}
        self.paths = {p["name"]: piece_path(p) for p in self.view["pieces"]}
        by_path = {piece_path(p): p for p in self.view["pieces"]}
        self.rest = {p["name"]: local_position(p, by_path, self.ppu) for p in self.view["pieces"]}
        self.state = {"name": name, "length": length, "loop": loop, "speed": 1, "next": "", "tracks": []}
        self.length = length

    def rotation(self, piece, fn, steps=16):
        keys = sampled(self.length, lambda t: round(fn(t), 3), steps)
        self.state["tracks"].append({"path": self.paths[piece], "property": "rotation", "keys": keys})

    def bob(self, piece, fn, steps=16, fx=None):
        rx, ry = self.rest[piece]
        keys = [[t, round(rx + (fx(t) if fx else 0), 4), round(ry - v / self.ppu, 4)]
                for t, v in sampled(self.length, fn, steps)]
        self.state["tracks"].append({"path": self.paths[piece], "property": "position", "keys": keys})

    def active(self, piece, keys):
        self.state["tracks"].append({"path": self.paths[piece], "property": "active", "keys": keys})

    def blink(self, at, dur=0.14):
        if "EyesOpen" not in self.pieces:
            return
        self.active("EyesOpen", [[0, True]] + ([[at, False], [round(at + dur, 3), True]] if at is not None else []))
        self.active("EyesClosed", [[0, False]] + ([[at, True], [round(at + dur, 3), False]] if at is not None else []))

    def mouth(self, which):
        for m in ("MouthSmile", "MouthOpen", "MouthSad"):
            if m in self.pieces:
                self.active(m, [[0, m == which]])


def complete(states, man, view):
    """Every state poses every animated piece, so switching states never leaves a limb where the
    last state put it."""
    ppu = man["pixelsPerUnit"]
    pieces = man["views"][view]["pieces"]
    by_path = {piece_path(p): p for p in pieces}
    rest = {piece_path(p): (local_position(p, by_path, ppu), p.get("active", True)) for p in pieces}
    used = {}
    for s in states:
        for t in s["tracks"]:
            used[(t["path"], t["property"])] = True
    for s in states:
        have = {(t["path"], t["property"]) for t in s["tracks"]}
        for (path, prop) in used:
            if (path, prop) in have:
                continue
            pos, act = rest[path]
            key = {"rotation": [0, 0], "position": [0] + pos, "active": [0, act]}[prop]
            s["tracks"].append({"path": path, "property": prop, "keys": [key]})
        s["tracks"].sort(key=lambda t: (t["path"], t["property"]))


def _sin(t, period, phase=0.0):
    return math.sin(2 * math.pi * t / period + phase)


def front_like(man, view, walk_name):
    """Front and back share the motions; in the back view the child's left is on -x."""
    s = 1 if view == "front" else -1   # +1 when LeftLeg is on +x
    states = []

    T = 0.8
    c = Clip(man, view, walk_name, T)
    c.bob("LeftLeg", lambda t: -5 * max(0.0, _sin(t, T)))
    c.bob("RightLeg", lambda t: -5 * max(0.0, -_sin(t, T)))
    c.rotation("LeftLeg", lambda t: 3 * s * max(0.0, _sin(t, T)))
    c.rotation("RightLeg", lambda t: -3 * s * max(0.0, -_sin(t, T)))
    c.bob("Torso", lambda t: -3.5 * abs(_sin(t, T)))
    c.rotation("Torso", lambda t: 2.2 * s * _sin(t, T))
    c.rotation("Head", lambda t: -1.6 * s * _sin(t, T))
    # the arm on the side of the standing leg swings out a little
    c.rotation("LeftArm", lambda t: 7 * s * max(0.0, -_sin(t, T)) + 1.5 * s)
    c.rotation("RightArm", lambda t: -7 * s * max(0.0, _sin(t, T)) - 1.5 * s)
    c.blink(None)
    c.mouth("MouthSmile")
    states.append(c.state)

    T = 3.0
    c = Clip(man, view, "CHARACTER_Idle", T)
    breath = lambda t: 0.5 - 0.5 * math.cos(2 * math.pi * t / T)  # noqa: E731
    c.bob("Torso", lambda t: -2.2 * breath(t), steps=12)
    c.rotation("Head", lambda t: 1.4 * _sin(t, T), steps=12)
    c.rotation("LeftArm", lambda t: 1.8 * s * breath(t), steps=12)
    c.rotation("RightArm", lambda t: -1.8 * s * breath(t), steps=12)
    c.blink(2.55)
    c.mouth("MouthSmile")
    states.append(c.state)

    if view == "front":
        T = 2.0
        c = Clip(man, view, "CharacterFront_Waving", T)
        # the child's right arm (on -x) up beside the head, waving from the shoulder and the wrist
        c.rotation("RightArm", lambda t: -132 + 11 * _sin(t, 0.5), steps=32)
        c.rotation("RightHandOpen", lambda t: 16 * _sin(t, 0.5, -0.9), steps=32)
        c.active("RightHand", [[0, False]])
        c.active("RightHandOpen", [[0, True]])
        c.rotation("LeftArm", lambda t: 3 + 1.5 * _sin(t, T), steps=16)
        c.rotation("Torso", lambda t: -1.5 + 1.2 * _sin(t, 1.0), steps=16)
        c.rotation("Head", lambda t: 5 + 2 * _sin(t, 1.0, 0.6), steps=16)
        c.bob("Torso", lambda t: -2 * abs(_sin(t, 1.0)), steps=16)
        c.blink(1.3)
        c.mouth("MouthSmile")
        states.append(c.state)
    complete(states, man, view)
    return {"default": "CHARACTER_Idle", "states": states}


def side_anim(man):
    view = "side"
    states = []
    T = 0.8
    c = Clip(man, view, "CHARACTER_SideWalking", T)
    swing = lambda t: 21 * _sin(t, T)  # noqa: E731  near leg forward when positive
    c.rotation("LeftLeg", swing)
    c.rotation("RightLeg", lambda t: -swing(t))
    # the swinging leg lifts as it passes under the body
    c.bob("LeftLeg", lambda t: -4.5 * max(0.0, math.cos(2 * math.pi * t / T)))
    c.bob("RightLeg", lambda t: -4.5 * max(0.0, -math.cos(2 * math.pi * t / T)))
    c.rotation("LeftFoot", lambda t: -0.55 * swing(t) + 6 * max(0.0, -_sin(t, T)))
    c.rotation("RightFoot", lambda t: 0.55 * swing(t) + 6 * max(0.0, _sin(t, T)))
    c.rotation("LeftArm", lambda t: -17 * _sin(t, T))
    c.rotation("RightArm", lambda t: 17 * _sin(t, T))
    c.rotation("LeftHand", lambda t: -6 * _sin(t, T))
    c.rotation("RightHand", lambda t: 6 * _sin(t, T))
    c.bob("Torso", lambda t: -3.5 * abs(math.cos(2 * math.pi * t / T)))
    c.rotation("Torso", lambda t: -2.5 + 1.0 * _sin(t, T / 2))
    c.rotation("Head", lambda t: 1.5 + 1.5 * _sin(t, T / 2, 1.2))
    c.blink(None)
    c.mouth("MouthSmile")
    states.append(c.state)

    T = 3.0
    c = Clip(man, view, "CHARACTER_Idle", T)
    breath = lambda t: 0.5 - 0.5 * math.cos(2 * math.pi * t / T)  # noqa: E731
    c.bob("Torso", lambda t: -2.2 * breath(t), steps=12)
    c.rotation("Head", lambda t: 1.2 * _sin(t, T), steps=12)
    c.rotation("LeftArm", lambda t: 2 * _sin(t, T, 0.5), steps=12)
    c.rotation("RightArm", lambda t: -2 * _sin(t, T, 0.5), steps=12)
    c.blink(2.55)
    c.mouth("MouthSmile")
    states.append(c.state)
    complete(states, man, view)
    return {"default": "CHARACTER_Idle", "states": states}


def write_anims(man, w):
    files = {"front": front_like(man, "front", "CharacterFront_Walking"),
             "side": side_anim(man),
             "back": front_like(man, "back", "CharacterBack_Walking")}
    for view, data in files.items():
        head = ("// The children's %s-view states (all four share the rig). Written by\n"
                "// tools/characters/make_characters.py; tracks are absolute local values.\n" % view)
        w.text("anim/characters/%s.json" % view, head + dumps(data) + "\n")


# --- checks -----------------------------------------------------------------------------------

def check_references(w):
    """Every asset a prefab names exists."""
    missing = []

    def walk(node, f):
        sp = node.get("sprite")
        if sp and not os.path.exists(os.path.join(ASSETS, sp["image"])):
            missing.append((f, sp["image"]))
        if "animator" in node and not os.path.exists(os.path.join(ASSETS, node["animator"]["controller"])):
            missing.append((f, node["animator"]["controller"]))
        for s in node.get("scripts", []):
            for v in s["fields"].values():
                for item in (v if isinstance(v, list) else []):
                    if not os.path.exists(os.path.join(ASSETS, item)):
                        missing.append((f, item))
        for c in node.get("children", []):
            walk(c, f)

    for rel in sorted(w.written):
        if rel.startswith("prefabs/"):
            with open(os.path.join(ASSETS, rel), encoding="utf-8") as fh:
                text = "".join(line for line in fh if not line.lstrip().startswith("//"))
            walk(json.loads(text), rel)
    if missing:
        raise SystemExit("missing assets:\n" + "\n".join("  %s: %s" % m for m in missing))


def main():
    with open(os.path.join(HERE, "manifest.json"), encoding="utf-8") as f:
        man = json.load(f)
    w = Writer()
    write_art(man, w)
    if w.errors:
        raise SystemExit("\n".join(w.errors))
    write_prefabs(man, w)
    write_anims(man, w)
    check_references(w)
    print("wrote %d files; every referenced asset exists" % len(w.written))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the sleeping pose of each child (assets/prefabs/poses/character<N>_asleep.json) from its
side view, and its motions (assets/anim/poses/asleep.json).

The pose is the side view lying on its back under the bed sheet, head on the pillow: the pieces
move under a "SpriteMeshes" child, the eyes under a "blinkingEyes" child of the head (its
animator, off at first, makes the child blink once the alarm is stopped), and the root's animator
sleeps, wakes and sits up. The legs lie flat on the mattress and the shorts or skirt is one seat
piece on the legs' side of the hip (art/poses/child<N>/side/lying_seat.svg), so the body sits up
from the hip while the legs and the seat stay on the bed. There is no outfit manager: the child
sleeps in the look it is built with. Run from the repository root after the characters and the
pose art are regenerated:

    python3 tools/poses/make_asleep.py
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
SIDE = ROOT / "assets/prefabs/characters/character{n}_side.json"
OUT = ROOT / "assets/prefabs/poses/character{n}_asleep.json"
ANIM = ROOT / "assets/anim/poses/asleep.json"

# The legs lie a little towards the back of the body, so their undersides and the back rest on
# the same mattress line (world units along the side view's x, which the lying root turns to y).
LEGS_BACK = {"LeftLeg": -0.14, "RightLeg": -0.06}
NEAR_ARM_OVER_HEAD = 6  # arm 18, sleeve and hand 19: over the head's pieces (up to order 17)
SEAT = {"box": [-46, 18, 96, 122], "joint": [0, 60], "order": 5}


def read_json(path):
    text = path.read_text()
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def find(node, name):
    for c in node.get("children", []):
        if c["name"] == name:
            return c
        hit = find(c, name)
        if hit:
            return hit
    return None


def seat(n):
    x, y, w, h = SEAT["box"]
    jx, jy = SEAT["joint"]
    return {
        "name": "Seat",
        "position": [jx / 100, -jy / 100],
        "sprite": {"image": f"art/poses/child{n}/side/lying_seat.svg", "size": [w / 100, h / 100],
                   "pivot": [round((jx - x) / w, 4), round((y + h - jy) / h, 4)], "order": SEAT["order"]},
    }


def pose(n):
    side = read_json(pathlib.Path(str(SIDE).format(n=n)))
    head = find(side, "Head")
    eyes = [c for c in head["children"] if c["name"] in ("EyesOpen", "EyesClosed")]
    at = eyes[0]["position"]
    head["children"] = [c for c in head["children"] if c not in eyes]
    for e in eyes:
        e["position"] = [0.0, 0.0]
        e["active"] = e["name"] == "EyesClosed"  # asleep until the blinking starts
    head["children"].insert(1, {
        "name": "blinkingEyes",
        "position": at,
        "animator": {"controller": "anim/poses/blinking_eyes.json", "state": "Blinking", "enabled": False},
        "children": eyes,
    })
    torso = find(side, "Torso")
    # The seat replaces the bottom garment, which would turn with the body.
    torso["children"] = [c for c in torso["children"] if c["name"] not in ("shortFrontPlace", "shortBackPlace")]
    # The near arm goes up beside the head in the stretch, so it draws over the head and hair.
    def raise_order(node, by):
        if "sprite" in node:
            node["sprite"]["order"] += by
        for c in node.get("children", []):
            raise_order(c, by)
    raise_order(find(side, "LeftArm"), NEAR_ARM_OVER_HEAD)
    for leg, dx in LEGS_BACK.items():
        node = find(side, leg)
        node["position"] = [round(node["position"][0] + dx, 4), node["position"][1]]
    pieces = [c for c in side["children"] if c["name"] != "Torso"] + [seat(n), torso]
    return {
        "name": f"Character{n}_Asleep",
        "position": [0.6, -0.22],
        "rotation": -90,
        "scale": [-1, 1],
        "active": False,
        "animator": {"controller": "anim/poses/asleep.json", "state": "Character_Sleeping"},
        "children": [{"name": "SpriteMeshes", "children": pieces}],
    }


# --- motions ------------------------------------------------------------------------------------
# Angles are the pieces' local rotations in the mirrored root. A negative angle turns the torso
# and the head forwards (SIT sits the child upright, PILLOW raises the shoulders on the pillow, NOD
# tucks the chin so the head rests on it); a positive one raises the arms forwards (REACH: forwards
# and up in the stretch, clear of the face), a negative one pushes them back on the mattress.
SIT = -86
PILLOW = -8
NOD = -16
REACH = 122
PUSH = -26
PATHS = {"torso": "SpriteMeshes/Torso", "head": "SpriteMeshes/Torso/Head",
         "near": "SpriteMeshes/Torso/LeftArm", "far": "SpriteMeshes/Torso/RightArm",
         "smile": "SpriteMeshes/Torso/Head/MouthSmile", "open": "SpriteMeshes/Torso/Head/MouthOpen"}


def ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def curve(points, length, step=0.05):
    """Keys sampled from (time, value) points, eased between each pair: the motions start and stop
    softly rather than at a constant speed."""
    keys = []
    steps = int(round(length / step))
    for k in range(steps + 1):
        t = round(k * step, 4)
        v = points[-1][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t0 <= t <= t1:
                v = v0 + (v1 - v0) * ease((t - t0) / (t1 - t0)) if t1 > t0 else v1
                break
        keys.append([t, round(v, 2)])
    # drop keys a straight line between their neighbours already gives
    out = [keys[0]]
    for i in range(1, len(keys) - 1):
        (ta, va), (tb, vb), (tc, vc) = out[-1], keys[i], keys[i + 1]
        if abs(va + (vc - va) * (tb - ta) / (tc - ta) - vb) > 0.05:
            out.append(keys[i])
    out.append(keys[-1])
    return out


def rotation(piece, points, length):
    return {"path": PATHS[piece], "property": "rotation", "keys": curve(points, length)}


def mouth(open_keys):
    """open_keys: [[time, open?], ...]"""
    return [{"path": PATHS["smile"], "property": "active", "keys": [[t, not o] for t, o in open_keys]},
            {"path": PATHS["open"], "property": "active", "keys": [[t, o] for t, o in open_keys]}]


def sleeping():
    T = 2.4
    return {"name": "Character_Sleeping", "length": T, "tracks": [
        rotation("torso", [(0, PILLOW), (1.2, PILLOW - 1.5), (T, PILLOW)], T),
        rotation("head", [(0, NOD), (1.2, NOD + 3), (T, NOD)], T),
        rotation("near", [(0, 0), (1.2, -2), (T, 0)], T),
        rotation("far", [(0, 0), (1.2, -2), (T, 0)], T),
    ] + mouth([[0, False], [1.3, True], [2.2, False]])}


def waking():
    """Chin first, then the hands push and the body comes up from the hip; at the top a big
    stretch with both arms over the head and a yawn, then the arms come down and it smiles."""
    T = 3.0
    return {"name": "Character_WakingUpAnimation", "length": T, "loop": False, "next": "Character_AwakeIdle", "tracks": [
        rotation("torso", [(0, PILLOW), (0.15, PILLOW - 4), (0.85, SIT + 4), (1.05, SIT), (1.3, SIT + 6), (2.2, SIT + 6),
                           (2.6, SIT)], T),
        rotation("head", [(0, NOD), (0.3, NOD - 14), (0.85, -6), (1.1, 0), (1.35, 14), (2.1, 16), (2.5, 0)], T),
        # the arms push back on the mattress while the body rises, then swing up and come down
        rotation("near", [(0, 0), (0.25, PUSH), (0.8, PUSH / 2), (1.0, 0), (1.4, REACH), (1.8, REACH - 8), (2.1, REACH),
                          (2.7, 0)], T),
        rotation("far", [(0, 0), (0.25, PUSH - 4), (0.8, PUSH / 2), (1.0, 0), (1.45, REACH - 10), (1.85, REACH - 2),
                         (2.15, REACH - 10), (2.75, 0)], T),
    ] + mouth([[0, False], [1.15, True], [2.3, False]])}


def awake():
    T = 3.0
    return {"name": "Character_AwakeIdle", "length": T, "tracks": [
        rotation("torso", [(0, SIT), (1.5, SIT + 2.5), (T, SIT)], T),
        rotation("head", [(0, 0), (1.5, -4), (T, 0)], T),
        rotation("near", [(0, 0), (1.5, -4), (T, 0)], T),
        rotation("far", [(0, 0), (1.5, -3), (T, 0)], T),
    ] + mouth([[0, False]])}


def anim():
    states = [sleeping(), waking(), awake()]
    for s in states:
        s["tracks"].sort(key=lambda t: (t["path"], t["property"]))
    return {"default": "Character_Sleeping", "states": states}


def dumps_anim(data):
    lines = ["{", '  "default": %s,' % json.dumps(data["default"]), '  "states": [']
    for i, s in enumerate(data["states"]):
        head = {k: v for k, v in s.items() if k != "tracks"}
        lines.append("    {")
        for k, v in head.items():
            lines.append("      %s: %s," % (json.dumps(k), json.dumps(v)))
        lines.append('      "tracks": [')
        for j, t in enumerate(s["tracks"]):
            lines.append("        " + json.dumps(t) + ("," if j < len(s["tracks"]) - 1 else ""))
        lines.append("      ]")
        lines.append("    }" + ("," if i < len(data["states"]) - 1 else ""))
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def main():
    for n in range(4):
        out = pathlib.Path(str(OUT).format(n=n))
        head = (f"// Child {n} asleep on its back under the sheet (head to the right, face up). Written by\n"
                "// tools/poses/make_asleep.py from the side view: run it, do not edit this file.\n")
        out.write_text(head + json.dumps(pose(n), indent=2) + "\n")
        print(out.relative_to(ROOT))
    ANIM.write_text("// The sleeping pose (prefabs/poses/character<N>_asleep.json): breathing and snoring under the\n"
                    "// sheet, then waking: the chin lifts, the hands push, the body sits up from the hip while the\n"
                    "// legs and the seat stay on the bed, a big stretch and yawn, and a smile. Every state keys every\n"
                    "// piece any state moves, so no arm is left in the air. Written by tools/poses/make_asleep.py.\n"
                    + dumps_anim(anim()))
    print(ANIM.relative_to(ROOT))


if __name__ == "__main__":
    main()

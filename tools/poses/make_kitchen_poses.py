#!/usr/bin/env python3
"""Writes the kitchen's character pose: each child at the breakfast table (the front view, dressed
by its outfit manager, with the table hiding it below the chest) and the animations it plays there:

  CHARACTER_Idle   waiting at the table: breathing, a blink
  Kitchen_Eating   chewing: the mouth opens and shuts, the head nods with each bite
  Kitchen_Wiping   the handkerchief at the mouth: eyes squeezed shut, the head turned a little away
  Kitchen_Happy    fed and clean: a smile, a happy head sway, both arms up a little

Run from the repository root after the characters are regenerated:
    python3 tools/poses/make_kitchen_poses.py
"""
import copy
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PREFABS = os.path.join(ROOT, "assets", "prefabs", "poses", "kitchen")
ANIM = os.path.join(ROOT, "assets", "anim", "kitchen", "at_table.json")

FACE = ["EyesOpen", "EyesClosed", "MouthSmile", "MouthOpen", "MouthSad"]


def load(path):
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    return json.loads(text)


def at_table(n, front):
    p = copy.deepcopy(front)
    p["name"] = f"Character{n}_AtTable"
    p["active"] = False
    p["animator"] = {"controller": "anim/kitchen/at_table.json", "state": "CHARACTER_Idle"}
    return p



def state(name, length, torso_y, head, arms, faces, loop=True):
    """Tracks for every piece any state moves, so a change of state never leaves one behind."""
    tracks = [{"path": "Torso", "property": "position", "keys": [[t, 0, y] for t, y in torso_y]},
              {"path": "Torso/Head", "property": "rotation", "keys": [[t, a] for t, a in head]},
              {"path": "Torso/LeftArm", "property": "rotation", "keys": [[t, l] for t, l, _ in arms]},
              {"path": "Torso/RightArm", "property": "rotation", "keys": [[t, -r] for t, _, r in arms]}]
    for piece in FACE:
        tracks.append({"path": "Torso/Head/" + piece, "property": "active",
                       "keys": [[t, piece in shown] for t, shown in faces]})
    return {"name": name, "length": length, "loop": loop, "tracks": tracks}


def animations():
    smile = ["EyesOpen", "MouthSmile"]
    blink = ["EyesClosed", "MouthSmile"]
    chew = ["EyesOpen", "MouthOpen"]
    wipe = ["EyesClosed", "MouthSad"]
    return {"default": "CHARACTER_Idle", "states": [
        state("CHARACTER_Idle", 3.0, [(0, -0.6), (1.5, -0.585), (3.0, -0.6)], [(0, 0), (1.5, 2), (3.0, 0)],
              [(0, 0, 0), (3.0, 0, 0)], [(0, smile), (2.7, blink), (2.85, smile)]),
        state("Kitchen_Eating", 1.2, [(0, -0.6), (0.3, -0.62), (0.6, -0.6), (0.9, -0.62), (1.2, -0.6)],
              [(0, 0), (0.3, -4), (0.6, 0), (0.9, 4), (1.2, 0)], [(0, 8, 8), (1.2, 8, 8)],
              [(0, chew), (0.3, smile), (0.6, chew), (0.9, smile)]),
        state("Kitchen_Wiping", 0.8, [(0, -0.6), (0.8, -0.6)], [(0, 7), (0.4, 9), (0.8, 7)], [(0, 0, 0), (0.8, 0, 0)],
              [(0, wipe)]),
        state("Kitchen_Happy", 1.6, [(0, -0.6), (0.4, -0.57), (0.8, -0.6), (1.2, -0.57), (1.6, -0.6)],
              [(0, -5), (0.8, 5), (1.6, -5)], [(0, 20, 20), (0.8, 28, 28), (1.6, 20, 20)],
              [(0, smile), (1.3, blink), (1.45, smile)]),
    ]}


def write(path, data, note):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"// {note} Written by tools/poses/make_kitchen_poses.py.\n")
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for n in range(4):
        front = load(os.path.join(ROOT, "assets", "prefabs", "characters", f"character{n}_front.json"))
        write(os.path.join(PREFABS, f"character{n}_at_table.json"), at_table(n, front),
              f"Child {n} at the breakfast table, from the front prefab.")
    write(ANIM, animations(), "The child at the breakfast table: waiting, eating, having the mouth wiped, happy.")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the washroom's character poses from the generated front prefabs:

  character<N>_wet.json     undressed after the bath: bare torso and shoulders, swim pants, wet hair,
                            bare feet; walks with the front view's animations
  character<N>_seated.json  seated on the toilet: seated legs and lap, pants at the ankles; its own
                            animations (anim/washroom/seated.json)

Run from the repository root after the characters are regenerated:
    python3 tools/poses/make_washroom_poses.py
"""
import copy
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "prefabs", "poses", "washroom")


def load(path):
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    return json.loads(text)


def find(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


def piece(n, name):
    return f"art/poses/child{n}/front/{name}.svg"


# Pose pieces: box [x, y, w, h] in design px (y down, 100 a unit, from the child's centre) and the
# joint the piece turns on, as the pose art is drawn.
BOX = {
    "bare_torso": ([-62, -70, 124, 144], (0, 60)),
    "bare_shoulder_left": ([22, -54, 66, 76], (50, -30)),
    "bare_shoulder_right": ([-88, -54, 66, 76], (-50, -30)),
    "swim_pants": ([-80, 34, 160, 106], (0, 60)),
    "wet_hair": ([-100, -222, 200, 132], (0, -140)),
    "seated_leg_left": ([2, 48, 48, 122], (24, 66)),
    "seated_leg_right": ([-50, 48, 48, 122], (-24, 66)),
    "seated_lap": ([-66, 30, 132, 82], (0, 60)),
    "seated_pants_lowered": ([-58, 118, 116, 34], (0, 134)),
}


def sprite_of(n, name, order):
    (x, y, w, h), (jx, jy) = BOX[name]
    return {"image": piece(n, name), "size": [w / 100, h / 100],
            "pivot": [round((jx - x) / w, 4), round((y + h - jy) / h, 4)], "order": order}


def wet(n, front):
    p = copy.deepcopy(front)
    p["name"] = f"Character{n}_Wet"
    p["active"] = False
    p.pop("scripts", None)  # no outfit: barefoot, in swim pants
    p["animator"] = {"controller": "anim/characters/front.json", "state": "CHARACTER_Idle"}
    torso = find(p, "Torso")
    torso["sprite"] = sprite_of(n, "bare_torso", 7)
    find(p, "Torso/shirtFront")["active"] = False
    find(p, "Torso/LeftArm/shirtLeftShoulder")["sprite"] = sprite_of(n, "bare_shoulder_left", 12)
    find(p, "Torso/RightArm/shirtRightShoulder")["sprite"] = sprite_of(n, "bare_shoulder_right", 12)
    find(p, "Torso/shortPlace")["sprite"] = sprite_of(n, "swim_pants", 5)
    hair = find(p, "Torso/Head/Hair")
    shine = {"name": "WetHair", "position": [0, 0], "sprite": sprite_of(n, "wet_hair", 18)}
    find(p, "Torso/Head")["children"].insert(find(p, "Torso/Head")["children"].index(hair) + 1, shine)
    return p


def seated(n, front):
    p = copy.deepcopy(front)
    p["name"] = f"Character{n}_Seated"
    p["active"] = False
    p["animator"] = {"controller": "anim/washroom/seated.json", "state": "CHARACTER_Idle"}
    for side, foot_x in (("Left", 0.0), ("Right", 0.0)):
        leg = find(p, f"{side}Leg")
        leg["sprite"] = sprite_of(n, f"seated_leg_{side.lower()}", 2)
        # Shins hang from the seat: socks and feet sit at the end of the shorter leg.
        for c in leg["children"]:
            c["position"] = [foot_x, -0.98]
    torso = find(p, "Torso")
    find(p, "Torso/shortPlace")["active"] = False
    torso["children"].insert(0, {"name": "SeatedLap", "position": [0, 0], "sprite": sprite_of(n, "seated_lap", 5)})
    p["children"].append({"name": "PantsLowered", "position": [0, -1.34], "sprite": sprite_of(n, "seated_pants_lowered", 5)})
    return p


def write(name, data, note):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(f"// {note} Written by tools/poses/make_washroom_poses.py from the front prefab.\n")
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for n in range(4):
        front = load(os.path.join(ROOT, "assets", "prefabs", "characters", f"character{n}_front.json"))
        write(f"character{n}_wet.json", wet(n, front), f"Child {n} after the bath: undressed and wet, in swim pants.")
        write(f"character{n}_seated.json", seated(n, front), f"Child {n} seated on the toilet.")


if __name__ == "__main__":
    main()

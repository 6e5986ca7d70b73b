#!/usr/bin/env python3
"""Writes the canteen's eating pose of each child from its front view:

  assets/prefabs/poses/canteen/character<N>_eating.json   seated at the table (the table in front
      hides everything below the waist), a spoon in the right hand, the hand drawn in front of the
      face so it reaches the mouth, and a child "ItemPlace" whose sprite the canteen sets to the
      chosen food, on the plate in front of the child
  assets/anim/canteen/eating.json                         "CHARACTER_Idle" (waiting, spoon down)
      and "CharacterEating_EATING" (spoonfuls to the mouth, chewing)
  assets/art/canteen/spoon.svg

Run from the repository root after the characters are regenerated:
    python3 tools/poses/make_eating_poses.py
"""
import copy
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "prefabs", "poses", "canteen")
ANIM = os.path.join(ROOT, "assets", "anim", "canteen", "eating.json")
SPOON = os.path.join(ROOT, "assets", "art", "canteen", "spoon.svg")

# The food on the plate, in the child's own units (the child is 4.2 tall; the waist is at -0.6).
ITEM_PLACE = [0.0, -0.45]
ITEM_SIZE = 1.0
ITEM_ORDER = 48  # above the table (40) and the plate (44)
REST, MOUTH = 62.0, 110.0  # the right arm's turn with the spoon in the food, and with the hand under the chin
# The spoon's own turn in the hand: its bowl points down into the food at rest and up-left into the
# mouth when the hand is under the chin.
SPOON_REST, SPOON_MOUTH = -72.0, 115.0
LEFT_ARM = -12.0


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))


def find(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


def eating(n, front):
    p = copy.deepcopy(front)
    p["name"] = f"Character{n}_Eating"
    p["active"] = False
    p["animator"] = {"controller": "anim/canteen/eating.json", "state": "CHARACTER_Idle"}
    arm = find(p, "Torso/RightArm")
    arm["rotation"] = REST
    hand = find(p, "Torso/RightArm/RightHand")
    hand["sprite"]["order"] = 18  # in front of the face when it reaches the mouth
    hand.setdefault("children", []).append(
        {"name": "Spoon", "position": [0.0, -0.05], "rotation": SPOON_REST,
         "sprite": {"image": "art/canteen/spoon.svg", "size": [0.22, 0.6], "pivot": [0.5, 0.75], "order": 19}})
    find(p, "Torso/RightArm/RightHandOpen")["active"] = False
    p["children"].append({"name": "ItemPlace", "position": ITEM_PLACE,
                          "sprite": {"image": "", "size": [ITEM_SIZE, ITEM_SIZE], "order": ITEM_ORDER}})
    return p


def keys(*pairs):
    return [[t, v] for t, v in pairs]


def anim():
    torso = {"path": "Torso", "property": "position", "keys": [[0, 0, -0.6], [1.5, 0, -0.58], [3, 0, -0.6]]}
    idle = {"name": "CHARACTER_Idle", "length": 3.0, "loop": True, "tracks": [
        torso,
        {"path": "Torso/RightArm", "property": "rotation", "keys": keys((0, REST), (1.5, REST + 3), (3, REST))},
        {"path": "Torso/LeftArm", "property": "rotation", "keys": keys((0, LEFT_ARM), (3, LEFT_ARM))},
        {"path": "Torso/RightArm/RightHand/Spoon", "property": "rotation", "keys": keys((0, SPOON_REST), (3, SPOON_REST))},
        {"path": "Torso/Head", "property": "rotation", "keys": keys((0, 0), (1.5, 2), (3, 0))},
        {"path": "Torso/Head/MouthOpen", "property": "active", "keys": [[0, False]]},
        {"path": "Torso/Head/MouthSmile", "property": "active", "keys": [[0, True]]},
        {"path": "Torso/Head/EyesOpen", "property": "active", "keys": [[0, True], [2.5, False], [2.64, True]]},
        {"path": "Torso/Head/EyesClosed", "property": "active", "keys": [[0, False], [2.5, True], [2.64, False]]},
    ]}
    # One spoonful in 1.2 s: down into the food, up to the open mouth, chew while it goes down again.
    eat = {"name": "CharacterEating_EATING", "length": 1.2, "loop": True, "tracks": [
        {"path": "Torso", "property": "position", "keys": [[0, 0, -0.6], [0.45, 0, -0.57], [1.2, 0, -0.6]]},
        {"path": "Torso/RightArm", "property": "rotation",
         "keys": keys((0, REST), (0.45, MOUTH), (0.6, MOUTH), (1.05, REST), (1.2, REST))},
        {"path": "Torso/LeftArm", "property": "rotation", "keys": keys((0, LEFT_ARM), (1.2, LEFT_ARM))},
        {"path": "Torso/RightArm/RightHand/Spoon", "property": "rotation",
         "keys": keys((0, SPOON_REST), (0.45, SPOON_MOUTH), (0.6, SPOON_MOUTH), (1.05, SPOON_REST), (1.2, SPOON_REST))},
        {"path": "Torso/Head", "property": "rotation", "keys": keys((0, 0), (0.45, -3), (0.7, 2), (0.9, -2), (1.2, 0))},
        {"path": "Torso/Head/MouthOpen", "property": "active", "keys": [[0, False], [0.3, True], [0.55, False]]},
        {"path": "Torso/Head/MouthSmile", "property": "active", "keys": [[0, True], [0.3, False], [0.55, True]]},
        {"path": "Torso/Head/EyesOpen", "property": "active", "keys": [[0, True], [0.5, False], [0.62, True]]},
        {"path": "Torso/Head/EyesClosed", "property": "active", "keys": [[0, False], [0.5, True], [0.62, False]]},
    ]}
    return {"default": "CHARACTER_Idle", "states": [idle, eat]}


SPOON_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="30" height="90" viewBox="0 0 30 90">
  <!-- The child's spoon, held by its handle; the bowl points away from the hand. Written by tools/poses/make_eating_poses.py. -->
  <rect x="11" y="0" width="8" height="62" rx="4" fill="#B8C2D6"/>
  <rect x="13" y="2" width="3" height="56" rx="1.5" fill="#FFFFFF" fill-opacity="0.6"/>
  <ellipse cx="15" cy="74" rx="12" ry="15" fill="#B8C2D6"/>
  <ellipse cx="13" cy="70" rx="5" ry="7" fill="#FFFFFF" fill-opacity="0.6"/>
</svg>
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(4):
        front = load(os.path.join(ROOT, "assets", "prefabs", "characters", f"character{n}_front.json"))
        with open(os.path.join(OUT, f"character{n}_eating.json"), "w", encoding="utf-8") as f:
            f.write(f"// Child {n} seated at the canteen table with a spoon. Written by tools/poses/make_eating_poses.py "
                    "from the front prefab.\n")
            json.dump(eating(n, front), f, indent=1)
            f.write("\n")
    os.makedirs(os.path.dirname(ANIM), exist_ok=True)
    with open(ANIM, "w", encoding="utf-8") as f:
        f.write("// The seated child at the canteen table: waiting, and eating spoonful after spoonful. Written by "
                "tools/poses/make_eating_poses.py.\n")
        json.dump(anim(), f, indent=1)
        f.write("\n")
    os.makedirs(os.path.dirname(SPOON), exist_ok=True)
    with open(SPOON, "w", encoding="utf-8") as f:
        f.write(SPOON_SVG)


if __name__ == "__main__":
    main()

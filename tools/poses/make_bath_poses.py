#!/usr/bin/env python3
"""Writes the face-wash and bath poses of the four children from their generated front views, and
the face-wash animations. Run from the repository root after tools/characters/make_characters.py:

    python3 tools/poses/make_bath_poses.py

At the basin: the child as dressed, with its mouth swapped for the four washing mouths under
Head/SpriteMeshes. In the tub: bare torso and shoulders, swim pants, no socks or shoes, no outfit.
"""
import copy
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PREFABS = os.path.join(ROOT, "assets", "prefabs")
ANIM = os.path.join(ROOT, "assets", "anim")


def load(path):
    with open(path, encoding="utf-8") as f:
        text = "\n".join(line for line in f.read().split("\n") if not line.strip().startswith("//"))
    return json.loads(text)


def find(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


ARMS_OVER_FACE = 7  # arm 18, sleeve 19, hand 20: over the face's pieces (to 17) and the lather (16)


def raise_order(node, by):
    if "sprite" in node:
        node["sprite"]["order"] += by
    for c in node.get("children", []):
        raise_order(c, by)


def mouth(name, art, order, active, color=None):
    sprite = {"image": art, "size": [0.56, 0.4], "pivot": [0.5, 0.5], "order": order}
    if color:
        sprite["color"] = color
    return {"name": name, "position": [0, 0], "active": active, "sprite": sprite}


def facewash_pose(n):
    d = load(os.path.join(PREFABS, "characters", f"character{n}_front.json"))
    d["name"] = f"Character{n}_Washing"
    d["animator"] = {"controller": "anim/bath/facewash.json", "state": "CHARACTER_Idle"}
    # Behind the counter: legs would only poke out below it.
    for leg in ("LeftLeg", "RightLeg"):
        find(d, leg)["active"] = False
    # The hands wash the face, so the arms draw over it and its lather (still under the tap, the
    # water and the counter, which hide them while they hang).
    for arm in ("Torso/LeftArm", "Torso/RightArm"):
        raise_order(find(d, arm), ARMS_OVER_FACE)
    head = find(d, "Torso/Head")
    find(d, "Torso/Head/MouthSmile")["active"] = False
    art = f"art/poses/child{n}/front"
    head["children"].append({
        "name": "SpriteMeshes", "position": [0, 0.26],
        "children": [
            mouth("smile", f"{art}/mouth_smile.svg", 16, True),
            mouth("DirtyTeeths", f"{art}/mouth_dirty_teeth.svg", 16, False),
            mouth("CleanTeeths", f"{art}/mouth_clean_teeth.svg", 17, False, "#ffffff00"),
            mouth("openMouth (3)", f"{art}/mouth_open_round.svg", 16, False),
        ]})
    return d


def bath_pose(n):
    d = load(os.path.join(PREFABS, "characters", f"character{n}_front.json"))
    d["name"] = f"Character{n}_Bath"
    d.pop("scripts", None)  # undressed: no outfit goes on
    art = f"art/poses/child{n}/front"
    find(d, "Torso")["sprite"]["image"] = f"{art}/bare_torso.svg"
    find(d, "Torso/shirtFront")["active"] = False
    find(d, "Torso/LeftArm/shirtLeftShoulder")["sprite"]["image"] = f"{art}/bare_shoulder_left.svg"
    find(d, "Torso/RightArm/shirtRightShoulder")["sprite"]["image"] = f"{art}/bare_shoulder_right.svg"
    find(d, "Torso/shortPlace")["sprite"]["image"] = f"{art}/swim_pants.svg"
    d["animator"] = {"controller": "anim/bath/in_tub.json", "state": "CHARACTER_Idle"}
    return d


def tub_controller():
    """In the tub the child stands easy rather than to attention: the arms held out a little from the
    body, swinging gently as it bobs in the water, the head swaying."""
    front = load(os.path.join(ANIM, "characters", "front.json"))
    idle = copy.deepcopy(next(s for s in front["states"] if s["name"] == "CHARACTER_Idle"))
    T = idle["length"]
    sway = [[round(T * k / 12, 3), round(6 * math.sin(2 * math.pi * k / 12), 2)] for k in range(13)]
    tracks = {
        # the child's left arm is on the viewer's right: a positive turn takes its hand out
        ("Torso/LeftArm", "rotation"): [[t, round(16 + v, 2)] for t, v in sway],
        ("Torso/RightArm", "rotation"): [[t, round(-16 + v, 2)] for t, v in sway],
        ("Torso/Head", "rotation"): [[t, round(v / 2, 2)] for t, v in sway],
    }
    for t in idle["tracks"]:
        if (t["path"], t["property"]) in tracks:
            t["keys"] = tracks[(t["path"], t["property"])]
    return {"default": "CHARACTER_Idle", "states": [idle]}


def keyed(state, path, prop, keys):
    state["tracks"].append({"path": path, "property": prop, "keys": keys})


def facewash_controller():
    front = load(os.path.join(ANIM, "characters", "front.json"))
    idle = copy.deepcopy(next(s for s in front["states"] if s["name"] == "CHARACTER_Idle"))
    # The washing mouths belong to the scene script: no state touches the rig's mouths.
    idle["tracks"] = [t for t in idle["tracks"] if not t["path"].startswith("Torso/Head/Mouth")]
    # In the idle's own order: a set would write the file in a different order on every run.
    moved = [(t["path"], t["property"]) for t in idle["tracks"]]
    rest = {}
    for t in idle["tracks"]:
        rest[(t["path"], t["property"])] = t["keys"][0][1:]

    def state(name, length, tracks):
        s = {"name": name, "length": length, "loop": False, "next": "CHARACTER_Idle", "tracks": []}
        for (path, prop), keys in tracks.items():
            s["tracks"].append({"path": path, "property": prop, "keys": keys})
        # Everything the idle moves is keyed here too, at rest where this state leaves it.
        for key in moved:
            if key not in tracks:
                s["tracks"].append({"path": key[0], "property": key[1], "keys": [[0] + rest[key]]})
        return s

    torso = rest[("Torso", "position")]
    hand_wash = state("CharacterFrontWashing_HandWashing", 3.0, {
        # Both hands come up to the face and rub the water over the cheeks, eyes shut.
        # (the child's left arm is on the viewer's right: turning it clockwise brings the hand in;
        # at -172 the hand lies on its cheek, at -160 by its nose)
        ("Torso/LeftArm", "rotation"): [[0, 0], [0.3, -172], [0.6, -160], [0.9, -172], [1.2, -160], [1.5, -172],
                                        [1.8, -160], [2.1, -172], [2.4, -160], [2.7, -172], [3.0, 0]],
        ("Torso/RightArm", "rotation"): [[0, 0], [0.3, 172], [0.6, 160], [0.9, 172], [1.2, 160],
                                         [1.5, 172], [1.8, 160], [2.1, 172], [2.4, 160], [2.7, 172], [3.0, 0]],
        ("Torso/Head", "rotation"): [[0, 0], [0.75, 4], [1.5, -4], [2.25, 4], [3.0, 0]],
        ("Torso/Head/EyesOpen", "active"): [[0, False], [2.9, True]],
        ("Torso/Head/EyesClosed", "active"): [[0, True], [2.9, False]],
    })
    teeth = state("CharacterFrontWashing_TeethCleaned", 1.2, {
        # A proud little hop.
        ("Torso", "position"): [[0] + torso, [0.3, torso[0], torso[1] + 0.12], [0.6] + torso,
                                [0.9, torso[0], torso[1] + 0.08], [1.2] + torso],
        ("Torso/Head", "rotation"): [[0, 0], [0.4, 6], [0.8, -6], [1.2, 0]],
        ("Torso/LeftArm", "rotation"): [[0, 0], [0.3, 25], [0.9, 25], [1.2, 0]],
        ("Torso/RightArm", "rotation"): [[0, 0], [0.3, -25], [0.9, -25], [1.2, 0]],
    })
    gargle = state("CharacterFrontWashing_Gargling", 2.4, {
        # Head back, a bubbly wobble, eyes shut.
        ("Torso/Head", "rotation"): [[0, 0], [0.3, 10], [0.5, 6], [0.7, 11], [0.9, 6], [1.1, 11], [1.3, 6],
                                     [1.5, 11], [1.7, 6], [1.9, 10], [2.4, 0]],
        ("Torso/Head/EyesOpen", "active"): [[0, False], [2.2, True]],
        ("Torso/Head/EyesClosed", "active"): [[0, True], [2.2, False]],
    })
    return {"default": "CHARACTER_Idle", "states": [idle, hand_wash, teeth, gargle]}


def write(path, data, note):
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"// {note} Written by tools/poses/make_bath_poses.py: change the script, not this file.\n")
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    here = os.path.join(PREFABS, "poses", "bath")
    for n in range(4):
        write(os.path.join(here, f"character{n}_washing.json"), facewash_pose(n),
              f"Child {n} at the basin, front view, with the washing mouths.")
        write(os.path.join(here, f"character{n}_bath.json"), bath_pose(n),
              f"Child {n} undressed in the tub, front view.")
    os.makedirs(os.path.join(ANIM, "bath"), exist_ok=True)
    write(os.path.join(ANIM, "bath", "facewash.json"), facewash_controller(),
          "The child at the basin: idle, washing with both hands, clean-teeth hop, gargling.")
    write(os.path.join(ANIM, "bath", "in_tub.json"), tub_controller(),
          "The child in the tub: standing easy, arms a little out, swaying as it bobs.")


if __name__ == "__main__":
    main()

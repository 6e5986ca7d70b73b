#!/usr/bin/env python3
"""Writes the playground's poses and animations from the generated character prefabs:

  prefabs/poses/playground/character<N>_on_horse.json   side view astride the spring horse: the far
                         leg drawn behind the horse (orders below 0), hands on the handle;
                         anim/playground/on_horse.json (CHARACTER_Idle, CharacterOnHorse_Riding1)
  prefabs/poses/playground/character<N>_on_seesaw.json  side view seated on the plank, legs forward,
                         hands on the handle; anim/playground/on_seesaw.json
                         (CharacterOnSeeSaw_IDLE, _GoingUp, _GoingDown)
  anim/playground/slide_front.json   the front view's states plus CharacterFront_Sliding
  anim/playground/trampoline.json    the front view's states plus the jumps in the air

Run from the repository root after the characters are regenerated:
    python3 tools/poses/make_playground_poses.py
"""
import copy
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PREFABS = os.path.join(ROOT, "assets", "prefabs")
ANIM = os.path.join(ROOT, "assets", "anim")


def load(path):
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    return json.loads(text)


def write_json(path, data, note):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// %s Written by tools/poses/make_playground_poses.py.\n" % note)
        json.dump(data, f, indent=1)
        f.write("\n")


def find(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


# --- animation helpers ---------------------------------------------------------------------------
# A pose is {(path, property): value}; value is a number (rotation), a pair (position, scale) or a
# bool (active). A state is keyed at times with poses laid over the base pose, so every state of
# a controller keys the same tracks and changing state never leaves a piece where another put it.
def tracks_of(base):
    return sorted(base.keys())


def state(name, length, base, keys, loop=True, nxt=None):
    """keys: list of (time, {track: value}) over `base`."""
    tracks = []
    for tr in tracks_of(base):
        path, prop = tr
        seq = []
        for t, pose in keys:
            v = pose.get(tr, base[tr])
            if prop == "active":
                seq.append([t, bool(v)])
            elif isinstance(v, (list, tuple)):
                seq.append([t] + [round(x, 4) for x in v])
            else:
                seq.append([t, round(v, 3)])
        if prop == "active":  # steps: keep only the changes
            seq = [k for i, k in enumerate(seq) if i == 0 or k[1] != seq[i - 1][1]]
        elif all(k[1:] == seq[0][1:] for k in seq):
            seq = [seq[0]]
        entry = {"path": path, "property": prop, "keys": seq}
        tracks.append(entry)
    s = {"name": name, "length": length, "loop": loop, "tracks": tracks}
    if nxt:
        s["next"] = nxt
    return s


def blink(t0, dt=0.14):
    return [(t0, {("Torso/Head/EyesOpen", "active"): False, ("Torso/Head/EyesClosed", "active"): True}),
            (t0 + dt, {})]


def merge(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


def timeline(length, frames):
    """frames: sorted (t, pose) list; steps of 'active' hold until the next frame."""
    return frames if frames[-1][0] >= length else frames + [(length, frames[0][1])]


# --- the side view, seated ------------------------------------------------------------------------
FACE = {("Torso/Head/EyesOpen", "active"): True, ("Torso/Head/EyesClosed", "active"): False,
        ("Torso/Head/MouthSmile", "active"): True, ("Torso/Head/MouthOpen", "active"): False,
        ("Torso/Head/MouthSad", "active"): False}
OPEN = {("Torso/Head/MouthSmile", "active"): False, ("Torso/Head/MouthOpen", "active"): True}


def side_pose(near_leg, far_leg, near_foot, far_foot, torso_y, torso_rot, head, near_arm, far_arm, near_hand, far_hand):
    return merge(FACE, {
        ("LeftLeg", "position"): (0.04, -0.66), ("LeftLeg", "rotation"): near_leg, ("LeftLeg/LeftFoot", "rotation"): near_foot,
        ("RightLeg", "position"): (-0.06, -0.66), ("RightLeg", "rotation"): far_leg, ("RightLeg/RightFoot", "rotation"): far_foot,
        ("Torso", "position"): (0.0, torso_y), ("Torso", "rotation"): torso_rot, ("Torso/Head", "rotation"): head,
        ("Torso/LeftArm", "rotation"): near_arm, ("Torso/LeftArm/LeftHand", "rotation"): near_hand,
        ("Torso/RightArm", "rotation"): far_arm, ("Torso/RightArm/RightHand", "rotation"): far_hand})


HORSE_BASE = side_pose(24, 18, -26, -20, -0.6, -4, 4, 45, 40, -20, -15)
SEESAW_BASE = side_pose(68, 62, -66, -60, -0.6, 0, 2, 62, 58, -30, -28)


def on_horse_anim():
    b = HORSE_BASE
    idle = state("CHARACTER_Idle", 3.0, b, timeline(3.0, [
        (0, {}), (0.75, {("Torso", "position"): (0, -0.585), ("Torso/Head", "rotation"): 6}),
        (1.5, {}), (2.25, {("Torso", "position"): (0, -0.585), ("Torso/Head", "rotation"): 3})] + blink(2.6) + [(3.0, {})]))
    up = {("Torso", "position"): (0, -0.46), ("Torso", "rotation"): -8, ("Torso/Head", "rotation"): 10,
          ("LeftLeg", "rotation"): 38, ("RightLeg", "rotation"): 30, ("Torso/LeftArm", "rotation"): 150,
          ("Torso/LeftArm/LeftHand", "rotation"): 10}
    down = {("Torso", "position"): (0, -0.64), ("Torso", "rotation"): -2, ("Torso/Head", "rotation"): 0,
            ("LeftLeg", "rotation"): 18, ("RightLeg", "rotation"): 14, ("Torso/LeftArm", "rotation"): 125}
    riding = state("CharacterOnHorse_Riding1", 1.0, b, [
        (0, {}), (0.12, merge(OPEN, {("Torso", "position"): (0, -0.55), ("Torso/LeftArm", "rotation"): 100})),
        (0.3, merge(OPEN, up)), (0.5, merge(OPEN, down)), (0.7, merge(OPEN, up, {("Torso/LeftArm", "rotation"): 165})),
        (0.88, {("Torso/LeftArm", "rotation"): 80}), (1.0, {})], loop=False, nxt="CHARACTER_Idle")
    return {"default": "CHARACTER_Idle", "states": [idle, riding]}


def on_seesaw_anim():
    b = SEESAW_BASE
    idle = state("CharacterOnSeeSaw_IDLE", 3.0, b, timeline(3.0, [
        (0, {}), (0.75, {("Torso", "position"): (0, -0.585), ("LeftLeg", "rotation"): 64}),
        (1.5, {}), (2.25, {("Torso", "position"): (0, -0.585), ("RightLeg", "rotation"): 58})] + blink(2.55) + [(3.0, {})]))
    up_pose = merge(OPEN, {("LeftLeg", "rotation"): 84, ("RightLeg", "rotation"): 78, ("LeftLeg/LeftFoot", "rotation"): -74,
                           ("RightLeg/RightFoot", "rotation"): -70, ("Torso", "rotation"): 6, ("Torso/Head", "rotation"): 9,
                           ("Torso/LeftArm", "rotation"): 50, ("Torso/RightArm", "rotation"): 46})
    down_pose = {("LeftLeg", "rotation"): 44, ("RightLeg", "rotation"): 38, ("LeftLeg/LeftFoot", "rotation"): -40,
                 ("RightLeg/RightFoot", "rotation"): -36, ("Torso", "rotation"): -5, ("Torso/Head", "rotation"): -3,
                 ("Torso/LeftArm", "rotation"): 70, ("Torso/RightArm", "rotation"): 66, ("Torso", "position"): (0, -0.63)}
    going_up = state("CharacterOnSeeSaw_GoingUp", 1.0, b, [(0, {}), (0.35, up_pose), (0.7, up_pose), (1.0, merge(up_pose, {
        ("Torso/Head/MouthOpen", "active"): False, ("Torso/Head/MouthSmile", "active"): True}))], loop=False)
    going_down = state("CharacterOnSeeSaw_GoingDown", 1.0, b, [(0, up_pose), (0.4, down_pose), (1.0, down_pose)], loop=False)
    return {"default": "CharacterOnSeeSaw_IDLE", "states": [idle, going_up, going_down]}


def seated(n, side, name, controller, default, pose, far_leg_behind):
    p = copy.deepcopy(side)
    p["name"] = name % n
    p["active"] = False
    p["animator"] = {"controller": controller, "state": default}
    # The rest pose in the prefab too, so the very first frame is seated.
    for (path, prop), v in pose.items():
        node = find(p, path)
        if prop == "rotation":
            node["rotation"] = v
        elif prop == "position":
            node["position"] = list(v)
    if far_leg_behind:
        # The far leg hangs on the horse's other side: drawn behind the horse's body (order 0).
        for path, order in (("RightLeg", -3), ("RightLeg/rightShokesPlace", -2), ("RightLeg/RightFoot", -3),
                            ("RightLeg/RightFoot/rightShoesPlace", -1)):
            find(p, path)["sprite"]["order"] = order
    return p


# --- the front view ------------------------------------------------------------------------------
def front_controller(front, extra_states, new_tracks, default):
    """front.json's states with `new_tracks` (track: rest value) keyed in each, plus extra_states."""
    out = copy.deepcopy(front)
    for s in out["states"]:
        for (path, prop), v in new_tracks.items():
            s["tracks"].append({"path": path, "property": prop, "keys": [[0] + list(v)]})
    out["states"] += extra_states
    out["default"] = default
    return out


def front_base(front):
    """The rest pose of the front rig, from CHARACTER_Idle's first keys."""
    idle = next(s for s in front["states"] if s["name"] == "CHARACTER_Idle")
    base = {}
    for tr in idle["tracks"]:
        k = tr["keys"][0]
        v = k[1] if len(k) == 2 else tuple(k[1:])
        base[(tr["path"], tr["property"])] = v
    return base


FRONT_LEG_SCALE = {("LeftLeg", "scale"): (1, 1), ("RightLeg", "scale"): (1, 1)}


def sliding_state(base):
    b = merge(base, FRONT_LEG_SCALE)
    # Seated in the chute, legs coming towards the viewer (short), arms up, shouting with joy.
    pose = merge(OPEN, {("LeftLeg", "scale"): (1.05, 0.6), ("RightLeg", "scale"): (1.05, 0.6), ("LeftLeg", "rotation"): 14,
                        ("RightLeg", "rotation"): -14, ("Torso", "position"): (0, -0.78), ("Torso/LeftArm", "rotation"): 150,
                        ("Torso/RightArm", "rotation"): -150, ("Torso/Head", "rotation"): 0})
    wiggle = merge(pose, {("Torso/LeftArm", "rotation"): 162, ("Torso/RightArm", "rotation"): -140, ("Torso/Head", "rotation"): 5})
    wiggle2 = merge(pose, {("Torso/LeftArm", "rotation"): 140, ("Torso/RightArm", "rotation"): -162, ("Torso/Head", "rotation"): -5})
    return state("CharacterFront_Sliding", 0.6, b, [(0, pose), (0.15, wiggle), (0.45, wiggle2), (0.6, pose)])


def trampoline_states(base):
    b = merge(base, FRONT_LEG_SCALE)
    fly = merge(OPEN, {("Torso/LeftArm", "rotation"): 130, ("Torso/RightArm", "rotation"): -130, ("LeftLeg", "rotation"): 8,
                       ("RightLeg", "rotation"): -8})
    fly2 = merge(fly, {("Torso/LeftArm", "rotation"): 145, ("Torso/RightArm", "rotation"): -145, ("Torso/Head", "rotation"): 4})
    star = merge(OPEN, {("Torso/LeftArm", "rotation"): 165, ("Torso/RightArm", "rotation"): -165, ("LeftLeg", "rotation"): 30,
                        ("RightLeg", "rotation"): -30})
    tuck = {("Torso/LeftArm", "rotation"): 35, ("Torso/RightArm", "rotation"): -35, ("LeftLeg", "scale"): (1, 0.7),
            ("RightLeg", "scale"): (1, 0.7), ("Torso", "position"): (0, -0.78), ("LeftLeg", "rotation"): 6, ("RightLeg", "rotation"): -6}
    wave = merge(OPEN, {("Torso/RightArm", "rotation"): -150, ("Torso/RightArm/RightHand", "active"): False,
                        ("Torso/RightArm/RightHandOpen", "active"): True, ("Torso/LeftArm", "rotation"): 40,
                        ("LeftLeg", "rotation"): 12, ("Torso/Head", "rotation"): 6})
    wave2 = merge(wave, {("Torso/RightArm", "rotation"): -128, ("Torso/RightArm/RightHandOpen", "rotation"): 14})
    return [
        state("Trampoline_Fly", 1.2, b, [(0, fly), (0.6, fly2), (1.2, fly)]),
        state("Trampoline_StarJump", 1.0, b, [(0, tuck), (0.25, star), (0.7, star), (1.0, fly)], loop=False, nxt="Trampoline_Fly"),
        state("Trampoline_Wave", 1.0, b, [(0, fly), (0.2, wave), (0.45, wave2), (0.7, wave), (1.0, fly)], loop=False, nxt="Trampoline_Fly"),
        state("Trampoline_Tuck", 1.0, b, [(0, fly), (0.25, tuck), (0.6, tuck), (1.0, fly)], loop=False, nxt="Trampoline_Fly"),
    ]


def main():
    out = os.path.join(PREFABS, "poses", "playground")
    for n in range(4):
        side = load(os.path.join(PREFABS, "characters", "character%d_side.json" % n))
        write_json(os.path.join(out, "character%d_on_horse.json" % n),
                   seated(n, side, "Character%d_OnHorse", "anim/playground/on_horse.json", "CHARACTER_Idle", HORSE_BASE, True),
                   "Child %d astride the spring horse (side view, facing right)." % n)
        write_json(os.path.join(out, "character%d_on_seesaw.json" % n),
                   seated(n, side, "Character%d_OnSeeSaw", "anim/playground/on_seesaw.json", "CharacterOnSeeSaw_IDLE", SEESAW_BASE,
                          False),
                   "Child %d seated on the see-saw (side view, facing right; mirror for the other end)." % n)
    write_json(os.path.join(ANIM, "playground", "on_horse.json"), on_horse_anim(),
               "The rider on the spring horse: a calm idle, and the whoop of one bounce.")
    write_json(os.path.join(ANIM, "playground", "on_seesaw.json"), on_seesaw_anim(),
               "A child on the see-saw: at rest, going up (legs up, leaning back) and going down.")
    front = load(os.path.join(ANIM, "characters", "front.json"))
    base = front_base(front)
    write_json(os.path.join(ANIM, "playground", "slide_front.json"),
               front_controller(front, [sliding_state(base)], FRONT_LEG_SCALE, "CHARACTER_Idle"),
               "The front view's states, and sliding down the chute towards the viewer.")
    write_json(os.path.join(ANIM, "playground", "trampoline.json"),
               front_controller(front, trampoline_states(base), FRONT_LEG_SCALE, "Trampoline_Fly"),
               "The front view's states, and the jumps of a child bouncing on the trampoline.")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the art of the morning rooms: the bedroom, the school-bag game, the wardrobe and the
dress-up room, and (with --preview DIR) composed previews with a child placed in each scene.

    python3 tools/rooms/make_morning_rooms.py                  # from the repository root
    python3 tools/rooms/make_morning_rooms.py --preview /tmp/rooms

The layout numbers the scenes rely on (pieces, offsets, pivots) are in assets/art/README_art5.md;
change them there and here together.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")

import garment_samples as gs  # noqa: E402


def write(rel, text):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def manifest():
    with open(os.path.join(ROOT, "tools", "characters", "manifest.json"), encoding="utf-8") as f:
        return json.load(f)["garments"]


def garments():
    m = manifest()
    for kind, (_, key, _) in gs.KINDS.items():
        for i, look in enumerate(m[key]):
            write("wardrobe/%s%d.svg" % (kind, i), gs.sample_svg(kind, look, i))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--preview", metavar="DIR")
    args = ap.parse_args()
    garments()
    import rooms  # noqa: E402
    rooms.write_all(write)
    if args.preview:
        import preview  # noqa: E402
        preview.write_all(args.preview)


if __name__ == "__main__":
    main()

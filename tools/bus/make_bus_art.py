#!/usr/bin/env python3
"""Writes the art of the bus scenes into assets/art/bus/: the school bus from the side in its
pieces, the long street from the home stop to the school, the road seen from above with its
traffic, and the bus puzzle.

    python3 tools/bus/make_bus_art.py          # from the repository root

Change the scripts, not the SVGs. The numbers the scene files rely on (piece frames, seats, lanes,
tile period) are listed in assets/art/bus/README.md; change them there and here together.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))


def write(rel, text):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    import side_bus
    side_bus.write_all(write)
    for mod in ("street", "road", "puzzle"):
        if os.path.exists(os.path.join(HERE, mod + ".py")):
            __import__(mod).write_all(write)


if __name__ == "__main__":
    main()

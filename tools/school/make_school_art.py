#!/usr/bin/env python3
"""Writes the school day's art: the classroom and its blackboard games (backgrounds, the board's
pages, glyphs, outlines, boxes, the sum machine, cards) and the canteen. Run from anywhere:

    python3 tools/school/make_school_art.py

The layout numbers the scenes rely on are in assets/art/classroom/README.md and
assets/art/canteen/README.md; change them there and here together.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import common  # noqa: E402
import glyphs  # noqa: E402


def main():
    write = common.write_factory(os.path.join(common.ROOT, "assets", "art"))
    glyphs.write_all(write)
    for mod in ("classroom", "blackboard_games", "canteen"):
        if os.path.exists(os.path.join(HERE, mod + ".py")):
            __import__(mod).write_all(write)


if __name__ == "__main__":
    main()

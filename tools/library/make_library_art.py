#!/usr/bin/env python3
"""Writes the art of the library and its games, and the prefabs whose shapes come from the same
numbers (the colouring pages' shapes and colliders, the dot pictures):

    python3 tools/library/make_library_art.py          # from the repository root

Change the scripts, not the SVGs; layout notes are in assets/art/library/README.md.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def write(rel, text):
    path = os.path.join(ROOT, "assets", "art", rel) if not rel.startswith("prefabs/") else os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    import hub
    hub.write_all(write)
    for name in ("colouring", "cards", "dots", "orchard"):
        if os.path.exists(os.path.join(HERE, name + ".py")):
            __import__(name).write_all(write)


if __name__ == "__main__":
    main()

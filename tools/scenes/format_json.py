#!/usr/bin/env python3
"""Lays out scene and prefab files the way people write them: vectors and short objects on one
line, longer ones one entry per line. Leading // comment lines are kept; a file with comments
further in is left alone (it was laid out by hand).

    tools/scenes/format_json.py assets/scenes/toilet.json [more files...]
"""
import json
import sys

WIDTH = 110


def inline(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


def fmt(v, indent, lead=0):
    """`lead` is how much of the line the key before the value already takes."""
    pad = " " * indent
    one = inline(v)
    if not isinstance(v, (dict, list)) or len(pad) + lead + len(one) <= WIDTH:
        return one
    if isinstance(v, list):
        if all(not isinstance(e, (dict, list)) for e in v):
            # A long list of plain values wraps like text rather than one value per line.
            lines, line = [], ""
            for e in v:
                piece = inline(e)
                if line and len(pad) + 2 + len(line) + len(piece) + 2 > WIDTH:
                    lines.append(line.rstrip())
                    line = ""
                line += piece + ", "
            lines.append(line.rstrip(", "))
            inner = ",\n".join(pad + "  " + l.rstrip(",") if i < len(lines) - 1 else pad + "  " + l for i, l in enumerate(lines))
            return "[\n" + inner + "\n" + pad + "]"
        return "[\n" + ",\n".join(pad + "  " + fmt(e, indent + 2) for e in v) + "\n" + pad + "]"
    items = []
    for k, e in v.items():
        key = json.dumps(k, ensure_ascii=False) + ": "
        items.append(pad + "  " + key + fmt(e, indent + 2, len(key)))
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        head = []
        while lines and lines[0].lstrip().startswith("//"):
            head.append(lines.pop(0))
        body = "\n".join(lines)
        if any(l.lstrip().startswith("//") for l in lines):
            print(f"{path}: comments inside, left as it is", file=sys.stderr)
            continue
        data = json.loads(body)
        out = "\n".join(head + [fmt(data, 0)]) + "\n"
        with open(path, "w", encoding="utf-8") as f:
            f.write(out)


if __name__ == "__main__":
    main(sys.argv[1:])

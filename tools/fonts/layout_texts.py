#!/usr/bin/python3
"""Writes every text a layout shows (its "text" fields), one a line, for a font cut to keep."""
import json
import sys


def texts(node, out):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "text" and isinstance(value, str):
                out.append(value)
            else:
                texts(value, out)
    elif isinstance(node, list):
        for value in node:
            texts(value, out)


def main():
    layout, target = sys.argv[1], sys.argv[2]
    with open(layout, encoding="utf-8") as f:
        found = []
        texts(json.load(f), found)
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(found) + "\n")


if __name__ == "__main__":
    main()

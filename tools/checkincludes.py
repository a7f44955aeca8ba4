#!/usr/bin/env python3
"""Checks the include structure of src/: with each source and its header
read as one unit, no unit includes, directly or through others, a unit that
includes it back, and the ground unit includes nothing of the others.

    python3 tools/checkincludes.py [src-directory]

Prints each circle or stray include found and exits with status 1 then.
Standard library only.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unitof(path):
    """The unit of a file under src: its path without the extension."""
    return os.path.splitext(path)[0]


def graph(src):
    edges = {}
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".cpp", ".h", ".inc")):
                continue
            path = os.path.relpath(os.path.join(folder, name), src)
            unit = unitof(path)
            with open(os.path.join(src, path), encoding="utf-8") as f:
                for included in INCLUDE.findall(f.read()):
                    if os.path.exists(os.path.join(src, included)) and unitof(included) != unit:
                        edges.setdefault(unit, set()).add(unitof(included))
            edges.setdefault(unit, set())
    return edges


def circles(edges):
    """Every unit that reaches itself, with the path it takes."""
    found = []
    for start in sorted(edges):
        stack = [(start, [start])]
        seen = set()
        while stack:
            unit, path = stack.pop()
            for nxt in sorted(edges.get(unit, ())):
                if nxt == start:
                    found.append(path + [start])
                    stack = []
                    break
                if nxt not in seen:
                    seen.add(nxt)
                    stack.append((nxt, path + [nxt]))
    return found


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    edges = graph(src)
    faults = [" -> ".join(c) for c in circles(edges)]
    faults += [f"{unit} (ground) includes {other}" for unit, others in sorted(edges.items())
               if unit.startswith("ground" + os.sep) for other in sorted(others)
               if not other.startswith("ground" + os.sep)]
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"{len(edges)} units, no circle of includes, the ground unit includes only itself")


if __name__ == "__main__":
    main()

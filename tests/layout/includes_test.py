#!/usr/bin/env python3
"""The source tree's includes point down the libraries' order and close no loop.

Each folder below is one library; a file may include its own folder and the folders its library
links, directly or through them. No two files (a .cpp and its .h count as one) include each other,
however long the way round. The GUI-free core includes no Qt header at all, the document core
Qt Core's alone.

usage: includes_test.py <source root> <Qt Core's header folder>
"""
import os
import re
import sys

# What each folder's library links, as in its CMakeLists.txt.
LINKS = {
    "raster": [],
    "random": [],
    "logic": ["raster", "random"],
    "objects": [],
    "docs": ["objects"],
    "docs/richtext": [],
    "platform": ["raster", "random", "objects"],
    "controls": ["platform", "raster"],
    "docs/component": ["docs", "docs/richtext", "platform"],
    "dialogs": ["logic", "controls", "docs/component", "platform"],
    "app": ["logic", "dialogs", "controls", "docs/component", "platform", "random"],
    "tools": ["raster", "logic", "docs", "docs/richtext"],
    "packaging": ["app", "raster"],
}
NO_QT = {"raster", "random", "logic"}
QT_CORE_ONLY = {"objects", "docs"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def folder_of(path):
    """The deepest library folder holding `path` (relative to the root), or None."""
    best = None
    for folder in LINKS:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def allowed(folder):
    seen, todo = {folder}, [folder]
    while todo:
        for below in LINKS[todo.pop()]:
            if below not in seen:
                seen.add(below)
                todo.append(below)
    return seen


def main(root, qt_core_dir):
    faults = []
    units = {}  # unit (path without extension) -> units it includes
    for folder in LINKS:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                if folder_of(path) != folder:
                    continue
                unit = os.path.splitext(path)[0]
                deps = units.setdefault(unit, set())
                may = allowed(folder)
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    text = source.read()
                for kind, target in INCLUDE.findall(text):
                    if kind == "<":
                        if target.startswith("Q") or target.startswith("qt"):
                            if folder in NO_QT:
                                faults.append(f"{path}: <{target}>: the GUI-free core uses no Qt")
                            elif folder in QT_CORE_ONLY and not os.path.exists(
                                    os.path.join(qt_core_dir, target)):
                                faults.append(f"{path}: <{target}> is not Qt Core's")
                        continue
                    if not os.path.exists(os.path.join(root, target)):
                        continue  # generated (logic/Version.h) or the system's
                    to = folder_of(target)
                    if to is None or to not in may:
                        faults.append(f"{path} includes {target}: {folder}/ may include only "
                                      + ", ".join(sorted(f + "/" for f in may)))
                    other = os.path.splitext(target)[0]
                    if other != unit:
                        deps.add(other)

    # Loops between units: Tarjan's strongly connected components.
    index, low, stack, on_stack, counter = {}, {}, [], set(), [0]

    def visit(unit):
        index[unit] = low[unit] = counter[0]
        counter[0] += 1
        stack.append(unit)
        on_stack.add(unit)
        for other in units.get(unit, ()):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            loop = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                loop.append(member)
                if member == unit:
                    break
            if len(loop) > 1:
                faults.append("these include each other: " + ", ".join(sorted(loop)))

    sys.setrecursionlimit(10000)
    for unit in sorted(units):
        if unit not in index:
            visit(unit)

    for fault in faults:
        print("FAIL:", fault)
    print(f"{len(units)} files read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))

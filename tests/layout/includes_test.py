#!/usr/bin/env python3
"""The source tree's includes point down the libraries' order and close no loop.

Each folder that the build's link graph names is one library (or a folder of programs); a file may
include its own folder and the folders its targets link, directly or through them. No two files (a
.cpp and its .h count as one) include each other, however long the way round. A folder whose
targets reach no Qt module includes no Qt header at all; one that reaches Qt Core alone includes
Qt Core's headers alone.

usage: includes_test.py <source root> <link graph (link-graph.json)> <Qt Core's header folder>
"""
import os
import re
import sys

from link_graph import LinkGraph

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def main(root, graph_path, qt_core_dir):
    graph = LinkGraph(graph_path)
    faults = []
    units = {}  # unit (path without extension) -> units it includes
    for folder in graph.folders:
        no_qt, qt_core_only = graph.qt_free(folder), graph.qt_core_only(folder)
        may = graph.below(folder)
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root)
                if graph.folder_of(path) != folder:
                    continue
                unit = os.path.splitext(path)[0]
                deps = units.setdefault(unit, set())
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    text = source.read()
                for kind, target in INCLUDE.findall(text):
                    if kind == "<":
                        if target.startswith("Q") or target.startswith("qt"):
                            if no_qt:
                                faults.append(f"{path}: <{target}>: {folder}/ links no Qt")
                            elif qt_core_only and not os.path.exists(
                                    os.path.join(qt_core_dir, target)):
                                faults.append(f"{path}: <{target}>: {folder}/ links Qt Core alone")
                        continue
                    if not os.path.exists(os.path.join(root, target)):
                        continue  # generated (logic/Version.h) or the system's
                    to = graph.folder_of(target)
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
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))

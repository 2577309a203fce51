#!/usr/bin/env python3
"""The README's layout table says what the build does.

Each folder of the build's link graph belongs to the row of the deepest folder the table names
above it (or itself). For each such row: the backticked names under "Library" are targets of its
folders, and name every library among them; the folders under "May include" are exactly those its
folders' targets link; "no Qt" and "Qt Core only" under "What it holds" are said exactly where
every folder of the row reaches no Qt module, or Qt Core alone.

usage: readme_test.py <README.md> <link graph (link-graph.json)>
"""
import re
import sys

from link_graph import LinkGraph

NAME = re.compile(r"`([^`]+)`")


def table_rows(readme):
    """The rows of the table under "## Layout": (folders, libraries, what it holds, may include)."""
    rows, in_layout = [], False
    for line in readme.splitlines():
        if line.startswith("## "):
            in_layout = line.strip() == "## Layout"
            continue
        if not in_layout or not line.startswith("|") or line.startswith("|---"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 4 or cells[0] == "Folder":
            continue
        folders = [name.rstrip("/") for name in NAME.findall(cells[0]) if name.endswith("/")]
        may = {name.rstrip("/") for name in NAME.findall(cells[3]) if name.endswith("/")}
        rows.append((folders, set(NAME.findall(cells[1])), cells[2], may))
    return rows


def main(readme_path, graph_path):
    graph = LinkGraph(graph_path)
    with open(readme_path, encoding="utf-8") as source:
        rows = table_rows(source.read())
    faults = []
    if not rows:
        faults.append("no layout table under \"## Layout\"")
    named = {folder: i for i, row in enumerate(rows) for folder in row[0]}

    def row_of(folder):
        """The row of the deepest folder the table names at or above `folder`, or None."""
        parts = folder.split("/")
        for n in range(len(parts), 0, -1):
            if "/".join(parts[:n]) in named:
                return named["/".join(parts[:n])]
        return None

    members = {}
    for folder in graph.folders:
        row = row_of(folder)
        if row is None:
            faults.append(f"{folder}/ builds {', '.join(graph.targets(folder))} but has no row")
        else:
            members.setdefault(row, []).append(folder)

    for row, folders in sorted(members.items()):
        names, holds, may = rows[row][1], rows[row][2], rows[row][3]
        title = ", ".join(f + "/" for f in rows[row][0])
        targets = {t: kind for f in folders for t, kind in graph.targets(f).items()}
        for name in sorted(names - targets.keys()):
            faults.append(f"{title}: `{name}` is no target of the folder")
        for name in sorted(t for t, kind in targets.items() if "LIBRARY" in kind and t not in names):
            faults.append(f"{title}: the library `{name}` is not named")
        linked = {row_of(f) for folder in folders for f in graph.links(folder)} - {row}
        linked_names = {rows[r][0][0] for r in linked if r is not None}
        if linked_names != may:
            faults.append(f"{title}: may include {', '.join(sorted(f + '/' for f in may)) or '—'}, "
                          f"but links {', '.join(sorted(f + '/' for f in linked_names)) or '—'}")
        for phrase, holds_for in (("no Qt", graph.qt_free), ("Qt Core only", graph.qt_core_only)):
            said, true = phrase in holds, all(holds_for(f) for f in folders)
            if said != true:
                faults.append(f"{title}: says \"{phrase}\"" if said else
                              f"{title}: does not say \"{phrase}\", which holds for it")

    for fault in faults:
        print("FAIL:", fault)
    print(f"{len(rows)} rows read, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))

#!/usr/bin/python3
"""Shows and checks that the program's source folders and its CMake targets are one to one.

Every .cpp and .h file that git tracks outside tests/, bench/ and tools/ (which hold the test,
benchmark and tool programs) belongs to the deepest folder that a target is made from; every
target is made from exactly the files of its folder, no more and no fewer; no folder makes two
targets and no target two folders. The folders and targets come from layout.tsv, which CMake
writes into the build folder at every configure (cmake/Layers.cmake: quorrin_layout). A target
this configuration does not build (the browser's, Android's without a JDK) is listed with why.

Usage: /usr/bin/python3 tools/layout.py [--root REPO] [--layout BUILD/layout.tsv]
Prints the table; exits 1 (saying why) when the folders and targets are not one to one.
"""

import argparse
import os
import subprocess
import sys

OUTSIDE = ("tests/", "bench/", "tools/")


def source_files(root):
    """The C++ files of the program that git tracks or would track (relative paths)."""
    listed = subprocess.run(["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "*.cpp", "*.h"], capture_output=True, text=True, check=True)
    return sorted(f for f in listed.stdout.split("\n") if f and not f.startswith(OUTSIDE))


def read_layout(path):
    """[(folder, target, built, [sources])] from layout.tsv."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3:
                continue
            sources = fields[3].split() if len(fields) > 3 and fields[3] else []
            rows.append((fields[0], fields[1], fields[2], sources))
    return rows


def owner(path, folders):
    """The deepest folder of `folders` that holds `path`, or None."""
    best = None
    for folder in folders:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def check(files, rows):
    """(table lines, problems) for the tracked files against the recorded targets."""
    problems = []
    folders = [r[0] for r in rows]
    targets = [r[1] for r in rows]
    for name, kind in ((folders, "folder"), (targets, "target")):
        for item in sorted({x for x in name if name.count(x) > 1}):
            problems.append(f"{kind} {item} is recorded more than once: a {kind} is one "
                            f"{'target' if kind == 'folder' else 'folder'}")
    owned = {r[0]: [] for r in rows}
    for f in files:
        folder = owner(f, folders)
        if folder is None:
            problems.append(f"{f} is in no target's folder")
        else:
            owned[folder].append(f)
    lines = []
    for folder, target, built, sources in rows:
        mine = sorted(owned.get(folder, []))
        if not mine:
            problems.append(f"{folder} ({target}) holds no source file")
        if built == "built":
            listed = sorted(s for s in sources if s.endswith((".cpp", ".h")))
            for extra in sorted(set(listed) - set(mine)):
                where = owner(extra, folders)
                problems.append(f"{target} is made from {extra}, which is in "
                                f"{where + '/' if where else 'no target folder'}, not in {folder}/")
            for missing in sorted(set(mine) - set(listed)):
                problems.append(f"{missing} is in {folder}/ but not in its target {target}")
        lines.append(f"{folder + '/':<22} {target:<28} {len(mine):>3} files  {built}")
    return lines, problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.dirname(here))
    parser.add_argument("--layout", default=os.path.join(os.path.dirname(here), "build", "debug", "layout.tsv"))
    args = parser.parse_args()
    lines, problems = check(source_files(args.root), read_layout(args.layout))
    print(f"{'folder':<22} {'CMake target':<28} files")
    print("\n".join(lines))
    for p in problems:
        print("layout: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

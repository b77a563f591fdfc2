#!/usr/bin/python3
"""Checks the committed assets against their manifest and against the code.

1. Every manifest row names a file that exists in the folder of its kind and is readable as that
   kind; pictures have exactly the width and height the row states (read from the PNG header).
2. Every file under assets/ has a row, and no name appears twice across the subfolders (the
   engine finds files by their bare name).
3. Every alias points at a shipped file.
4. Every asset name quoted in the game's C++ code (app/ common/ screens/ results/ games/ bridge/ programs/
   engine/) exists, directly or through the alias table; "%d" in a name stands for digits.

Usage: /usr/bin/python3 tools/check_assets.py [--root REPO]   (exit 1 on any problem)
Needs only Python's standard library.
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from assetgen import codescan, manifest  # noqa: E402
from assetgen.pngread import PngError, png_size  # noqa: E402

FONT_MAGIC = (b"\x00\x01\x00\x00", b"true", b"OTTO")


def check_file(path, row):
    """Problems with one manifest row's file (empty list when fine)."""
    name = row["name"]
    if not os.path.isfile(path):
        return ["%s: listed in the manifest but missing at %s" % (name, path)]
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        return ["%s: unreadable (%s)" % (name, e)]
    kind = row["kind"]
    if kind in ("image", "icon"):
        try:
            size = png_size(data)
        except PngError as e:
            return ["%s: %s" % (name, e)]
        try:
            stated = (int(row["width"]), int(row["height"]))
        except ValueError:
            return ["%s: manifest size %r x %r is not a number" % (name, row["width"], row["height"])]
        if size != stated:
            return ["%s: picture is %d x %d, manifest says %d x %d" % ((name,) + size + stated)]
    elif kind in ("sound", "music"):
        if not (data[:3] == b"ID3" or (len(data) > 1 and data[0] == 0xFF and data[1] & 0xE0 == 0xE0)):
            return ["%s: not an MP3 file" % name]
    elif kind == "font":
        if data[:4] not in FONT_MAGIC:
            return ["%s: not a TrueType/OpenType font" % name]
    elif kind == "particle":
        try:
            root = ET.fromstring(data)
        except ET.ParseError as e:
            return ["%s: not XML (%s)" % (name, e)]
        if root.tag != "plist" or root.find("dict") is None:
            return ["%s: not a property list with a dict" % name]
    elif not data:
        return ["%s: empty" % name]
    if kind not in ("image", "icon") and (row["width"] or row["height"]):
        return ["%s: only pictures have a width and height" % name]
    return []


def particle_textures(path):
    """Texture names that a particle description refers to."""
    root = ET.parse(path).getroot()
    items = list(root.find("dict"))
    return [items[i + 1].text for i, el in enumerate(items[:-1]) if el.tag == "key" and el.text == "texture"]


def check(root):
    """All problems found for the repository at root."""
    assets = os.path.join(root, "assets")
    problems = []
    try:
        rows = manifest.read_manifest(os.path.join(assets, manifest.MANIFEST))
        aliases = manifest.read_aliases(os.path.join(assets, manifest.ALIASES))
    except (OSError, manifest.ManifestError) as e:
        return ["manifest: %s" % e]
    by_name = {}
    for row in rows:
        if row["name"] in by_name:
            problems.append("%s: two manifest rows" % row["name"])
        by_name[row["name"]] = row
        try:
            path = manifest.asset_path(assets, row)
        except manifest.ManifestError as e:
            problems.append(str(e))
            continue
        problems += check_file(path, row)
    images = {n for n, r in by_name.items() if r["kind"] == "image"}
    for row in rows:
        path = os.path.join(assets, "particles", row["name"])
        if row["kind"] != "particle" or not os.path.isfile(path):
            continue
        try:
            for tex in particle_textures(path):
                if tex not in images:
                    problems.append("%s: texture %s is not a shipped picture" % (row["name"], tex))
        except (ET.ParseError, AttributeError):
            pass   # already reported by check_file
    seen = {}
    for dirpath, _, files in os.walk(assets):
        for f in files:
            rel = os.path.relpath(os.path.join(dirpath, f), assets)
            if f in seen:
                problems.append("%s: name used twice (%s and %s)" % (f, seen[f], rel))
            seen[f] = rel
            if f not in by_name:
                problems.append("%s: file has no manifest row" % rel)
    for requested, actual in sorted(aliases.items()):
        if actual not in by_name:
            problems.append("aliases: %s -> %s, which is not shipped" % (requested, actual))
    available = set(by_name) | set(aliases)
    for path in codescan.source_files(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for line, name in codescan.asset_requests(text):
            if not codescan.resolves(name, available):
                problems.append("%s:%d: asset \"%s\" does not exist" % (os.path.relpath(path, root), line, name))
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description="Checks assets against the manifest and the code.")
    parser.add_argument("--root", default=os.path.join(HERE, ".."), help="repository root")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    problems = check(root)
    for p in problems:
        print("check_assets: " + p)
    if problems:
        print("check_assets: %d problem(s)" % len(problems))
        return 1
    rows = manifest.read_manifest(os.path.join(root, "assets", manifest.MANIFEST))
    print("check_assets: %d files match the manifest; the code's asset names all exist" % len(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())

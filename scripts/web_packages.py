#!/usr/bin/env python3
"""The game's asset files in packages for the browser, so that the first screen needs few bytes.

  "menu"    what start-up and the first screens draw and play (splash, main, selection and
            loading screens, the font, the tap sound, the music): the page waits for it;
  <game>    one package per folder under games/: what only that game uses;
  "music"   the first screens' background track, the largest of their files: it starts playing
            when it arrives (the first thing fetched once the game shows), which a browser allows
            only after the first tap anyway;
  "common"  the rest (pause, instruction and result popups, pictures of several games): every
            game waits for it besides its own.

A file's users come from the asset manifest's used_by column (assets/manifest.tsv) and from the
names in quotes in each game's sources (and in the screens' and popups' around them, which any
game may show); the classes of each game from the `class` lines of its
folder's headers. A particle description's pictures go
where the description goes. A file no row places goes into "common": it costs a little more on the
way to a game but is never missing.

A package is one file: a 4-byte little-endian length, that many bytes of UTF-8 JSON listing
[path, size] in order, then the files' bytes one after another. The page unpacks it into the
program's /assets folder.

Usage: web_packages.py [ASSET_DIR]   prints each package's files and sizes.
"""
import json
import os
import re
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIRST = "menu"
MUSIC = "music"
COMMON = "common"
# Who draws on the screens before a game is chosen; "every label" and "every button" are the font
# and the tap sound, which those screens use too.
FIRST_USERS = {"GameApp", "SplashScreen", "MainScreen", "SelectionScreen", "LoadingScreen",
               "every label", "every button", "the engine's asset lookup"}
# Not the game's files: the manifest itself and the app icons (the page has its own copy).
LEFT_OUT = {"manifest.tsv"}
LEFT_OUT_FOLDERS = {"icons"}
SUBFOLDERS = ("images", "sounds", "fonts", "particles", "")


def game_sources(root=ROOT, endings=(".cpp", ".h")):
    """(game folder, source text) for each source file under games/."""
    games = os.path.join(root, "games")
    for folder in sorted(os.listdir(games)):
        path = os.path.join(games, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith(endings):
                with open(os.path.join(path, name), encoding="utf-8") as f:
                    yield folder, f.read()


def game_classes(root=ROOT):
    """{class name: game folder} from the headers under games/."""
    owner = {}
    for folder, text in game_sources(root, (".h",)):
        for m in re.finditer(r"^class (\w+)\s*[:{]", text, re.M):
            owner[m.group(1)] = folder
    return owner


def named_in_games(root=ROOT):
    """{file name: {game folder}} for every file a game's sources name in a string literal: the
    manifest's used_by column may not know every user."""
    named = {}
    for folder, text in game_sources(root):
        for literal in re.findall(r'"([^"\\\n]+)"', text):
            named.setdefault(literal, set()).add(folder)
    return named


def named_around_games(root=ROOT):
    """The names in quotes in the sources around the games (screens, popups, results, the
    application): a file one of them opens may be drawn in any game, so it goes with them all."""
    named = set()
    for folder in ("app", "common", "screens", "results", "bridge"):
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(path, name), encoding="utf-8") as f:
                    named.update(re.findall(r'"([^"\\\n]+)"', f.read()))
    return named


def users(text):
    """The users named in a used_by cell: 'BuzzyBee (x 0.5), sunshine.plist; every button' gives
    ['BuzzyBee', 'sunshine.plist', 'every button']. What follows a user's name (its place in
    brackets, 'Hand_Indication.Particle's member) is not part of it."""
    parts, depth, part = [], 0, ""
    for ch in text + ",":
        depth += (ch == "(") - (ch == ")")
        if ch in ",;" and depth == 0:
            parts.append(part.strip())
            part = ""
        elif depth == 0 and ch not in "()":
            part += ch
    names = []
    for p in filter(None, parts):
        phrase = next((u for u in FIRST_USERS if p.startswith(u)), None)
        word = p.split(" ")[0]
        if phrase:
            names.append(phrase)
        elif re.search(r"\.(plist|png|otf|ttf|mp3)$", word):
            names.append(word)  # another file: the particle description or font that opens it
        else:
            names.append(word.split(".")[0])
    return names


def asset_files(asset_dir):
    """Every file of the asset folder the game may open, as paths relative to it."""
    files = []
    for folder, dirs, names in os.walk(asset_dir):
        dirs[:] = sorted(d for d in dirs if d not in LEFT_OUT_FOLDERS)
        for n in sorted(names):
            rel = os.path.relpath(os.path.join(folder, n), asset_dir).replace(os.sep, "/")
            if rel not in LEFT_OUT:
                files.append(rel)
    return files


def classify(asset_dir, root=ROOT):
    """{package name: [relative paths]}, every file in exactly one package."""
    owner = game_classes(root)
    used_by = {}
    tracks = set()  # background tracks, by the manifest's word for them
    manifest = os.path.join(asset_dir, "manifest.tsv")
    with open(manifest, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    head = rows[0]
    for row in rows[1:]:
        cells = dict(zip(head, row))
        used_by[cells["name"]] = users(cells.get("used_by", ""))
        if "background track" in cells.get("used_by", ""):
            tracks.add(cells["name"])

    in_sources = named_in_games(root)
    around = named_around_games(root)

    def groups(name, seen=()):
        found = set(in_sources.get(name, ()))
        if name in around:
            found.add(COMMON)
        for user in used_by.get(name, []):
            if user in FIRST_USERS:
                found.add(FIRST)
            elif user in owner:
                found.add(owner[user])
            elif "." in user and user not in seen:
                found |= groups(user, seen + (name,))  # a particle description, a font
            else:
                found.add(COMMON)
        return found

    packages = {}
    for rel in asset_files(asset_dir):
        found = groups(os.path.basename(rel))
        if FIRST in found:
            package = MUSIC if os.path.basename(rel) in tracks else FIRST
        elif len(found) == 1:
            package = found.pop()
        else:
            package = COMMON
        packages.setdefault(package, []).append(rel)
    # In the order the page fetches them when no game is waiting.
    order = [FIRST, MUSIC, COMMON]
    return {name: packages[name] for name in sorted(packages, key=lambda n: (order.index(n) if n in order else 3, n))}


def write(paths, source, target):
    """One package file at `target` from `paths` (relative to the folder `source`)."""
    entries, blobs = [], []
    for rel in paths:
        with open(os.path.join(source, rel), "rb") as f:
            data = f.read()
        entries.append([rel, len(data)])
        blobs.append(data)
    head = json.dumps(entries, separators=(",", ":")).encode()
    with open(target, "wb") as f:
        f.write(struct.pack("<I", len(head)))
        f.write(head)
        for b in blobs:
            f.write(b)


def read(path):
    """[(relative path, bytes)] of a package file."""
    with open(path, "rb") as f:
        data = f.read()
    (n,) = struct.unpack_from("<I", data)
    offset = 4 + n
    out = []
    for rel, size in json.loads(data[4:offset]):
        out.append((rel, data[offset:offset + size]))
        offset += size
    return out


def main():
    asset_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    for name, paths in sorted(classify(asset_dir).items()):
        size = sum(os.path.getsize(os.path.join(asset_dir, p)) for p in paths)
        print(f"{name}: {len(paths)} files, {size / 1e6:.2f} MB")
        for p in paths:
            print("   ", p)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Puts the browser site together: the page (programs/web/), the program emscripten made, the game's assets
in packages (scripts/web_packages.py), the page's font and the app icons, then the service worker
with this build's id and file list, and a .gz and a .br copy beside every file they make smaller.

Usage: assemble_web.py PROGRAM_DIR SITE_DIR [--page DIR] [--work DIR]
  PROGRAM_DIR holds quorrin.js and quorrin.wasm; SITE_DIR is made anew. --page takes the page's
  files from another folder than programs/web/ (the bench's "one file changed" build); --work keeps the
  pictures made small (default: beside PROGRAM_DIR), so that a rebuild quantises only new ones.

Every file but index.html and sw.js carries its content's hash in its name, so a server may let
browsers keep them for ever, and a new build fetches only the files that changed; index.html
names them and is the page's list of files. The page's style and script are put inside it.

Pictures are made small with pngquant (palette quantisation, at a quality that leaves no visible
difference; a picture it cannot keep at that quality stays as drawn). The icons are
assets/icons/quorrin-192.png and quorrin-512.png, and a maskable one with the bee inside the safe
circle; where those are missing they are drawn here from the game's bee picture (with cairo).
"""
import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_packages  # noqa: E402

PROGRAM_FILES = ["quorrin.js", "quorrin.wasm"]
ICON_SIZES = [192, 512]
# pngquant's quality floor: below it the picture is kept as drawn. The pictures are flat drawings;
# at this floor the mean change is under one level in 255 (the screenshot tests keep their bounds).
PICTURE_QUALITY = "90-100"
# A compressed copy is kept whenever it is smaller (PNG and MP3 in the packages gain a little).
WORTH_COMPRESSING = 0.0


def draw_icon(path, size, maskable=False):
    """A honey tile with the game's bee on it; the maskable one fills the square and keeps the bee
    inside the middle 80 % circle that every launcher's mask shows."""
    import cairo  # python3-cairo, installed by scripts/install-deps.sh

    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cr = cairo.Context(surface)
    if maskable:
        cr.rectangle(0, 0, size, size)
    else:
        r = size * 0.18
        cr.new_sub_path()
        for cx, cy, a in ((size - r, r, -90), (size - r, size - r, 0), (r, size - r, 90), (r, r, 180)):
            cr.arc(cx, cy, r, a * 3.14159265 / 180, (a + 90) * 3.14159265 / 180)
        cr.close_path()
    gradient = cairo.RadialGradient(size * 0.5, size * 0.4, 0, size * 0.5, size * 0.5, size * 0.7)
    gradient.add_color_stop_rgb(0, 1.0, 0.83, 0.37)
    gradient.add_color_stop_rgb(1, 0.95, 0.65, 0.07)
    cr.set_source(gradient)
    cr.fill()
    bee = os.path.join(ROOT, "assets", "images", "ZQ_BB_bee_1.png")
    if os.path.exists(bee):
        picture = cairo.ImageSurface.create_from_png(bee)
        w, h = picture.get_width(), picture.get_height()
        scale = size * (0.5 if maskable else 0.72) / max(w, h)
        cr.translate((size - w * scale) / 2, (size - h * scale) / 2)
        cr.scale(scale, scale)
        cr.set_source_surface(picture, 0, 0)
        cr.get_source().set_filter(cairo.FILTER_BEST)
        cr.paint()
    surface.write_to_png(path)


def content_hash(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def small_picture(source, work):
    """The picture made small, kept in `work` under its content's hash; the source where
    pngquant cannot keep its quality or makes it no smaller."""
    target = os.path.join(work, content_hash(source) + ".png")
    kept = target + ".as-drawn"
    if os.path.exists(target):
        return target
    if os.path.exists(kept):
        return source
    r = subprocess.run(["pngquant", "--quality", PICTURE_QUALITY, "--speed", "1", "--strip", "--skip-if-larger",
                        "--force", "--output", target + ".part", source], capture_output=True)
    if r.returncode == 0:
        os.replace(target + ".part", target)
        return target
    # 98: it would not be smaller; 99: not at that quality. Either way the drawn picture stays.
    if r.returncode not in (98, 99):
        print(f"assemble_web.py: pngquant failed on {source} ({r.returncode}); kept as drawn", file=sys.stderr)
    open(kept, "w").close()
    return source


def hashed(site, rel):
    """Renames SITE/rel to carry its content's hash (name.HASH.ext); returns the new relative name."""
    folder, name = os.path.split(rel)
    stem, ext = name.split(".", 1) if "." in name else (name, "")
    new = os.path.join(folder, f"{stem}.{content_hash(os.path.join(site, rel))[:12]}.{ext}").replace(os.sep, "/")
    os.replace(os.path.join(site, rel), os.path.join(site, new))
    return new


def compress(path):
    """Writes path.gz and path.br where they make it smaller; returns the names written."""
    with open(path, "rb") as f:
        data = f.read()
    written = []
    packed = gzip.compress(data, 9, mtime=0)
    if len(packed) < len(data) * (1 - WORTH_COMPRESSING):
        with open(path + ".gz", "wb") as f:
            f.write(packed)
        written.append(path + ".gz")
    subprocess.run(["brotli", "--best", "--force", "--keep", f"--output={path}.br", path], check=True)
    if os.path.getsize(path + ".br") < len(data) * (1 - WORTH_COMPRESSING):
        written.append(path + ".br")
    else:
        os.remove(path + ".br")
    return written


def pack_assets(site, work):
    """The asset packages in SITE/assets/, their pictures made small; returns {package: file}."""
    assets = os.path.join(ROOT, "assets")
    stage = os.path.join(work, "stage")
    if os.path.isdir(stage):
        shutil.rmtree(stage)
    names = {}
    os.makedirs(os.path.join(site, "assets"))
    for package, paths in web_packages.classify(assets).items():
        for rel in paths:
            source = os.path.join(assets, rel)
            if rel.endswith(".png"):
                source = small_picture(source, work)
            os.makedirs(os.path.dirname(os.path.join(stage, rel)), exist_ok=True)
            shutil.copyfile(source, os.path.join(stage, rel))
        target = os.path.join("assets", package + ".pack")
        web_packages.write(paths, stage, os.path.join(site, target))
        names[package] = hashed(site, target)
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("site")
    parser.add_argument("--page", default=os.path.join(ROOT, "programs", "web"))
    parser.add_argument("--work")
    args = parser.parse_args()
    program, site = args.program, args.site
    work = args.work or os.path.join(os.path.dirname(os.path.abspath(program)), "small-pictures")
    os.makedirs(work, exist_ok=True)
    for name in PROGRAM_FILES:
        if not os.path.exists(os.path.join(program, name)):
            sys.exit(f"assemble_web.py: {name} is missing in {program}: build the program first")
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(os.path.join(site, "icons"))
    os.makedirs(os.path.join(site, "fonts"))

    names = {}
    for name in PROGRAM_FILES:
        shutil.copy2(os.path.join(program, name), os.path.join(site, name))
        names[name] = hashed(site, name)
    fonts = os.path.join(ROOT, "assets", "fonts")
    shutil.copy2(os.path.join(fonts, "LICENSE-ComicNeue.txt"), os.path.join(site, "fonts", "LICENSE-ComicNeue.txt"))
    shutil.copy2(os.path.join(fonts, "ComicNeue-Bold.otf"), os.path.join(site, "fonts", "ComicNeue-Bold.otf"))
    names["fonts/ComicNeue-Bold.otf"] = hashed(site, "fonts/ComicNeue-Bold.otf")
    for size in ICON_SIZES:
        rel = f"icons/quorrin-{size}.png"
        drawn = os.path.join(ROOT, "assets", "icons", f"quorrin-{size}.png")
        if os.path.exists(drawn):
            shutil.copy2(drawn, os.path.join(site, rel))
        else:
            draw_icon(os.path.join(site, rel), size)
        names[rel] = hashed(site, rel)
    draw_icon(os.path.join(site, "icons/quorrin-maskable-512.png"), 512, maskable=True)
    names["icons/quorrin-maskable-512.png"] = hashed(site, "icons/quorrin-maskable-512.png")
    packages = pack_assets(site, work)

    def named(text):
        # Every reference to a file of the site, in quotes or url(), by its hashed name.
        for old, new in names.items():
            text = re.sub(r'(["(])' + re.escape(old) + r'([")])', lambda m: m.group(1) + new + m.group(2), text)
        return text

    with open(os.path.join(args.page, "manifest.webmanifest"), encoding="utf-8") as f:
        text = named(f.read())
    with open(os.path.join(site, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        f.write(text)
    names["manifest.webmanifest"] = hashed(site, "manifest.webmanifest")
    with open(os.path.join(args.page, "index.html"), encoding="utf-8") as f:
        page = named(f.read())
    # The page's style and script go inside index.html: the first paint and the program's
    # download then wait for no other file (a round trip less on a phone's network).
    for name, tag, element in (("page.css", '<link rel="stylesheet" href="page.css">', "style"),
                               ("page.js", '<script src="page.js"></script>', "script")):
        with open(os.path.join(args.page, name), encoding="utf-8") as f:
            text = named(f.read())
        if tag not in page or "</" + element in text:
            sys.exit(f"assemble_web.py: cannot put {name} inside index.html")
        page = page.replace(tag, f"<{element}>\n{text}</{element}>")
    def sized(rel):
        return [rel, os.path.getsize(os.path.join(site, rel))]

    listing = {"wasm": sized(names["quorrin.wasm"]), "packages": {n: sized(f) for n, f in packages.items()}}
    page = page.replace("@SITE@", json.dumps(listing, separators=(",", ":")))
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)

    files = []
    for folder, _, found in os.walk(site):
        files += [os.path.relpath(os.path.join(folder, n), site).replace(os.sep, "/") for n in found]
    files.sort()
    build_id = hashlib.sha256("\n".join(files).encode() + content_hash(os.path.join(site, "index.html")).encode()).hexdigest()[:16]
    with open(os.path.join(args.page, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    kept = ["./"] + files
    worker = worker.replace("@BUILD_ID@", build_id).replace("@FILES@", json.dumps(kept))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    with open(os.path.join(site, "build-id.txt"), "w", encoding="utf-8") as f:
        f.write(build_id + "\n")

    compressed = 0
    for rel in files + ["sw.js"]:
        compressed += len(compress(os.path.join(site, rel)))

    def size(rel):
        return os.path.getsize(os.path.join(site, rel))

    first = sum(size(names[n]) for n in PROGRAM_FILES) + size(packages[web_packages.FIRST])
    print(f"web site in {site}: build {build_id}, {len(files)} files ({compressed} compressed copies); "
          f"quorrin.wasm {size(names['quorrin.wasm']) / 1e6:.2f} MB, first package {size(packages['menu']) / 1e6:.2f} MB, "
          f"program and first package {first / 1e6:.2f} MB, all packages "
          f"{sum(size(p) for p in packages.values()) / 1e6:.2f} MB")


if __name__ == "__main__":
    main()

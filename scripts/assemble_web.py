#!/usr/bin/env python3
"""Puts the browser site together: the page (programs/web/), the program emscripten made, the page's font
and the app icons, then the service worker with this build's id and file list.

Usage: assemble_web.py PROGRAM_DIR SITE_DIR
  PROGRAM_DIR holds quorrin.js, quorrin.wasm and quorrin.data; SITE_DIR is made anew.

The icons are assets/icons/quorrin-192.png and quorrin-512.png; where those are missing they are
drawn here from the game's bee picture (with cairo), so a build never lacks them.
"""
import hashlib
import json
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE_FILES = ["index.html", "page.js", "page.css", "manifest.webmanifest"]
PROGRAM_FILES = ["quorrin.js", "quorrin.wasm", "quorrin.data"]
ICON_SIZES = [192, 512]


def draw_icon(path, size):
    """A honey tile with the game's bee on it."""
    import cairo  # python3-cairo, installed by scripts/install-deps.sh

    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cr = cairo.Context(surface)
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
        scale = size * 0.72 / max(w, h)
        cr.translate((size - w * scale) / 2, (size - h * scale) / 2)
        cr.scale(scale, scale)
        cr.set_source_surface(picture, 0, 0)
        cr.get_source().set_filter(cairo.FILTER_BEST)
        cr.paint()
    surface.write_to_png(path)


def digest(paths):
    h = hashlib.sha256()
    for p in sorted(paths):
        h.update(os.path.relpath(p).encode())
        with open(p, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                h.update(block)
    return h.hexdigest()[:16]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, site = sys.argv[1], sys.argv[2]
    for name in PROGRAM_FILES:
        if not os.path.exists(os.path.join(program, name)):
            sys.exit(f"assemble_web.py: {name} is missing in {program}: build the program first")
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(os.path.join(site, "icons"))
    os.makedirs(os.path.join(site, "fonts"))

    for name in PAGE_FILES:
        shutil.copy2(os.path.join(ROOT, "programs", "web", name), os.path.join(site, name))
    for name in PROGRAM_FILES:
        shutil.copy2(os.path.join(program, name), os.path.join(site, name))
    fonts = os.path.join(ROOT, "assets", "fonts")
    for name in ("ComicNeue-Bold.otf", "LICENSE-ComicNeue.txt"):
        shutil.copy2(os.path.join(fonts, name), os.path.join(site, "fonts", name))
    for size in ICON_SIZES:
        target = os.path.join(site, "icons", f"quorrin-{size}.png")
        drawn = os.path.join(ROOT, "assets", "icons", f"quorrin-{size}.png")
        if os.path.exists(drawn):
            shutil.copy2(drawn, target)
        else:
            draw_icon(target, size)

    files = []
    for folder, _, names in os.walk(site):
        files += [os.path.join(folder, n) for n in names]
    build_id = digest(files)
    relative = sorted(os.path.relpath(p, site).replace(os.sep, "/") for p in files)
    with open(os.path.join(ROOT, "programs", "web", "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@BUILD_ID@", build_id).replace("@FILES@", json.dumps(["./"] + relative))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    with open(os.path.join(site, "build-id.txt"), "w", encoding="utf-8") as f:
        f.write(build_id + "\n")

    sizes = {n: os.path.getsize(os.path.join(site, n)) for n in PROGRAM_FILES}
    print(f"web site in {site}: build {build_id}, "
          + ", ".join(f"{n} {s / 1e6:.2f} MB" for n, s in sizes.items()))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes one PNG that shows every picture in assets/images with its name and size.

Pictures that the game shows at 0.75 of their width are shown that way here too, so the sheet
looks like the game. A checkerboard shows through transparent parts.

With --before REV a panel at the top shows the pictures the game flips upside down (bee
farming's flying bee) as drawn and flipped, at the git revision REV and now, to judge by eye that
they read well both ways.

Usage: /usr/bin/python3 tools/contact_sheet.py OUT.png [--assets DIR] [--before REV]
Needs python3-cairo (and git for --before).
"""

import argparse
import io
import math
import os
import subprocess
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from assetgen import catalog, manifest  # noqa: E402

TILE = 220          # square room for one picture
LABEL_H = 34
COLUMNS = 8
MARGIN = 12


def _checker(ctx, x, y, w, h, step=12):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    for i in range(int(w / step) + 1):
        for j in range(int(h / step) + 1):
            v = 0.86 if (i + j) % 2 else 0.95
            ctx.set_source_rgb(v, v, v)
            ctx.rectangle(x + i * step, y + j * step, step, step)
            ctx.fill()
    ctx.restore()


def _label(ctx, text, x, y, width, size):
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    while size > 7 and ctx.text_extents(text).x_advance > width:
        size -= 0.5
        ctx.set_font_size(size)
    ext = ctx.text_extents(text)
    ctx.move_to(x + (width - ext.x_advance) / 2, y)
    ctx.show_text(text)


FLIPPED = ("ZQ_BF_bee_1_1.png", "ZQ_BF_bee_1_2.png")   # the game turns these upside down to fly down
FLIP_TILE = 200


def _old_picture(rev, name):
    """The picture as committed at rev, or None when git has no such file there."""
    try:
        data = subprocess.run(["git", "-C", HERE, "show", "%s:assets/images/%s" % (rev, name)],
                              capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    return cairo.ImageSurface.create_from_png(io.BytesIO(data))


def _flip_panel(ctx, top, assets, rev, aspect):
    """Before and after, each as drawn and flipped upside down; returns the panel's height."""
    ctx.set_source_rgb(1, 1, 1)
    _label(ctx, "drawn / flipped upside down: at %s (left) and now (right)" % rev, MARGIN, top + 24, 1100, 20)
    x = MARGIN
    y = top + 40
    for name in FLIPPED:
        now = cairo.ImageSurface.create_from_png(os.path.join(assets, "images", name))
        for label, img in (("before", _old_picture(rev, name)), ("now", now)):
            for flipped in (False, True):
                _checker(ctx, x, y, FLIP_TILE, FLIP_TILE)
                if img is not None:
                    w, h = img.get_width(), img.get_height()
                    shown_w = w / aspect.get(name, 1.0)
                    scale = min(FLIP_TILE / shown_w, FLIP_TILE / h) * 0.9
                    ctx.save()
                    ctx.translate(x + FLIP_TILE / 2, y + FLIP_TILE / 2)
                    ctx.scale(scale * shown_w / w, -scale if flipped else scale)
                    ctx.translate(-w / 2, -h / 2)
                    ctx.set_source_surface(img, 0, 0)
                    ctx.get_source().set_filter(cairo.FILTER_GOOD)
                    ctx.paint()
                    ctx.restore()
                ctx.set_source_rgb(1, 1, 1)
                _label(ctx, "%s %s%s" % (name, label, ", flipped" if flipped else ""), x, y + FLIP_TILE + 15,
                       FLIP_TILE, 11)
                x += FLIP_TILE + MARGIN
    return _flip_panel_height()


def _flip_panel_height():
    return FLIP_TILE + 80


def main(argv=None):
    parser = argparse.ArgumentParser(description="Contact sheet of every picture.")
    parser.add_argument("out", help="PNG file to write")
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "assets"))
    parser.add_argument("--before", help="git revision to compare the flipped pictures with")
    args = parser.parse_args(argv)
    rows = [r for r in manifest.read_manifest(os.path.join(args.assets, manifest.MANIFEST)) if r["kind"] in ("image", "icon")]
    aspect = {p.name: p.aspect for p in catalog.pictures()}
    order = {p.name: i for i, p in enumerate(catalog.pictures())}
    rows.sort(key=lambda r: (order.get(r["name"], 10 ** 6), r["name"]))
    cols = COLUMNS
    lines = math.ceil(len(rows) / cols)
    cell_w, cell_h = TILE + MARGIN, TILE + LABEL_H + MARGIN
    title_h = 60
    flip_h = _flip_panel_height() if args.before else 0
    title_h += flip_h
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, cols * cell_w + MARGIN, lines * cell_h + MARGIN + title_h)
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(0.16, 0.26, 0.18)
    ctx.paint()
    ctx.set_source_rgb(1.0, 0.74, 0.06)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(30)
    ctx.move_to(MARGIN, 42)
    ctx.show_text("Quorrin pictures (%d), shown as the game shows them" % len(rows))
    if args.before:
        _flip_panel(ctx, 50, args.assets, args.before, aspect)
    for k, row in enumerate(rows):
        x = MARGIN + (k % cols) * cell_w
        y = title_h + MARGIN + (k // cols) * cell_h
        _checker(ctx, x, y, TILE, TILE)
        img = cairo.ImageSurface.create_from_png(manifest.asset_path(args.assets, row))
        w, h = img.get_width(), img.get_height()
        shown_w = w / aspect.get(row["name"], 1.0)
        scale = min(TILE / shown_w, TILE / h, 2.0)     # small pictures at most doubled
        ctx.save()
        ctx.translate(x + (TILE - shown_w * scale) / 2, y + (TILE - h * scale) / 2)
        ctx.scale(scale * shown_w / w, scale)
        ctx.set_source_surface(img, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        ctx.set_source_rgb(1, 1, 1)
        _label(ctx, row["name"], x, y + TILE + 15, TILE, 12)
        ctx.set_source_rgb(0.75, 0.85, 0.75)
        _label(ctx, "%s x %s" % (row["width"], row["height"]), x, y + TILE + 30, TILE, 11)
    sheet.write_to_png(args.out)
    print("contact_sheet: %d pictures -> %s" % (len(rows), args.out))


if __name__ == "__main__":
    main()

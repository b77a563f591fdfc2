#!/usr/bin/python3
"""Writes one PNG that shows every picture in assets/images with its name and size.

Pictures that the game shows at 0.75 of their width are shown that way here too, so the sheet
looks like the game. A checkerboard shows through transparent parts.

Usage: /usr/bin/python3 tools/contact_sheet.py OUT.png [--assets DIR]
Needs python3-cairo.
"""

import argparse
import math
import os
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


def main(argv=None):
    parser = argparse.ArgumentParser(description="Contact sheet of every picture.")
    parser.add_argument("out", help="PNG file to write")
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "assets"))
    args = parser.parse_args(argv)
    rows = [r for r in manifest.read_manifest(os.path.join(args.assets, manifest.MANIFEST)) if r["kind"] in ("image", "icon")]
    aspect = {p.name: p.aspect for p in catalog.pictures()}
    order = {p.name: i for i, p in enumerate(catalog.pictures())}
    rows.sort(key=lambda r: (order.get(r["name"], 10 ** 6), r["name"]))
    cols = COLUMNS
    lines = math.ceil(len(rows) / cols)
    cell_w, cell_h = TILE + MARGIN, TILE + LABEL_H + MARGIN
    title_h = 60
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, cols * cell_w + MARGIN, lines * cell_h + MARGIN + title_h)
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(0.16, 0.26, 0.18)
    ctx.paint()
    ctx.set_source_rgb(1.0, 0.74, 0.06)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(30)
    ctx.move_to(MARGIN, 42)
    ctx.show_text("Quorrin pictures (%d), shown as the game shows them" % len(rows))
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

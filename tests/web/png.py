"""Comparing two PNG pictures (chromium's and SDL_image's, 8-bit RGB or RGBA), with the asset
tools' own PNG reader."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "assetgen"))

from pngread import png_pixels  # noqa: E402


def read(path):
    """(width, height, rows of (r, g, b, a) tuples)."""
    with open(path, "rb") as f:
        return png_pixels(f.read())


def difference(path_a, path_b, threshold):
    """(mean absolute difference per colour channel, share of pixels with a channel differing by
    more than `threshold`). The pictures must have the same size; alpha is left out."""
    wa, ha, a = read(path_a)
    wb, hb, b = read(path_b)
    if (wa, ha) != (wb, hb):
        raise ValueError(f"{path_a} is {wa}x{ha}, {path_b} is {wb}x{hb}")
    total, beyond = 0, 0
    for ra, rb in zip(a, b):
        for pa, pb in zip(ra, rb):
            d = (abs(pa[0] - pb[0]), abs(pa[1] - pb[1]), abs(pa[2] - pb[2]))
            total += d[0] + d[1] + d[2]
            if max(d) > threshold:
                beyond += 1
    return total / (wa * ha * 3), beyond / (wa * ha)

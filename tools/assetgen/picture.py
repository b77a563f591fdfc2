"""A picture to generate: its name, pixel size, drawing function and manifest text.

Sprites that the game shows at 0.75 of their width (the "button scale", and everything inside
the popups, whose layer is narrowed to 0.75) are drawn 4/3 wide: `aspect` = 4/3 stretches the
drawing horizontally so that it looks round again in the 1024 x 768 design space.
"""

import io
from dataclasses import dataclass
from typing import Callable

import cairo

BUTTON_ASPECT = 4.0 / 3.0   # undoes the game's horizontal 0.75 scale


@dataclass
class Picture:
    """One PNG to generate; draw(ctx, w, h) paints in a w x h space (w already divided by aspect)."""
    name: str
    width: int
    height: int
    draw: Callable
    shows: str
    used_by: str
    reason: str
    aspect: float = 1.0
    kind: str = "image"     # "icon": the program's icon, kept in assets/icons/

    def render(self):
        """PNG bytes of the picture."""
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width, self.height)
        ctx = cairo.Context(surface)
        ctx.scale(self.aspect, 1.0)
        self.draw(ctx, self.width / self.aspect, float(self.height))
        surface.flush()
        out = io.BytesIO()
        surface.write_to_png(out)
        return out.getvalue()


def button(name, width, height, draw, shows, used_by, reason):
    """A picture shown at 0.75 of its width: drawn stretched by 4/3."""
    return Picture(name, width, height, draw, shows, used_by, reason, BUTTON_ASPECT)

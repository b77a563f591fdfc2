"""Every picture the build draws, gathered from the modules that draw them."""

import importlib

from . import cards, game_backdrops, hud, icons, particles, popups, shell
from .games import GAMES


def pictures():
    """Every picture to draw; names are unique across them."""
    pics = []
    game_modules = [importlib.import_module("." + game.folder, __package__) for game in GAMES]
    for module in [shell, cards, popups, hud, game_backdrops] + game_modules + [icons]:
        pics.extend(module.pictures())
    pics.extend(particles.texture_pictures())
    names = [p.name for p in pics]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise ValueError("picture names drawn twice: %s" % ", ".join(duplicates))
    return pics

"""Every picture the build draws, gathered from the modules that draw them."""

from . import (bee_farming, buzzy_bee, cards, fly_hunt, game_backdrops, hive_defence, hive_repair, hud, icons,
               maze_collect, nectar_hunt, particles, popups, shell)


def pictures():
    """Every picture to draw; names are unique across them."""
    pics = []
    for module in (shell, cards, popups, hud, game_backdrops, bee_farming, hive_repair, nectar_hunt, hive_defence,
                   fly_hunt, buzzy_bee, maze_collect, icons):
        pics.extend(module.pictures())
    pics.extend(particles.texture_pictures())
    names = [p.name for p in pics]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise ValueError("picture names drawn twice: %s" % ", ".join(duplicates))
    return pics

"""The way from start-up to each screen, as the tour takes it (scripts/tour.txt): shared by the
browser tests and the browser bench. Nothing here needs a browser."""

TO_SELECTION = "wait 3.3\ntap 506 194\nwait 2.5\n"
# Each game's place in the selection row: how many drags to the left, then where its button is.
GAMES = {1: (3, 530), 2: (3, 150), 3: (0, 290), 4: (0, 670), 5: (1, 950), 6: (1, 630), 7: (1, 250)}
# The game's folder under games/, which names its asset package.
FOLDERS = {1: "bee_farming", 2: "nectar_hunt", 3: "hive_repair", 4: "hive_defence", 5: "fly_hunt",
           6: "buzzy_bee", 7: "maze_collect"}
SCREENS = ["MainScreen", "SelectionScreen"] + [f"game {n}" for n in range(1, 8)]


def to_game(number, then="wait 5\n"):
    """From start-up into game `number` past its instructions (a first play), then `then`."""
    drags, x = GAMES[number]
    return (TO_SELECTION + "drag 900 450 100 450 20 0.4\nwait 1\n" * drags
            + f"tap {x} 450\nwait 4.5\ntap 818 703\n" + then)


def route(screen):
    """From start-up to `screen` (one of SCREENS), then 5 s of it."""
    if screen == "MainScreen":
        return "wait 6\n"
    if screen == "SelectionScreen":
        return TO_SELECTION + "wait 5\n"
    return to_game(int(screen.split()[1]), "wait 5\n")

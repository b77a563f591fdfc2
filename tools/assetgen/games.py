"""The games as the asset tools know them, in one table: the game's number (its place in the
program's catalog, app/Games.cpp), the name on its selection card, and its folder: the game's code
is games/<folder>/ and its pictures are drawn by assetgen/<folder>.py. Adding a game is a row here
(and its module); the cards and the catalog of pictures follow from it."""

from collections import namedtuple

Game = namedtuple("Game", "number name folder")

GAMES = (
    Game(1, "Bee Farming", "bee_farming"),
    Game(2, "Nectar Hunt", "nectar_hunt"),
    Game(3, "Hive Repair", "hive_repair"),
    Game(4, "Hive Defence", "hive_defence"),
    Game(5, "Fly Hunt", "fly_hunt"),
    Game(6, "Buzzy Bee", "buzzy_bee"),
    Game(7, "Maze Collect", "maze_collect"),
)

"""Pictures of maze_collect (being drawn)."""


def pictures():
    """Every picture of this game."""
    return []

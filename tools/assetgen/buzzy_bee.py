"""Pictures of buzzy_bee (being drawn)."""


def pictures():
    """Every picture of this game."""
    return []

"""Pictures of fly_hunt (being drawn)."""


def pictures():
    """Every picture of this game."""
    return []

"""Pictures of hive_defence (being drawn)."""


def pictures():
    """Every picture of this game."""
    return []

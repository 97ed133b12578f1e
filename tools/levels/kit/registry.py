"""The designs of every level, by the level tool's name for them ("9", "bonus", "challenge:3")."""

from levelkit import level_ref

DESIGNS = {}


def level(kind, number):
    """Registers a function that returns that level's LevelDesign."""
    def register(make):
        ref = level_ref(kind, number)
        assert ref not in DESIGNS, "two designs for level " + ref
        DESIGNS[ref] = make
        return make
    return register

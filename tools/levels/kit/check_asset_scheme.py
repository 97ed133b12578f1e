#!/usr/bin/env python3
"""Fails when the kit's level asset table differs from the game's (gameplay/LevelAssets.h), so a
design is never written where the game does not look for it."""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import levelkit  # noqa: E402

GAME_TABLE = os.path.join(HERE, "..", "..", "..", "gameplay", "LevelAssets.h")
ENTRY = re.compile(r'\{LevelKind::(\w+), "([^"]*)/", "([^"]*)"\}')


def game_schemes(path):
    with open(path, encoding="utf-8") as f:
        return {kind.lower(): (folder, prefix) for kind, folder, prefix in ENTRY.findall(f.read())}


def main():
    game = game_schemes(GAME_TABLE)
    kit = levelkit.LEVEL_ASSET_SCHEMES
    if not game:
        print("no kLevelAssetSchemes entries found in " + GAME_TABLE)
        return 1
    if game != kit:
        print("the kit's LEVEL_ASSET_SCHEMES %r differ from the game's %r" % (kit, game))
        return 1
    print("the kit and the game agree on %d level kinds" % len(game))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes level prefabs from their designs, then records each one's hint line with the level tool.

    tools/levels/kit/build.py [LEVEL ...] [--tool PATH] [--no-hint]

LEVEL is the level tool's name (9, bonus, challenge:3) or a range (9-20); none builds every
design. The tool defaults to the release build's stickfling-levels."""

import argparse
import glob
import importlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from levelkit import ROOT  # noqa: E402
from registry import DESIGNS  # noqa: E402

DEFAULT_TOOL = os.path.join(ROOT, "build", "release", "tools", "levels", "stickfling-levels")


def load_designs():
    for path in sorted(glob.glob(os.path.join(HERE, "designs", "*.py"))):
        importlib.import_module("designs." + os.path.splitext(os.path.basename(path))[0])


def expand(words):
    refs = []
    for word in words:
        if "-" in word and word.replace("-", "").isdigit():
            first, last = (int(n) for n in word.split("-"))
            refs += [str(n) for n in range(first, last + 1) if str(n) in DESIGNS]
        elif word.startswith("challenge:") and "-" in word:
            first, last = (int(n) for n in word[len("challenge:"):].split("-"))
            refs += ["challenge:%d" % n for n in range(first, last + 1)
                     if "challenge:%d" % n in DESIGNS]
        else:
            if word not in DESIGNS:
                sys.exit("no design for level " + word)
            refs.append(word)
    return refs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("levels", nargs="*")
    parser.add_argument("--tool", default=DEFAULT_TOOL)
    parser.add_argument("--no-hint", action="store_true")
    args = parser.parse_args()
    load_designs()
    refs = expand(args.levels) if args.levels else list(DESIGNS)
    for ref in refs:
        design = DESIGNS[ref]()
        print("wrote", os.path.relpath(design.write(), ROOT))
    if refs and not args.no_hint:
        if not os.path.exists(args.tool):
            sys.exit("build the level tool first (cmake --build --preset release), or pass --tool")
        return subprocess.call([args.tool, "record-hint"] + refs)
    return 0


if __name__ == "__main__":
    sys.exit(main())

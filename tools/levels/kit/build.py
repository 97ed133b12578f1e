#!/usr/bin/env python3
"""Writes level prefabs from their designs, then records each one's hint line with the level tool.

    tools/levels/kit/build.py [LEVEL ...] [--tool PATH] [--no-hint]
    tools/levels/kit/build.py --check

LEVEL is the level tool's name (9, bonus, challenge:3) or a range (9-20); none builds every
design. The tool defaults to the release build's stickfling-levels. --check writes nothing and
fails when a level asset no longer matches its design (edited by hand, or a design changed
without a build); hint lines, which the tool records, are not compared."""

import argparse
import glob
import importlib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import blocksprites  # noqa: E402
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


def comparable(node):
    """The asset without what record-hint writes, with numbers as the kit rounds them."""
    if isinstance(node, dict):
        if node.get("name") in ("Hint", "Path"):
            node = {k: v for k, v in node.items() if k != "components"}
        return {k: comparable(v) for k, v in node.items()}
    if isinstance(node, list):
        return [comparable(v) for v in node]
    if isinstance(node, float):
        return round(node, 3)
    return node


def check():
    blocksprites.missing = []
    stale = 0
    for ref, make in DESIGNS.items():
        design = make()
        try:
            with open(design.path()) as f:
                matches = comparable(design.to_json()) == comparable(json.load(f))
            why = "does not match its design"
        except (OSError, ValueError) as error:
            matches, why = False, "cannot be read (%s)" % error
        if not matches:
            stale += 1
            print("level %s %s: run build.py %s" % (ref, why, ref))
    for name in sorted(set(blocksprites.missing)):
        print("sprite %s is missing: run build.py to draw it" % name)
    print("%d designs, %d stale" % (len(DESIGNS), stale))
    return 1 if stale or blocksprites.missing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("levels", nargs="*")
    parser.add_argument("--tool", default=DEFAULT_TOOL)
    parser.add_argument("--no-hint", action="store_true")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    load_designs()
    if args.check:
        return check()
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

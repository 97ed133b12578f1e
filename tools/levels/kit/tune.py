#!/usr/bin/env python3
"""Nudges a level's stored solution until `verify --robust` passes at every size.

    tools/levels/kit/tune.py LEVEL [--rounds N] [--tool PATH]

The search changes one number at a time (a swipe's angle, the wait before it, its hold) by small
steps and keeps a change when more of the robust variants win, preferring solutions whose every
variant wins with room to spare. It prints the solution it settled on as swipe(...) calls to
paste into the design; the level's JSON is left with that solution. A level whose layout only
wins by luck will not converge: change the layout, not the tolerance."""

import argparse
import json
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from build import DEFAULT_TOOL  # noqa: E402
from levelkit import level_asset  # noqa: E402

SIZES = ("540x960", "1080x2340")
# A swipe released while the play screen is still opening is not taken.
FIRST_WAIT = 0.6


def split_opening(solution):
    """(opening, rest): the steps before the first swipe up to its last tap (closing the offer a
    hard level opens) stay as they are; the search changes only what follows."""
    end = 0
    for i, step in enumerate(solution):
        if "swipe" in step:
            break
        if "tap" in step:
            end = i + 1
    return solution[:end], solution[end:]


def to_params(solution):
    """[(wait, angle, hold, length)] from the stored steps (a wait before every swipe)."""
    params, wait = [], 0.0
    for step in solution:
        if "wait" in step:
            wait += step["wait"]
        elif "swipe" in step:
            (x0, y0), (x1, y1) = step["swipe"]
            params.append([wait, math.degrees(math.atan2(y1 - y0, x1 - x0)),
                           step.get("hold", 0.2), math.hypot(x1 - x0, y1 - y0)])
            wait = 0.0
    return params


def to_steps(params):
    steps = []
    for wait, angle, hold, length in params:
        a = math.radians(angle)
        steps.append({"wait": round(wait, 3)})
        steps.append({"swipe": [[0, 0], [round(math.cos(a) * length, 3),
                                         round(math.sin(a) * length, 3)]],
                      "hold": round(hold, 3), "world": True})
    return steps


def score(tool, ref, path, doc, params, opening):
    doc["solution"] = opening + to_steps(params)
    with open(path, "w") as out:
        json.dump(doc, out, indent=1)
        out.write("\n")
    total, lines = 0, []
    for size in SIZES:
        run = subprocess.run([tool, "verify", ref, "--robust", "--size", size, "--jobs", "6"],
                             capture_output=True, text=True)
        line = run.stdout.splitlines()[0] if run.stdout else run.stderr
        lines.append(line)
        failures = line.split("FAILED: ", 1)[1].count(", ") + 1 if "FAILED: " in line else 0
        total += 6 - min(6, failures) if run.returncode in (0, 1) else 0
    return total, lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("level")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--tool", default=DEFAULT_TOOL)
    args = parser.parse_args()
    path = level_asset(args.level)
    doc = json.load(open(path))
    if "solutionTall" in doc:
        sys.exit("tune does not handle levels with a second solution for tall screens")
    opening, rest = split_opening(doc["solution"])
    params = to_params(rest)
    best, lines = score(args.tool, args.level, path, doc, params, opening)
    goal = 6 * len(SIZES)
    print("start: %d of %d" % (best, goal))
    # (index in a swipe's numbers, steps to try)
    moves = [(1, (4, -4, 8, -8, 2, -2)), (0, (0.05, -0.05, 0.1, -0.1, 0.2, -0.2)),
             (2, (0.05, -0.05, 0.1))]
    for _ in range(args.rounds):
        if best == goal:
            break
        improved = False
        for i in range(len(params)):
            for field, deltas in moves:
                for delta in deltas:
                    trial = [list(p) for p in params]
                    trial[i][field] += delta
                    if field == 0 and trial[i][0] < (FIRST_WAIT if i == 0 else 0.1):
                        continue
                    if field == 2 and not 0.08 <= trial[i][2] <= 0.6:
                        continue
                    value, trial_lines = score(args.tool, args.level, path, doc, trial, opening)
                    if value > best:
                        best, params, lines, improved = value, trial, trial_lines, True
                        print("  %d of %d with swipe %d %s %+g" % (
                            best, goal, i + 1, ("wait", "angle", "hold")[field], delta))
                        break
                if best == goal:
                    break
            if best == goal:
                break
        if not improved:
            break
    score(args.tool, args.level, path, doc, params, opening)
    for line in lines:
        print(line)
    print("solve(" + ", ".join("swipe(%g, %g, %g)" % (round(a, 1), round(w, 3), round(h, 3))
                               for w, a, h, _ in params) + ")")
    return 0 if best == goal else 1


if __name__ == "__main__":
    sys.exit(main())

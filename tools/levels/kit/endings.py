#!/usr/bin/env python3
"""Draws the ending picture of every level that has none: the hero and the friend together under
the sky of the level's background, with a keepsake of the moment (a heart, a trophy, fireworks...).
The picture is chosen by the level's number, so each level gets its own and drawing again gives
the same file.

    tools/levels/kit/endings.py

Pictures that exist are left alone (delete one to have it drawn again).
"""

import argparse
import glob
import json
import math
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SPRITES = os.path.join(ASSETS, "Sprites", "Levels")
INK = "#2B2D42"
CONFETTI = ("#4EA8DE", "#FF9F43", "#FF6F91", "#FFC93C", "#6CC551")

# sky top, sky bottom, ground, scenery
THEMES = {
    "meadow": ("#74C7F2", "#D9F3FA", "#7CC96A", "trees"),
    "forest": ("#6FBF8E", "#D8F0D0", "#5DA84A", "pines"),
    "lake": ("#74C7F2", "#D9F3FA", "#E8D7A8", "water"),
    "night": ("#27335A", "#5B6FA8", "#4F7A52", "moon"),
    "snow": ("#A8D8F0", "#F2FAFF", "#F4F8FB", "snowflakes"),
    "volcano": ("#F28C5B", "#FCD9B8", "#7A5160", "volcano"),
    "workshop": ("#C9B79C", "#F1E7D6", "#A8825F", "gears"),
    "dusk": ("#F79E7A", "#FDE3C4", "#8C6FA8", "sun"),
    "treasure": ("#F7C96A", "#FFF1C9", "#C99A5B", "coins"),
}

# Limb angles in degrees from straight down (arms from the shoulder, legs from the hip), for
# the left and right limbs; positive turns outwards.
POSES = {
    "cheer": ((145, 145), (15, 15)),
    "wave": ((40, 150), (12, 12)),
    "jump": ((160, 160), (40, 40)),
    "dance": ((100, 170), (35, 5)),
    "rest": ((25, 25), (10, 10)),
    "point": ((30, 95), (18, 10)),
}
PAIRS = [("cheer", "cheer"), ("jump", "wave"), ("dance", "cheer"), ("wave", "jump"),
         ("point", "cheer"), ("rest", "dance"), ("cheer", "jump"), ("jump", "jump")]
MOTIFS = ("heart", "trophy", "stars", "fireworks", "balloons", "crown", "rainbow", "medal",
          "hearts", "cake", "sparkles")


def limb(start, angle, lengths, outward):
    x, y = start
    points = [(x, y)]
    a = math.radians(angle)
    for i, length in enumerate(lengths):
        bend = a + (0.25 if i else 0) * (1 if angle < 90 else -1)
        x += math.sin(bend) * length * outward
        y += math.cos(bend) * length
        points.append((x, y))
    return "M " + " L ".join("%.1f %.1f" % p for p in points)


def figure(x, pose, scale, friend, face_left, tilt):
    arms, legs = POSES[pose]
    paths = []
    for side, outward in ((0, -1), (1, 1)):
        paths.append(limb((0, -118), arms[side], (30, 28), outward))
        paths.append(limb((0, -72), legs[side], (37, 36), outward))
    paths.append("M 0 -72 L 0 -124")
    out = ['<g transform="translate(%.1f 318.0) scale(%.3f) rotate(%d)">' % (x, scale, tilt)]
    for width, colour in ((15, INK), (8, "#FFFFFF")):
        for d in paths:
            out.append('  <path d="%s" fill="none" stroke="%s" stroke-width="%d" '
                       'stroke-linecap="round" stroke-linejoin="round"/>'
                       % (d, colour, width))
    out.append('  <circle cx="0" cy="-146" r="22" fill="#FFFFFF" stroke="%s" stroke-width="5"/>'
               % INK)
    dx = -6 if face_left else 6
    out.append('  <path d="M %d -149 q 4 -5 8 0 M %d -149 q 4 -5 8 0" fill="none" stroke="%s" '
               'stroke-width="3" stroke-linecap="round"/>' % (dx - 10, dx + 4, INK))
    out.append('  <path d="M %d -140 q 7 7 14 0" fill="none" stroke="%s" stroke-width="3" '
               'stroke-linecap="round"/>' % (dx - 7, INK))
    if friend:
        out.append('  <path d="M 6 -166 l 16 -10 l 0 18 Z M 6 -166 l -12 -12 l -4 16 Z" '
                   'fill="#FF6F91" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % INK)
        out.append('  <circle cx="%d" cy="-142" r="4" fill="#FF9BB3" opacity="0.8"/>'
                   '<circle cx="%d" cy="-142" r="4" fill="#FF9BB3" opacity="0.8"/>'
                   % (dx - 12, dx + 14))
    out.append("</g>")
    return out


def star_path(cx, cy, r, fill):
    points = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        points.append("%.1f %.1f" % (cx + math.cos(a) * rr, cy - math.sin(a) * rr))
    return ('<path d="M %s Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            % (" L ".join(points), fill, INK))


def heart(cx, cy, s, fill="#FF5C7A"):
    return ('<path transform="translate(%d %d) scale(%.2f)" d="M 0 8 C -14 -4 -8 -16 0 -8 C 8 -16 '
            '14 -4 0 8 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            % (cx, cy, s, fill, INK))


def motif(name, rnd):
    if name == "heart":
        return [heart(300, 110, 1.8)]
    if name == "hearts":
        return [heart(240 + 60 * i, 95 + (i % 2) * 25, 1.1 + 0.3 * (i == 1)) for i in range(3)]
    if name == "trophy":
        return ['<path d="M 270 70 L 330 70 L 325 115 Q 300 135 275 115 Z" fill="#FFC93C" '
                'stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK,
                '<path d="M 272 80 q -22 2 -14 22 q 6 10 18 8 M 328 80 q 22 2 14 22 q -6 10 -18 8" '
                'fill="none" stroke="%s" stroke-width="5"/>' % INK,
                '<rect x="292" y="128" width="16" height="16" fill="#FFC93C" stroke="%s" '
                'stroke-width="4"/><rect x="278" y="142" width="44" height="12" rx="4" '
                'fill="#C98B2B" stroke="%s" stroke-width="4"/>' % (INK, INK)]
    if name == "stars":
        return [star_path(230, 100, 22, "#FFC93C"), star_path(300, 75, 30, "#FFC93C"),
                star_path(370, 100, 22, "#FFC93C")]
    if name == "fireworks":
        out = []
        for cx, cy, colour in ((180, 90, "#FF6F91"), (420, 80, "#4EA8DE"), (300, 60, "#FFC93C")):
            rays = " ".join("M %.1f %.1f L %.1f %.1f" % (
                cx + math.cos(a) * 12, cy + math.sin(a) * 12, cx + math.cos(a) * 38,
                cy + math.sin(a) * 38) for a in [i * math.pi / 6 for i in range(12)])
            out.append('<path d="%s" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                       % (rays, colour))
        return out
    if name == "balloons":
        out = []
        for i, colour in enumerate(("#FF6F91", "#FFC93C", "#4EA8DE")):
            cx, cy = 255 + 45 * i, 85 + (i % 2) * 18
            out.append('<path d="M %d %d Q %d %d %d %d" fill="none" stroke="%s" stroke-width="3"/>'
                       % (cx, cy + 28, cx - 8, cy + 45, cx, cy + 62, INK))
            out.append('<ellipse cx="%d" cy="%d" rx="22" ry="28" fill="%s" stroke="%s" '
                       'stroke-width="4"/>' % (cx, cy, colour, INK))
        return out
    if name == "crown":
        return ['<path d="M 260 120 L 255 70 L 280 95 L 300 60 L 320 95 L 345 70 L 340 120 Z" '
                'fill="#FFC93C" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK,
                '<circle cx="300" cy="105" r="7" fill="#FF6F91" stroke="%s" stroke-width="3"/>'
                % INK]
    if name == "rainbow":
        out = []
        for i, colour in enumerate(("#FF6F91", "#FF9F43", "#FFC93C", "#6CC551", "#4EA8DE")):
            r = 150 - i * 14
            out.append('<path d="M %d 190 A %d %d 0 0 1 %d 190" fill="none" stroke="%s" '
                       'stroke-width="14"/>' % (300 - r, r, r, 300 + r, colour))
        return out
    if name == "medal":
        return ['<path d="M 285 50 L 300 95 L 315 50" fill="none" stroke="#4EA8DE" '
                'stroke-width="12"/>',
                '<circle cx="300" cy="110" r="26" fill="#FFC93C" stroke="%s" stroke-width="5"/>'
                % INK, star_path(300, 110, 13, "#FFE9A0")]
    if name == "cake":
        return ['<rect x="260" y="95" width="80" height="45" rx="8" fill="#FFB5C8" stroke="%s" '
                'stroke-width="5"/>' % INK,
                '<path d="M 260 108 q 10 10 20 0 q 10 10 20 0 q 10 10 20 0 q 10 10 20 0" '
                'fill="none" stroke="#FFFFFF" stroke-width="5"/>',
                '<rect x="296" y="70" width="8" height="25" fill="#4EA8DE" stroke="%s" '
                'stroke-width="3"/>' % INK,
                '<path d="M 300 52 q 8 10 0 16 q -8 -6 0 -16 Z" fill="#FF9F43"/>']
    return [star_path(rnd.randint(150, 450), rnd.randint(50, 150), rnd.randint(10, 18),
                      "#FFFFFF") for _ in range(7)]


def scenery(kind, rnd):
    if kind == "trees":
        return ['<g transform="translate(%d %d) scale(0.8)"><rect x="-9" y="-60" width="18" '
                'height="60" rx="6" fill="#8D6447"/><circle cx="0" cy="-95" r="48" '
                'fill="#5DB74A"/><circle cx="-30" cy="-70" r="30" fill="#5DB74A"/></g>'
                % (x, 300) for x in (80, 530)]
    if kind == "pines":
        return ['<path d="M %d 300 l -40 0 l 40 -120 l 40 120 Z" fill="#3E8E5A" stroke="%s" '
                'stroke-width="4" stroke-linejoin="round"/>' % (x, INK) for x in (70, 150, 520)]
    if kind == "water":
        return ['<rect x="0" y="260" width="600" height="60" fill="#7FC3E8"/>']
    if kind == "moon":
        return ['<circle cx="500" cy="80" r="36" fill="#FFF3C4"/>'] + [
            '<circle cx="%d" cy="%d" r="3" fill="#FFFFFF"/>' % (rnd.randint(20, 580),
                                                               rnd.randint(20, 200))
            for _ in range(18)]
    if kind == "snowflakes":
        return ['<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" stroke="#BFE0F2" stroke-width="2"/>'
                % (rnd.randint(20, 580), rnd.randint(20, 250), rnd.randint(3, 7))
                for _ in range(24)]
    if kind == "volcano":
        return ['<path d="M 420 300 L 500 150 L 540 150 L 600 260 L 600 300 Z" fill="#6E4A5E" '
                'stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK,
                '<path d="M 500 150 q 20 -30 40 0" fill="#F3722C" stroke="%s" stroke-width="4"/>'
                % INK]
    if kind == "gears":
        out = []
        for cx, cy, r in ((80, 90, 34), (520, 120, 28)):
            teeth = " ".join("M %.1f %.1f L %.1f %.1f" % (
                cx + math.cos(a) * r, cy + math.sin(a) * r, cx + math.cos(a) * (r + 12),
                cy + math.sin(a) * (r + 12)) for a in [i * math.pi / 4 for i in range(8)])
            out.append('<path d="%s" stroke="#8E9AAF" stroke-width="12"/>' % teeth)
            out.append('<circle cx="%d" cy="%d" r="%d" fill="#B7C1D1" stroke="%s" stroke-width="5"/>'
                       '<circle cx="%d" cy="%d" r="9" fill="#8E9AAF"/>' % (cx, cy, r, INK, cx, cy))
        return out
    if kind == "sun":
        return ['<circle cx="480" cy="230" r="60" fill="#FFB26B" opacity="0.9"/>']
    return ['<circle cx="%d" cy="%d" r="12" fill="#FFC93C" stroke="%s" stroke-width="3"/>'
            % (rnd.randint(40, 560), rnd.randint(250, 300), INK) for _ in range(8)]


def picture(seed_name, number, theme):
    rnd = random.Random(seed_name)
    top, bottom, ground, kind = THEMES[theme]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 400" width="600" '
           'height="400">',
           '  <defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
           'stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
           % (top, bottom),
           '  <rect width="600" height="400" fill="url(#s)"/>']
    out += ["  " + s for s in scenery(kind, rnd)]
    out.append('  <path d="M 0 300 Q 150 270 300 300 T 600 300 L 600 400 L 0 400 Z" fill="%s"/>'
               % ground)
    hero, friend = PAIRS[number % len(PAIRS)]
    gap = 90 + (number % 3) * 15
    out += ["  " + s for s in figure(300 - gap / 2, hero, 1.15, False, False,
                                     -6 if hero == "jump" else 0)]
    out += ["  " + s for s in figure(300 + gap / 2, friend, 1.1, True, True,
                                     6 if friend == "jump" else 0)]
    # The keepsake floats above their heads.
    out.append('  <g transform="translate(0 -30)">')
    out += ["    " + s for s in motif(MOTIFS[(number // len(PAIRS) + number) % len(MOTIFS)], rnd)]
    out.append("  </g>")
    for _ in range(14):
        out.append('  <rect x="%d" y="%d" width="10" height="5" rx="2" fill="%s" '
                   'transform="rotate(%d %d %d)"/>' % ((x := rnd.randint(20, 570)),
                                                       (y := rnd.randint(25, 160)),
                                                       rnd.choice(CONFETTI),
                                                       rnd.randint(0, 180), x, y))
    out.append('  <rect x="5" y="5" width="590" height="390" fill="none" stroke="%s" '
               'stroke-width="10"/>' % INK)
    out.append("</svg>")
    return "\n".join(out) + "\n"


def level_endings():
    """(ending sprite path, number, theme) of every level asset."""
    for path in sorted(glob.glob(os.path.join(ASSETS, "Levels*", "*.json"))):
        with open(path) as f:
            root = json.load(f)["root"]
        fields = root["components"][0].get("fields", {})
        sprite = fields.get("endingSprite", "")
        background = next((c["components"][0]["fields"]["sprite"] for c in root["children"]
                           if c.get("name") == "Background"), "Sprites/Levels/bg_meadow")
        theme = background.rsplit("bg_", 1)[-1]
        number = int(re.findall(r"\d+", os.path.basename(path))[-1])
        if "Challenge" in path:
            number += 80
        if sprite.startswith("Sprites/Levels/"):
            yield sprite, number, theme if theme in THEMES else "meadow"


def main():
    argparse.ArgumentParser(description=__doc__.splitlines()[0]).parse_args()
    for sprite, number, theme in level_endings():
        name = sprite.rsplit("/", 1)[-1]
        path = os.path.join(SPRITES, name + ".svg")
        if os.path.exists(path):
            continue
        with open(path, "w") as out:
            out.write(picture(name, number, theme))
        print("drew", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()

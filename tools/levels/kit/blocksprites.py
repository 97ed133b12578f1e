"""Block, water and goal sprites drawn at the size they are used, in the levels' flat outlined
style (100 pixels per world unit). A sprite is written once under assets/Sprites/Levels and
reused by every level that needs that size; the details are seeded by the file name, so drawing
it again gives the same file."""

import os
import random

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "Sprites", "Levels")

INK = "#2B2D42"


def _grass(w, h, rnd):
    out = ['<rect x="3" y="3" width="%d" height="%d" rx="14" fill="#B9865F" stroke="%s" '
           'stroke-width="6"/>' % (w - 6, h - 6, INK)]
    for _ in range(max(1, w * h // 9000)):
        out.append('<circle cx="%d" cy="%d" r="%d" fill="#9A6C4A"/>'
                   % (rnd.randint(20, max(21, w - 20)), rnd.randint(min(60, h - 10), max(61, h - 20)),
                      rnd.randint(4, 8)))
    top = min(28, h // 2)
    waves = max(2, w // 45)
    step = (w - 6) / waves
    path = "M 3 %d Q 3 3 17 3 L %d 3 Q %d 3 %d 17 L %d %d" % (min(17, top), w - 17, w - 3, w - 3,
                                                               w - 3, top)
    for i in range(waves):
        x1 = w - 3 - step * (i + 0.5)
        x2 = w - 3 - step * (i + 1)
        path += " Q %.1f %.1f %.1f %d" % (x1, top + 12, x2, top)
    out.append('<path d="%s Z" fill="#6CC551" stroke="%s" stroke-width="6" '
               'stroke-linejoin="round"/>' % (path, INK))
    if w > 80:
        out.append('<path d="M 20 13 L %d 13" stroke="#A6E58F" stroke-width="6" '
                   'stroke-linecap="round"/>' % min(w - 20, 20 + w // 3))
    return out


def _stone(w, h, rnd):
    out = ['<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="#8E9AAF" stroke="%s" '
           'stroke-width="6"/>' % (w - 6, h - 6, min(14, w // 4, h // 4), INK)]
    if w > 40 and h > 40:
        out.append('<rect x="12" y="10" width="%d" height="12" rx="6" fill="#B7C1D1"/>' % (w - 24))
    for _ in range(w * h // 12000):
        out.append('<path d="M %d %d l 10 6 l 8 -4" fill="none" stroke="#6B7487" '
                   'stroke-width="4" stroke-linecap="round"/>'
                   % (rnd.randint(10, max(11, w - 30)), rnd.randint(30, max(31, h - 20))))
    return out


def _wood(w, h, rnd):
    out = ['<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="#D99A5B" stroke="%s" '
           'stroke-width="6"/>' % (w - 6, h - 6, min(10, h // 3), INK)]
    planks = max(1, h // 60)
    for i in range(planks):
        y = h * (i + 0.5) / planks
        out.append('<path d="M 14 %.0f L %d %.0f" stroke="#B0733D" stroke-width="5" '
                   'stroke-linecap="round"/>' % (y, w - 14, y))
        out.append('<circle cx="14" cy="%.0f" r="4" fill="%s"/>' % (y, INK))
        out.append('<circle cx="%d" cy="%.0f" r="4" fill="%s"/>' % (w - 14, y, INK))
    return out


def _ice(w, h, rnd):
    out = ['<rect x="3" y="3" width="%d" height="%d" rx="14" fill="#BFE8FA" stroke="%s" '
           'stroke-width="6"/>' % (w - 6, h - 6, INK)]
    for _ in range(max(1, w // 300)):
        x = rnd.randint(16, max(17, w - 120))
        out.append('<path d="M %d %d L %d 14" stroke="#FFFFFF" stroke-width="6" '
                   'stroke-linecap="round"/>' % (x, min(h - 14, 280), x + min(190, w // 3)))
    return out


def _lava(w, h, rnd):
    out = ['<rect x="3" y="3" width="%d" height="%d" rx="14" fill="#F3722C" stroke="%s" '
           'stroke-width="6"/>' % (w - 6, h - 6, INK),
           '<rect x="12" y="10" width="%d" height="14" rx="7" fill="#FFB347"/>' % (w - 24)]
    for _ in range(max(2, w // 50)):
        out.append('<circle cx="%d" cy="%d" r="%d" fill="#F9C74F" fill-opacity="0.8"/>'
                   % (rnd.randint(16, max(17, w - 16)), rnd.randint(36, max(37, min(h - 10, 120))),
                      rnd.randint(4, 10)))
    return out


def _water(w, h, rnd):
    waves = max(2, w // 32)
    step = (w - 6) / waves
    path = "M 3 16"
    for i in range(waves):
        path += " q %.1f %d %.1f 0" % (step / 2, -12 if i % 2 == 0 else 12, step)
    out = ['<path d="%s L %d %d L 3 %d Z" fill="#4EA8DE" fill-opacity="0.9" stroke="%s" '
           'stroke-width="6" stroke-linejoin="round"/>' % (path, w - 3, h - 3, h - 3, INK)]
    out.append('<path d="M 24 40 L 60 40 M %d 58 L %d 58" stroke="#A7DCF7" stroke-width="7" '
               'stroke-linecap="round"/>' % (w // 2 + 10, w // 2 + 50))
    return out


def _goal(w, h, rnd):
    pole = w - 30
    return [
        '<rect x="6" y="6" width="%d" height="%d" rx="24" fill="#8BE58A" fill-opacity="0.28" '
        'stroke="#B8F5B0" stroke-opacity="0.7" stroke-width="6" stroke-dasharray="18 14"/>'
        % (w - 12, h - 24),
        '<rect x="4" y="%d" width="%d" height="22" rx="11" fill="#4CB944" stroke="%s" '
        'stroke-width="6"/>' % (h - 26, w - 8, INK),
        '<path d="M 22 %d L %d %d" stroke="#9BEA8C" stroke-width="5" stroke-linecap="round" '
        'stroke-dasharray="14 14"/>' % (h - 15, w - 22, h - 15),
        '<path d="M %d %d L %d 20" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
        % (pole, h - 24, pole, INK),
        '<path d="M %d 20 L %d 42 L %d 66 Z" fill="#FFC93C" stroke="%s" stroke-width="6" '
        'stroke-linejoin="round"/>' % (pole, pole - min(70, w // 3), pole, INK),
        '<circle cx="%d" cy="16" r="7" fill="#FFC93C" stroke="%s" stroke-width="4"/>'
        % (pole, INK),
    ]


DRAW = {"grass": _grass, "stone": _stone, "wood": _wood, "ice": _ice, "lava": _lava,
        "water": _water, "goal": _goal}
PREFIX = {"water": "water", "goal": "goal", "lava": "block_lavapool"}


# Set to a list to note missing sprites there instead of drawing them (checks write nothing).
missing = None


def ensure_block_sprite(material, w, h):
    """Resource path of a `material` sprite of w x h world units, drawing it if it is new."""
    pw, ph = int(round(w * 100)), int(round(h * 100))
    name = "%s_%dx%d" % (PREFIX.get(material, "block_" + material), pw, ph)
    path = os.path.join(SPRITES, name + ".svg")
    if not os.path.exists(path) and missing is not None:
        missing.append(name)
    elif not os.path.exists(path):
        body = DRAW[material](pw, ph, random.Random(name))
        with open(path, "w") as out:
            out.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" '
                      'height="%d">\n' % (pw, ph, pw, ph))
            for line in body:
                out.write("  " + line + "\n")
            out.write("</svg>\n")
    return "Sprites/Levels/" + name

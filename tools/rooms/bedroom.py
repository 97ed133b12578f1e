"""The bedroom's furniture, one design per item (pixels, 100 to a unit)."""

import math

from svg import INK, circle, ellipse, line, path, rect, shine, shadow
from living import WALL_H, WALL_W


def bedroom_floor():
    w, h = 660, 800
    b = rect(0, 0, w, h, "#3D405B", stroke=None)
    b += rect(0, 560, w, 240, "#8FB3D9", stroke=None)
    for y in range(580, h, 46):
        b += path(f"M0 {y} q40 -10 80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0",
                  stroke="#7BA0C9", sw=4)
    b += rect(0, 546, w, 20, "#F4F1DE", 3)
    return w, h, b


# --- Wallpapers ---

def wall_stars():
    b = rect(0, 0, WALL_W, WALL_H, "#3D405B", stroke=None)
    for i in range(34):
        x = (i * 97) % WALL_W
        y = 20 + (i * 53) % (WALL_H - 40)
        r = 4 + (i % 3) * 2
        b += path(f"M{x} {y - r} L{x + r * 0.3} {y - r * 0.3} L{x + r} {y} L{x + r * 0.3} "
                  f"{y + r * 0.3} L{x} {y + r} L{x - r * 0.3} {y + r * 0.3} L{x - r} {y} "
                  f"L{x - r * 0.3} {y - r * 0.3} Z", "#FFE27A", stroke=None)
    b += circle(560, 70, 30, "#FFF1A8", stroke=None) + circle(574, 60, 26, "#3D405B", stroke=None)
    return WALL_W, WALL_H, b


def wall_flowers():
    b = rect(0, 0, WALL_W, WALL_H, "#FCE1E4", stroke=None)
    for row, y in enumerate(range(40, WALL_H, 80)):
        for x in range(40 + (row % 2) * 50, WALL_W, 100):
            for k in range(5):
                a = k * 2 * math.pi / 5
                b += circle(round(x + 9 * math.cos(a), 1), round(y + 9 * math.sin(a), 1), 7,
                            "#F7A8B8", stroke=None)
            b += circle(x, y, 5, "#FFD166", stroke=None)
    return WALL_W, WALL_H, b


def wall_wood():
    b = rect(0, 0, WALL_W, WALL_H, "#D9A066", stroke=None)
    for x in range(0, WALL_W, 55):
        b += rect(x + 2, 0, 51, WALL_H, "#E2B07E", 3, stroke="#B9824C", sw=3)
        b += circle(x + 20, 80 + (x * 7) % 200, 5, "#B9824C", stroke=None)
    return WALL_W, WALL_H, b


# --- Beds: the blanket is drawn over the sleeper ---

def bed_single():
    b = shadow(120, 134, 114)
    b += rect(4, 0, 30, 134, "#3D7DD8", 10) + rect(206, 50, 30, 84, "#3D7DD8", 10)
    b += rect(20, 70, 200, 46, "#FFFFFF", 10) + rect(30, 52, 60, 30, "#FFFFFF", 14)
    return 240, 140, b


def blanket_single():
    b = rect(0, 0, 150, 56, "#6C9EEB", 14)
    for x in range(24, 150, 36):
        b += line(x, 6, x, 50, "#4F82D0", 4)
    b += shine("M14 14 L60 14", 5)
    return 150, 60, b


def bed_double():
    b = shadow(120, 134, 116)
    b += path("M4 134 L4 30 Q4 0 60 0 Q120 20 180 0 Q236 0 236 30 L236 134 Z", "#FF8FA3")
    b += circle(60, 40, 8, "#FFFFFF", sw=4) + circle(120, 40, 8, "#FFFFFF", sw=4)
    b += circle(180, 40, 8, "#FFFFFF", sw=4)
    b += rect(14, 72, 212, 46, "#FFFFFF", 10) + rect(24, 54, 64, 30, "#FFF1F3", 14)
    return 240, 140, b


def blanket_double():
    b = rect(0, 0, 150, 56, "#F7A8B8", 14)
    for x in range(20, 150, 28):
        for y in (18, 38):
            b += circle(x, y, 5, "#FFFFFF", stroke=None)
    return 150, 60, b


def bed_canopy():
    b = shadow(120, 134, 116)
    b += line(12, 4, 12, 130, "#8A5A3C", 12) + line(228, 4, 228, 130, "#8A5A3C", 12)
    b += path("M6 6 L234 6 Q200 40 180 10 Q150 44 120 10 Q90 44 60 10 Q40 40 6 6 Z", "#8E5CC7")
    b += rect(18, 74, 204, 44, "#FFFFFF", 10) + rect(28, 56, 62, 30, "#F4F1DE", 14)
    return 240, 140, b


def blanket_canopy():
    b = rect(0, 0, 150, 56, "#A77BDB", 14)
    b += path("M10 28 L140 28", stroke="#FFD166", sw=6)
    return 150, 60, b


# --- Desks ---

def desk_wood():
    b = shadow(80, 116, 76)
    b += rect(0, 40, 160, 16, "#B7793F", 6)
    b += rect(8, 56, 14, 58, "#8A5A3C", 4) + rect(104, 56, 48, 58, "#A0673A", 6)
    b += line(110, 84, 146, 84, INK, 4) + circle(128, 72, 3, INK, stroke=None)
    b += rect(20, 14, 34, 26, "#FFFFFF", 3, sw=4) + path("M70 40 L80 10 L92 40", "#FFC83D", sw=4)
    return 160, 120, b


def desk_computer():
    b = shadow(80, 116, 76)
    b += rect(0, 50, 160, 14, "#3D405B", 6) + rect(10, 64, 12, 50, "#2B2D42", 4)
    b += rect(138, 64, 12, 50, "#2B2D42", 4)
    b += rect(40, 0, 80, 46, "#2B2D42", 6) + rect(46, 6, 68, 32, "#6BD0C4", 3, stroke=None)
    b += rect(72, 44, 16, 8, "#2B2D42", 2) + rect(52, 40, 56, 6, "#7D8590", 3, sw=3)
    return 160, 120, b


def desk_dresser():
    b = shadow(80, 116, 76)
    b += ellipse(80, 26, 40, 26, "#BDEBFF") + shine("M58 18 Q64 8 76 8", 5)
    b += rect(4, 52, 152, 62, "#F7A8B8", 8)
    b += rect(14, 62, 132, 20, "#FCE1E4", 5, sw=4) + rect(14, 86, 132, 20, "#FCE1E4", 5, sw=4)
    b += circle(80, 72, 4, "#FFC83D", sw=3) + circle(80, 96, 4, "#FFC83D", sw=3)
    return 160, 120, b


# --- Lamps: the resting look is unlit; a tap lights them and shows the glow ---

def lamp_floor(is_resting):
    shade = "#D9C27A" if is_resting else "#FFE27A"
    b = path("M26 6 L74 6 L90 54 L10 54 Z", shade) + line(50, 54, 50, 180, INK, 8)
    b += ellipse(50, 184, 30, 8, "#7D8590")
    return 100, 194, b


def lamp_lava(is_resting):
    glass = "#C98B9A" if is_resting else "#FF8FA3"
    blob = "#B5A06A" if is_resting else "#FFD166"
    b = path("M34 40 L66 40 L80 130 L20 130 Z", glass, extra=' fill-opacity="0.9"')
    b += circle(48, 70, 9, blob, stroke=None) + circle(58, 104, 12, blob, stroke=None)
    b += path("M30 24 L70 24 L66 40 L34 40 Z", "#8E5CC7") + path("M20 130 L80 130 L88 170 L12 170 Z",
                                                              "#8E5CC7")
    return 100, 176, b


def lamp_nightstand(is_resting):
    shade = "#7FA886" if is_resting else "#9FE0A8"
    b = rect(10, 108, 80, 66, "#A0673A", 8) + rect(18, 124, 64, 20, "#C98B55", 4, sw=4)
    b += circle(50, 134, 3, INK, stroke=None)
    b += path("M30 40 L70 40 L80 80 L20 80 Z", shade) + line(50, 80, 50, 104, INK, 6)
    b += ellipse(50, 106, 18, 5, "#7D8590", sw=4)
    return 100, 176, b


def glow():
    b = circle(70, 70, 66, "#FFE27A", stroke=None, extra=' fill-opacity="0.3"')
    b += circle(70, 70, 46, "#FFE27A", stroke=None, extra=' fill-opacity="0.45"')
    b += circle(70, 70, 26, "#FFF6C8", stroke=None, extra=' fill-opacity="0.6"')
    return 140, 140, b


# --- Windows: "on" shows the night sky, "off" the curtains drawn ---

def window_tall(is_open):
    b = rect(10, 6, 100, 170, "#FFFFFF", 10) + rect(20, 16, 80, 150, "#24305E", 4)
    b += circle(74, 50, 14, "#FFF1A8", stroke=None) + circle(80, 46, 12, "#24305E", stroke=None)
    b += circle(36, 90, 3, "#FFE27A", stroke=None) + circle(58, 120, 3, "#FFE27A", stroke=None)
    b += line(60, 16, 60, 166) + line(20, 90, 100, 90)
    if not is_open:
        b += path("M4 4 L60 4 Q52 90 60 176 L4 176 Z", "#F2CC8F")
        b += path("M116 4 L60 4 Q68 90 60 176 L116 176 Z", "#E9B872")
    else:
        b += path("M4 4 Q24 90 12 176 L0 176 L0 4 Z", "#F2CC8F")
        b += path("M116 4 Q96 90 108 176 L120 176 L120 4 Z", "#F2CC8F")
    b += rect(0, 0, 120, 8, "#8A5A3C", 4)
    return 120, 180, b


def window_moon(is_open):
    b = circle(70, 70, 62, "#8A5A3C") + circle(70, 70, 50, "#24305E")
    b += circle(80, 56, 18, "#FFF1A8", stroke=None) + circle(88, 50, 16, "#24305E", stroke=None)
    for x, y in [(40, 60), (52, 96), (92, 96), (34, 84)]:
        b += circle(x, y, 3, "#FFE27A", stroke=None)
    if not is_open:
        b += path("M20 70 A50 50 0 0 1 120 70 Z", "#8E5CC7")
        b += path("M20 70 A50 50 0 0 0 120 70 Z", "#7A49B3")
    return 140, 140, b


def window_shutters(is_open):
    b = rect(30, 10, 80, 110, "#FFFFFF", 6) + rect(38, 18, 64, 94, "#24305E", 3)
    b += circle(80, 40, 9, "#FFF1A8", stroke=None) + line(70, 18, 70, 112)
    if is_open:
        for x in (2, 110):
            b += rect(x, 10, 28, 110, "#2E9E6A", 4)
            for y in range(20, 114, 14):
                b += line(x + 4, y, x + 24, y, "#1E6E4A", 3)
    else:
        for x in (38, 70):
            b += rect(x, 18, 32, 94, "#2E9E6A", 3)
            for y in range(26, 108, 12):
                b += line(x + 4, y, x + 28, y, "#1E6E4A", 3)
    b += rect(24, 118, 92, 10, "#E8D5B7", 4)
    return 140, 130, b

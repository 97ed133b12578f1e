"""The living room's furniture, one design per item. Each returns (width, height, body) in pixels
(100 pixels to a world unit); items with a second look or a part shown on tap return those too."""

from svg import INK, circle, doc, ellipse, line, path, rect, shine, shadow


# --- Windows: the "on" look has the curtains open, the "off" look drawn shut. ---

def _sky(x, y, w, h, r=8):
    return rect(x, y, w, h, "#9FE0F7", r) + circle(x + w * 0.72, y + h * 0.3, h * 0.12, "#FFE27A",
                                                    stroke=None) + \
        path(f"M{x + 10} {y + h * 0.78} q{w * 0.2} {-h * 0.2} {w * 0.42} 0 t{w * 0.42} 0",
             fill="#FFFFFF", stroke=None, extra=' fill-opacity="0.8"')


def window_classic(is_open):
    b = rect(10, 10, 120, 120, "#FFFFFF", 10)
    b += _sky(20, 20, 100, 100, 4)
    b += line(70, 20, 70, 120) + line(20, 70, 120, 70)
    b += rect(2, 124, 136, 14, "#E8D5B7", 5)
    if is_open:
        b += path("M4 4 Q30 40 14 120 L0 120 L0 4 Z", "#E5484D")
        b += path("M136 4 Q110 40 126 120 L140 120 L140 4 Z", "#E5484D")
    else:
        b += path("M4 4 L70 4 Q60 60 70 120 L4 120 Z", "#E5484D")
        b += path("M136 4 L70 4 Q80 60 70 120 L136 120 Z", "#D13A40")
        b += line(36, 20, 34, 110, "#B52F35", 4) + line(104, 20, 106, 110, "#B52F35", 4)
    b += rect(0, 0, 140, 10, "#8A5A3C", 5)
    return 140, 140, b


def window_arch(is_open):
    b = path("M14 150 L14 70 A56 56 0 0 1 126 70 L126 150 Z", "#FFFFFF")
    b += path("M24 146 L24 72 A46 46 0 0 1 116 72 L116 146 Z", "#A7D8FF")
    b += circle(92, 64, 12, "#FFF1A8", stroke=None)
    b += line(70, 26, 70, 146) + path("M24 92 L116 92")
    b += rect(6, 146, 128, 12, "#E8D5B7", 5)
    if is_open:
        b += path("M6 30 Q34 80 20 146 L6 146 Z", "#3D7DD8")
        b += path("M134 30 Q106 80 120 146 L134 146 Z", "#3D7DD8")
    else:
        b += path("M6 30 L70 30 Q62 90 70 146 L6 146 Z", "#3D7DD8")
        b += path("M134 30 L70 30 Q78 90 70 146 L134 146 Z", "#2F67B8")
    b += rect(0, 22, 140, 10, "#5B3A29", 5)
    return 140, 160, b


def window_round(is_open):
    b = circle(70, 70, 62, "#C9CED6")
    b += circle(70, 70, 48, "#8ED1F2")
    b += path("M34 86 q18 -14 36 0 t36 0", fill="#FFFFFF", stroke=None)
    b += circle(88, 54, 8, "#FFE27A", stroke=None)
    for a in range(8):
        import math
        x = 70 + 56 * math.cos(a * math.pi / 4)
        y = 70 + 56 * math.sin(a * math.pi / 4)
        b += circle(round(x, 1), round(y, 1), 4, "#7D8590", sw=3)
    if not is_open:
        for i in range(7):
            y = 30 + i * 12
            b += rect(26, y, 88, 9, "#FFC83D", 4, sw=3)
        b += line(70, 24, 70, 116, INK, 3)
    else:
        b += rect(26, 22, 88, 10, "#FFC83D", 4, sw=3)
    return 140, 140, b


# --- Sofas ---

def sofa_red():
    b = shadow(100, 104, 96)
    b += rect(20, 10, 160, 60, "#E5484D", 22)
    b += rect(4, 40, 36, 62, "#D13A40", 16) + rect(160, 40, 36, 62, "#D13A40", 16)
    b += rect(34, 56, 66, 34, "#F0676B", 12) + rect(100, 56, 66, 34, "#F0676B", 12)
    b += rect(16, 86, 168, 16, "#B52F35", 8)
    b += rect(26, 100, 12, 12, "#5B3A29", 3) + rect(162, 100, 12, 12, "#5B3A29", 3)
    b += shine("M36 26 Q60 18 90 20")
    return 200, 114, b


def sofa_green():
    b = shadow(100, 106, 98)
    b += path("M14 60 Q14 6 100 6 Q186 6 186 60 Z", "#2E9E6A")
    for x in (50, 80, 110, 140):
        for y in (26, 44):
            b += circle(x + (y == 44) * 10 - 5, y, 3.5, "#1E6E4A", stroke=None)
    b += rect(2, 46, 40, 56, "#268A5C", 20) + rect(158, 46, 40, 56, "#268A5C", 20)
    b += rect(36, 58, 128, 30, "#3DBA82", 12)
    b += rect(14, 86, 172, 14, "#1E6E4A", 7)
    b += path("M26 100 L22 114 M174 100 L178 114", stroke="#C9A227", sw=8)
    b += shine("M40 20 Q70 10 100 12")
    return 200, 118, b


def sofa_loveseat():
    b = shadow(90, 104, 86)
    b += rect(30, 8, 120, 70, "#8E5CC7", 30)
    b += circle(26, 68, 26, "#7A49B3") + circle(154, 68, 26, "#7A49B3")
    b += rect(34, 58, 112, 32, "#A77BDB", 14)
    b += circle(66, 40, 14, "#FFD166") + circle(112, 40, 14, "#6BD0C4")
    b += rect(20, 88, 140, 14, "#5E3893", 7)
    b += circle(36, 108, 6, "#5B3A29") + circle(144, 108, 6, "#5B3A29")
    b += shine("M50 22 Q80 12 120 18")
    return 180, 116, b


# --- Tables (the tap shows a steaming cup) ---

def table_wood():
    b = shadow(60, 62, 56)
    b += rect(6, 14, 108, 16, "#B7793F", 7) + rect(14, 28, 92, 8, "#8A5A3C", 3)
    b += rect(16, 34, 12, 26, "#8A5A3C", 4) + rect(92, 34, 12, 26, "#8A5A3C", 4)
    b += shine("M16 19 L60 19", 4)
    return 120, 66, b


def table_glass():
    b = shadow(60, 64, 44)
    b += ellipse(60, 20, 54, 14, "#BDEBFF", extra=' fill-opacity="0.85"')
    b += line(60, 30, 60, 56, "#7D8590", 8) + ellipse(60, 58, 24, 6, "#7D8590")
    b += shine("M24 16 Q40 10 60 10", 4)
    return 120, 68, b


def table_low():
    b = shadow(60, 56, 58)
    b += rect(4, 16, 112, 18, "#2B2D42", 6, stroke=None)
    b += rect(6, 14, 108, 16, "#D35F3B", 6)
    b += rect(12, 30, 14, 22, "#A8452A", 4) + rect(94, 30, 14, 22, "#A8452A", 4)
    b += path("M20 22 L100 22", stroke="#F6A77D", sw=3)
    return 120, 60, b


def cup_steam():
    b = rect(8, 30, 24, 22, "#FFFFFF", 6) + path("M32 36 q10 4 0 12", sw=4)
    b += path("M14 24 q-6 -8 0 -14 t0 -12", stroke="#FFFFFF", sw=4, extra=' stroke-opacity="0.9"')
    b += path("M26 24 q-6 -8 0 -14 t0 -12", stroke="#FFFFFF", sw=4, extra=' stroke-opacity="0.9"')
    return 44, 56, b


# --- Shelves (the tap shows a sparkle) ---

def shelf_books():
    b = rect(4, 4, 132, 92, "#A0673A", 8) + rect(14, 14, 112, 32, "#5B3A29", 3)
    b += rect(14, 54, 112, 32, "#5B3A29", 3)
    for i, (c, h) in enumerate([("#E5484D", 28), ("#3D7DD8", 24), ("#FFC83D", 30), ("#2E9E6A", 26),
                                ("#8E5CC7", 22)]):
        b += rect(18 + i * 14, 46 - h, 12, h, c, 2, sw=3)
    b += path("M92 46 L104 20 L114 24 L102 46 Z", "#F48C36", sw=3)
    b += circle(40, 74, 12, "#6BD0C4", sw=4) + rect(60, 62, 30, 24, "#FFFFFF", 3, sw=4)
    b += rect(96, 66, 26, 20, "#FFC83D", 3, sw=3)
    return 140, 100, b


def shelf_plants():
    b = rect(4, 74, 132, 12, "#C9A27A", 5) + path("M20 86 L28 98 M120 86 L112 98", sw=5)
    b += path("M24 74 L20 50 L48 50 L44 74 Z", "#E07A5F")
    b += path("M34 50 Q20 20 30 8 M34 50 Q40 18 52 12 M34 50 Q30 30 14 26", stroke="#2E9E6A", sw=7)
    b += path("M92 74 L88 56 L118 56 L114 74 Z", "#F2CC8F")
    b += path("M103 56 Q96 36 104 22 Q112 36 103 56 Z", "#3DBA82")
    b += circle(66, 62, 12, "#81B29A") + path("M60 54 L66 40 L72 54", stroke="#2E9E6A", sw=5)
    return 140, 100, b


def shelf_trophy():
    b = rect(4, 76, 132, 14, "#5B3A29", 6)
    b += path("M40 40 Q40 70 60 70 Q80 70 80 40 Z", "#FFC83D") + rect(52, 68, 16, 8, "#E0A21B", 2)
    b += path("M40 46 q-14 0 -12 12 q2 8 14 6 M80 46 q14 0 12 12 q-2 8 -14 6", sw=5)
    b += shine("M48 48 L52 62", 4)
    b += path("M100 76 L100 50 L122 50 L122 76 Z", "#C9CED6") + circle(111, 40, 10, "#C9CED6")
    b += path("M14 76 L18 56 L30 56 L34 76 Z", "#E08E5B") + circle(24, 48, 8, "#E08E5B")
    return 140, 96, b


def sparkle():
    b = path("M20 2 L25 15 L38 20 L25 25 L20 38 L15 25 L2 20 L15 15 Z", "#FFE27A", sw=4)
    return 40, 40, b


# --- Televisions (the tap switches the screen on) ---

def tv_retro():
    b = shadow(60, 116, 50)
    b += line(48, 22, 30, 2, INK, 4) + line(72, 22, 92, 2, INK, 4)
    b += rect(6, 20, 108, 80, "#A0673A", 14)
    b += rect(16, 30, 70, 60, "#3A3F55", 14)
    b += circle(100, 46, 6, "#FFC83D", sw=4) + circle(100, 66, 6, "#FFC83D", sw=4)
    b += rect(22, 98, 10, 16, "#5B3A29", 3) + rect(88, 98, 10, 16, "#5B3A29", 3)
    return 120, 120, b


def tv_flat():
    b = shadow(60, 116, 56)
    b += rect(4, 8, 112, 70, "#2B2D42", 8)
    b += rect(12, 16, 96, 54, "#3A3F55", 4, stroke=None)
    b += rect(52, 78, 16, 12, "#7D8590", 2)
    b += rect(8, 90, 104, 24, "#C9A27A", 6) + line(60, 92, 60, 112, INK, 4)
    return 120, 120, b


def tv_console():
    b = shadow(60, 116, 56)
    b += rect(14, 6, 92, 66, "#4C5BD4", 10) + rect(22, 14, 76, 50, "#3A3F55", 6)
    b += rect(4, 72, 112, 44, "#E5484D", 8)
    b += rect(16, 82, 40, 22, "#2B2D42", 5) + circle(78, 92, 7, "#FFC83D", sw=4)
    b += circle(98, 92, 7, "#6BD0C4", sw=4)
    return 120, 120, b


def tv_picture(width, height):
    b = rect(0, 0, width, height, "#7FD1F7", 6, stroke=None)
    b += path(f"M0 {height * 0.7} q{width * 0.25} {-height * 0.3} {width * 0.5} 0 t{width * 0.5} 0 "
              f"L{width} {height} L0 {height} Z", "#57C07A", stroke=None)
    b += circle(width * 0.72, height * 0.3, height * 0.14, "#FFE27A", stroke=None)
    b += circle(width * 0.32, height * 0.52, height * 0.12, "#FFFFFF", sw=3)
    b += circle(width * 0.29, height * 0.5, height * 0.03, INK, stroke=None)
    b += circle(width * 0.36, height * 0.5, height * 0.03, INK, stroke=None)
    return width, height, b


# --- Carpets ---

def carpet_oval():
    b = ellipse(160, 50, 154, 44, "#E07A5F") + ellipse(160, 50, 120, 32, "#F2CC8F", sw=4)
    b += ellipse(160, 50, 80, 20, "#81B29A", sw=4)
    return 320, 100, b


def carpet_stripes():
    b = rect(8, 8, 304, 84, "#3D405B", 10)
    for i, c in enumerate(["#F4F1DE", "#E07A5F", "#F2CC8F", "#E07A5F", "#F4F1DE"]):
        b += rect(22 + i * 58, 16, 42, 68, c, 4, stroke=None)
    for x in range(14, 310, 16):
        b += line(x, 92, x, 100, INK, 3)
    return 320, 102, b


def carpet_round():
    b = ellipse(160, 50, 140, 46, "#6BD0C4")
    for i in range(10):
        import math
        a = i * math.pi / 5
        b += circle(round(160 + 100 * math.cos(a), 1), round(50 + 30 * math.sin(a), 1), 7,
                    "#FFFFFF", sw=3)
    b += ellipse(160, 50, 50, 16, "#FFD166", sw=4)
    return 320, 100, b


# --- Wallpapers (the whole wall, behind everything else) ---

WALL_W, WALL_H = 660, 560


def wall_stripes():
    b = rect(0, 0, WALL_W, WALL_H, "#F6E7C8", stroke=None)
    for x in range(0, WALL_W, 60):
        b += rect(x, 0, 28, WALL_H, "#EED3A6", stroke=None)
    b += rect(0, 0, WALL_W, 18, "#FFFFFF", stroke=None)
    return WALL_W, WALL_H, b


def wall_dots():
    b = rect(0, 0, WALL_W, WALL_H, "#CDEAF2", stroke=None)
    for row, y in enumerate(range(24, WALL_H, 48)):
        for x in range(24 + (row % 2) * 30, WALL_W, 60):
            b += circle(x, y, 8, "#A9D6E5", stroke=None)
    b += rect(0, 0, WALL_W, 18, "#FFFFFF", stroke=None)
    return WALL_W, WALL_H, b


def wall_bricks():
    b = rect(0, 0, WALL_W, WALL_H, "#C86B4F", stroke=None)
    for row, y in enumerate(range(0, WALL_H, 36)):
        for x in range(-40 + (row % 2) * 40, WALL_W, 80):
            b += rect(x + 3, y + 3, 74, 30, "#D98363", 4, stroke="#A85540", sw=3)
    return WALL_W, WALL_H, b


def living_floor():
    """The room itself: the floorboards and the skirting, under the wallpaper."""
    w, h = 660, 800
    b = rect(0, 0, w, h, "#F6E7C8", stroke=None)
    b += rect(0, 560, w, 240, "#C98B55", stroke=None)
    for y in range(572, h, 40):
        b += line(0, y, w, y, "#B07544", 4)
        for x in range(((y // 40) % 3) * 70, w, 210):
            b += line(x, y - 40, x, y, "#B07544", 3)
    b += rect(0, 546, w, 20, "#FFFFFF", 3)
    return w, h, b

"""The bathroom's furniture and its tiled walls, one design per item (pixels, 100 to a unit)."""

from svg import INK, circle, ellipse, line, path, rect, shine, shadow


def bathroom_back():
    w, h = 660, 800
    b = rect(0, 0, w, h, "#BFE6EF", stroke=None)
    for y in range(0, 560, 44):
        for x in range(0, w, 44):
            b += rect(x + 2, y + 2, 40, 40, "#D6F1F6", 4, stroke="#9ACFDB", sw=2)
    b += rect(0, 560, w, 240, "#7A8CA8", stroke=None)
    for y in range(560, h, 60):
        for x in range(((y // 60) % 2) * 30 - 30, w, 60):
            b += rect(x + 2, y + 2, 56, 56, "#8A9DBA", 6, stroke="#6A7B96", sw=2)
    b += rect(0, 546, w, 18, "#FFFFFF", 3)
    # A towel rail and a plant that belong to the room itself.
    b += line(240, 330, 340, 330, "#C9CED6", 8) + rect(260, 330, 46, 70, "#FF8FA3", 8, sw=4)
    b += path("M600 546 L592 510 L632 510 L624 546 Z", "#E07A5F", sw=4)
    b += path("M612 510 Q596 470 606 450 M612 510 Q626 472 640 462", stroke="#2E9E6A", sw=7)
    return w, h, b


# --- Bathtubs: the character sits in them, behind the front ---

def tub_claw():
    b = shadow(110, 124, 100)
    b += path("M10 40 L210 40 Q206 116 150 116 L70 116 Q14 116 10 40 Z", "#FFFFFF")
    b += rect(0, 32, 220, 16, "#F4F4F8", 8)
    b += path("M40 114 q-6 10 -14 12 M180 114 q6 10 14 12", stroke="#C9A227", sw=8)
    b += path("M196 32 L196 6 L176 6", stroke="#C9CED6", sw=8)
    b += shine("M30 60 Q40 94 70 102")
    return 220, 128, b


def tub_square():
    b = shadow(110, 124, 104)
    b += rect(6, 34, 208, 88, "#6BD0C4", 10)
    b += rect(18, 44, 184, 20, "#FFFFFF", 6, sw=4)
    b += rect(0, 26, 220, 16, "#F4F4F8", 6)
    b += path("M24 6 L24 26 M24 6 L44 6", stroke="#C9CED6", sw=8)
    b += shine("M24 80 L24 106")
    return 220, 128, b


def tub_wood():
    b = shadow(110, 124, 96)
    b += path("M14 30 L206 30 L194 120 L26 120 Z", "#C98B55")
    for x in range(40, 200, 28):
        b += line(x, 32, x - (x - 110) * 0.06, 118, "#A0673A", 4)
    b += rect(8, 56, 204, 10, "#7D8590", 4, sw=4) + rect(16, 98, 188, 10, "#7D8590", 4, sw=4)
    b += rect(6, 24, 208, 12, "#E2B07E", 5)
    return 220, 128, b


def bubbles():
    b = ""
    for x, y, r in [(30, 40, 20), (60, 30, 24), (95, 38, 18), (125, 28, 22), (150, 40, 16),
                    (80, 14, 12)]:
        b += circle(x, y, r, "#FFFFFF", sw=4) + shine(f"M{x - r * 0.5} {y - r * 0.3} q4 -6 10 -6", 3)
    return 180, 62, b


# --- Washstands ---

def sink_pedestal():
    b = rect(28, 0, 84, 90, "#BDEBFF", 40) + shine("M44 24 Q52 14 66 12")
    b += path("M6 110 L134 110 Q130 140 70 140 Q10 140 6 110 Z", "#FFFFFF")
    b += rect(54, 138, 32, 66, "#FFFFFF", 6) + path("M70 110 L70 96 L84 96", stroke="#C9CED6", sw=7)
    b += shadow(70, 206, 30)
    return 140, 212, b


def sink_vanity():
    b = rect(20, 0, 100, 80, "#E9F7FF", 8) + rect(28, 8, 84, 64, "#BDEBFF", 4)
    b += rect(4, 114, 132, 90, "#8E5CC7", 8) + line(70, 120, 70, 198, INK, 4)
    b += circle(60, 160, 4, "#FFC83D", sw=3) + circle(80, 160, 4, "#FFC83D", sw=3)
    b += rect(0, 104, 140, 14, "#FFFFFF", 6) + path("M70 104 L70 90 L86 90", stroke="#C9CED6", sw=7)
    b += shadow(70, 206, 66)
    return 140, 212, b


def sink_bowl():
    b = ellipse(70, 40, 46, 40, "#FFE8A3") + ellipse(70, 40, 36, 30, "#BDEBFF", sw=4)
    b += rect(2, 128, 136, 22, "#A0673A", 6) + ellipse(70, 122, 40, 14, "#FFFFFF")
    b += path("M94 108 L94 94 L78 94", stroke="#C9CED6", sw=7)
    b += rect(14, 150, 14, 54, "#5B3A29", 4) + rect(112, 150, 14, 54, "#5B3A29", 4)
    b += shadow(70, 206, 62)
    return 140, 212, b


# --- Showers (the tap turns the water on) ---

def shower_curtain():
    b = line(8, 10, 152, 10, "#C9CED6", 8)
    b += path("M12 14 Q28 120 16 240 L70 240 Q60 120 70 14 Z", "#FFC83D")
    b += path("M100 14 Q92 120 100 240 L150 240 Q140 120 150 14 Z", "#FFC83D")
    for x in (24, 40, 56, 108, 124, 140):
        b += circle(x, 12, 5, "#FFFFFF", sw=3)
    b += circle(30, 120, 6, "#FF8FA3", stroke=None) + circle(120, 80, 6, "#FF8FA3", stroke=None)
    b += path("M84 14 L84 40 M72 44 L96 44 L92 52 L76 52 Z", "#C9CED6", sw=6)
    b += rect(10, 240, 140, 14, "#FFFFFF", 6)
    return 160, 256, b


def shower_glass():
    b = rect(10, 8, 140, 236, "#DFF6FF", 10, extra=' fill-opacity="0.7"')
    b += line(80, 8, 80, 244, "#9ACFDB", 5) + shine("M26 40 L46 20 M26 70 L64 32", 5)
    b += path("M40 30 L40 16 L70 16 M58 30 L82 30 L78 38 L62 38 Z", "#7D8590", sw=5)
    b += rect(4, 240, 152, 14, "#C9CED6", 6)
    return 160, 256, b


def shower_rain():
    b = rect(10, 30, 140, 214, "#4C5BD4", 6)
    for y in range(40, 236, 28):
        for x in range(18, 144, 28):
            b += rect(x, y, 24, 24, "#6C7AE0", 3, stroke="#3A47B8", sw=2)
    b += path("M80 30 L80 10 L30 10 L30 24", stroke="#C9CED6", sw=7)
    b += ellipse(30, 28, 22, 6, "#C9CED6", sw=5)
    b += rect(4, 240, 152, 14, "#FFFFFF", 6)
    return 160, 256, b


def water_drops():
    b = ""
    for i, (x, y) in enumerate([(10, 10), (30, 30), (50, 6), (70, 26), (20, 60), (46, 50),
                                (64, 70), (12, 96), (36, 88), (58, 110), (74, 98)]):
        b += path(f"M{x} {y} q-5 9 0 12 q5 -3 0 -12 Z", "#7FD1F7", sw=2)
    return 84, 126, b

"""Small SVG helpers in the game's outlined style: flat fills, one dark outline, round joins."""

INK = "#2B2D42"
W = 6  # outline width in pixels; a world unit is 100 pixels


def doc(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
            f'width="{width}" height="{height}">\n{body}</svg>\n')


def _line(stroke, width):
    if stroke is None:
        return ""
    return (f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"'
            f' stroke-linecap="round"')


def rect(x, y, w, h, fill, r=0, stroke=INK, sw=W, extra=""):
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"'
            f'{_line(stroke, sw)}{extra}/>\n')


def circle(cx, cy, r, fill, stroke=INK, sw=W, extra=""):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{_line(stroke, sw)}{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=W, extra=""):
    return (f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"'
            f'{_line(stroke, sw)}{extra}/>\n')


def path(d, fill="none", stroke=INK, sw=W, extra=""):
    return f'  <path d="{d}" fill="{fill}"{_line(stroke, sw)}{extra}/>\n'


def line(x1, y1, x2, y2, stroke=INK, sw=W):
    return path(f"M{x1} {y1} L{x2} {y2}", stroke=stroke, sw=sw)


def shine(d, sw=7):
    """A soft white highlight stroke, as on the game's buttons and coins."""
    return path(d, stroke="#FFFFFF", sw=sw, extra=' stroke-opacity="0.5"')


def shadow(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry or rx * 0.18, "#000000", stroke=None,
                   extra=' fill-opacity="0.14"')

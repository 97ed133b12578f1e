#!/usr/bin/env python3
"""Draws the daily features' pictures into assets/Sprites/Daily/*.svg, in the game's outlined
vector style: flat fills, dark #2B2D42 outlines, a darker drop below and a white highlight.

Standard library only; the same script writes the same bytes.

    python3 tools/ui/daily_art.py
"""

import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites",
                   "Daily")
INK = "#2B2D42"
CREAM = "#FFF8EC"
GREEN, GREEN_DARK = "#4CC38A", "#2F8F5B"
RED, RED_DARK = "#EF6F6C", "#B94A48"
YELLOW, YELLOW_DARK = "#FFC93C", "#D69A12"
BLUE, BLUE_DARK = "#5DA9E9", "#3A78B5"
PURPLE, PURPLE_DARK = "#A77BDB", "#7651A8"
GREY, GREY_DARK = "#B8BCCB", "#878B9C"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" '
            f'height="{h}">\n{body}\n</svg>\n')


def panel(w, h, r, fill, dark, stroke=6, drop=10):
    """A rounded slab with its drop shadow and a highlight stroke in the top-left corner."""
    s = stroke / 2 + 1
    return (f'  <rect x="{s}" y="{s + drop}" width="{w - 2 * s}" height="{h - 2 * s - drop}" '
            f'rx="{r}" fill="{dark}"/>\n'
            f'  <rect x="{s}" y="{s}" width="{w - 2 * s}" height="{h - 2 * s - drop}" rx="{r}" '
            f'fill="{fill}" stroke="{INK}" stroke-width="{stroke}"/>\n'
            f'  <path d="M{s + r * 0.6} {s + 16} Q{s + r} {s + 10} {min(w * 0.45, s + r * 3)} '
            f'{s + 10}" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="8" '
            f'stroke-linecap="round"/>')


def coin(cx, cy, r):
    return (f'  <circle cx="{cx}" cy="{cy + r * 0.12}" r="{r}" fill="{YELLOW_DARK}"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{YELLOW}" stroke="{INK}" '
            f'stroke-width="{max(3, r * 0.12):.1f}"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="none" stroke="{YELLOW_DARK}" '
            f'stroke-width="{max(2, r * 0.1):.1f}"/>\n'
            f'  <path d="M{cx - r * 0.5:.1f} {cy - r * 0.45:.1f} Q{cx - r * 0.2:.1f} '
            f'{cy - r * 0.75:.1f} {cx + r * 0.2:.1f} {cy - r * 0.72:.1f}" fill="none" '
            f'stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="{max(2, r * 0.1):.1f}" '
            f'stroke-linecap="round"/>')


def bulb(cx, cy, s):
    return (f'  <path d="M{cx - 34 * s} {cy - 6 * s} A{40 * s} {40 * s} 0 1 1 {cx + 34 * s} '
            f'{cy - 6 * s} Q{cx + 22 * s} {cy + 18 * s} {cx + 18 * s} {cy + 34 * s} L{cx - 18 * s} '
            f'{cy + 34 * s} Q{cx - 22 * s} {cy + 18 * s} {cx - 34 * s} {cy - 6 * s} Z" '
            f'fill="{YELLOW}" stroke="{INK}" stroke-width="{6 * s}" stroke-linejoin="round"/>\n'
            f'  <rect x="{cx - 20 * s}" y="{cy + 34 * s}" width="{40 * s}" height="{22 * s}" '
            f'rx="{6 * s}" fill="{GREY}" stroke="{INK}" stroke-width="{5 * s}"/>\n'
            f'  <path d="M{cx - 12 * s} {cy + 10 * s} L{cx} {cy - 8 * s} L{cx + 12 * s} '
            f'{cy + 10 * s}" fill="none" stroke="{YELLOW_DARK}" stroke-width="{5 * s}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'  <path d="M{cx - 22 * s} {cy - 26 * s} Q{cx - 12 * s} {cy - 38 * s} {cx} '
            f'{cy - 38 * s}" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" '
            f'stroke-width="{6 * s}" stroke-linecap="round"/>')


def bolt(cx, cy, s, fill=YELLOW):
    pts = [(6, -44), (-26, 6), (-2, 6), (-10, 44), (26, -8), (2, -8), (10, -44)]
    d = " ".join(f"{cx + x * s:.1f},{cy + y * s:.1f}" for x, y in pts)
    return (f'  <polygon points="{d}" fill="{fill}" stroke="{INK}" stroke-width="{5 * s:.1f}" '
            f'stroke-linejoin="round"/>')


def tick(cx, cy, s, fill=GREEN):
    return (f'  <circle cx="{cx}" cy="{cy}" r="{30 * s}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{5 * s}"/>\n'
            f'  <path d="M{cx - 14 * s} {cy} L{cx - 4 * s} {cy + 11 * s} L{cx + 15 * s} '
            f'{cy - 11 * s}" fill="none" stroke="#FFFFFF" stroke-width="{7 * s}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def padlock(cx, cy, s):
    return (f'  <path d="M{cx - 20 * s} {cy - 4 * s} V{cy - 22 * s} A{20 * s} {20 * s} 0 0 1 '
            f'{cx + 20 * s} {cy - 22 * s} V{cy - 4 * s}" fill="none" stroke="{INK}" '
            f'stroke-width="{14 * s}"/>\n'
            f'  <path d="M{cx - 20 * s} {cy - 4 * s} V{cy - 22 * s} A{20 * s} {20 * s} 0 0 1 '
            f'{cx + 20 * s} {cy - 22 * s} V{cy - 4 * s}" fill="none" stroke="{GREY}" '
            f'stroke-width="{6 * s}"/>\n'
            f'  <rect x="{cx - 32 * s}" y="{cy - 6 * s}" width="{64 * s}" height="{50 * s}" '
            f'rx="{10 * s}" fill="{YELLOW}" stroke="{INK}" stroke-width="{6 * s}"/>\n'
            f'  <circle cx="{cx}" cy="{cy + 14 * s}" r="{7 * s}" fill="{INK}"/>\n'
            f'  <rect x="{cx - 3 * s}" y="{cy + 16 * s}" width="{6 * s}" height="{14 * s}" '
            f'fill="{INK}"/>')


def shirt(cx, cy, s, fill=PURPLE, dark=PURPLE_DARK):
    d = (f"M{cx - 22 * s} {cy - 44 * s} L{cx - 56 * s} {cy - 26 * s} L{cx - 44 * s} {cy} "
         f"L{cx - 30 * s} {cy - 6 * s} L{cx - 30 * s} {cy + 44 * s} L{cx + 30 * s} {cy + 44 * s} "
         f"L{cx + 30 * s} {cy - 6 * s} L{cx + 44 * s} {cy} L{cx + 56 * s} {cy - 26 * s} "
         f"L{cx + 22 * s} {cy - 44 * s} Q{cx} {cy - 26 * s} {cx - 22 * s} {cy - 44 * s} Z")
    return (f'  <path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{6 * s}" '
            f'stroke-linejoin="round"/>\n'
            f'  <text x="{cx}" y="{cy + 30 * s}" font-family="DejaVu Sans, sans-serif" '
            f'font-weight="bold" font-size="{52 * s:.0f}" text-anchor="middle" fill="#FFFFFF" '
            f'stroke="{INK}" stroke-width="{3 * s}">?</text>')


def gift_box(w, h, fill=RED, dark=RED_DARK):
    return svg(w, h, (
        f'  <rect x="8" y="20" width="{w - 16}" height="{h - 26}" rx="12" fill="{dark}"/>\n'
        f'  <rect x="8" y="8" width="{w - 16}" height="{h - 26}" rx="12" fill="{fill}" '
        f'stroke="{INK}" stroke-width="6"/>\n'
        f'  <rect x="{w / 2 - 12}" y="8" width="24" height="{h - 26}" fill="{YELLOW}" '
        f'stroke="{INK}" stroke-width="5"/>\n'
        f'  <path d="M22 24 Q30 16 46 16" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" '
        f'stroke-width="7" stroke-linecap="round"/>'))


def gift_lid(w, h, fill=RED):
    bow = (f'  <path d="M{w / 2} {h - 34} Q{w / 2 - 40} {h - 80} {w / 2 - 46} {h - 52} '
           f'Q{w / 2 - 48} {h - 34} {w / 2} {h - 34} Q{w / 2 + 48} {h - 34} {w / 2 + 46} '
           f'{h - 52} Q{w / 2 + 40} {h - 80} {w / 2} {h - 34} Z" fill="{YELLOW}" stroke="{INK}" '
           f'stroke-width="5" stroke-linejoin="round"/>')
    return svg(w, h, (
        f'{bow}\n'
        f'  <rect x="4" y="{h - 40}" width="{w - 8}" height="34" rx="9" fill="{fill}" '
        f'stroke="{INK}" stroke-width="6"/>\n'
        f'  <rect x="{w / 2 - 13}" y="{h - 40}" width="26" height="34" fill="{YELLOW}" '
        f'stroke="{INK}" stroke-width="5"/>'))


def cell(fill, dark, extra=""):
    return svg(240, 290, panel(240, 290, 30, fill, dark) + extra)


def rung(fill, dark, extra=""):
    return svg(170, 170, (
        f'  <circle cx="85" cy="91" r="76" fill="{dark}"/>\n'
        f'  <circle cx="85" cy="83" r="76" fill="{fill}" stroke="{INK}" stroke-width="6"/>\n'
        f'  <path d="M34 56 Q46 30 80 24" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" '
        f'stroke-width="8" stroke-linecap="round"/>' + extra))


def wheel(pieces, size=860):
    """Piece k's middle lies at 45 + 45k degrees clockwise from the top (the wheel's rule)."""
    c = size / 2
    r = c - 14
    step = 360 / pieces
    body = [f'  <circle cx="{c}" cy="{c + 12}" r="{r + 6}" fill="{INK}" fill-opacity="0.35"/>',
            f'  <circle cx="{c}" cy="{c}" r="{r + 6}" fill="{INK}"/>']
    fills = [YELLOW, BLUE, RED, PURPLE, GREEN, "#FF9F45", "#5CC8C8", "#F28DB2"]
    for k in range(pieces):
        mid = 45 + step * k
        a0, a1 = math.radians(mid - step / 2), math.radians(mid + step / 2)
        x0, y0 = c + r * math.sin(a0), c - r * math.cos(a0)
        x1, y1 = c + r * math.sin(a1), c - r * math.cos(a1)
        body.append(f'  <path d="M{c} {c} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" '
                    f'fill="{fills[k % len(fills)]}" stroke="{INK}" stroke-width="6" '
                    f'stroke-linejoin="round"/>')
        # a lighter band along the rim
        ri = r - 34
        xi0, yi0 = c + ri * math.sin(a0), c - ri * math.cos(a0)
        xi1, yi1 = c + ri * math.sin(a1), c - ri * math.cos(a1)
        body.append(f'  <path d="M{xi0:.1f} {yi0:.1f} A{ri} {ri} 0 0 1 {xi1:.1f} {yi1:.1f}" '
                    f'fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="10"/>')
    body.append(f'  <circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{INK}" '
                f'stroke-width="10"/>')
    for k in range(pieces):
        a = math.radians(45 + step * k + step / 2)
        x, y = c + (r - 2) * math.sin(a), c - (r - 2) * math.cos(a)
        body.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="11" fill="{CREAM}" stroke="{INK}" '
                    f'stroke-width="5"/>')
    return svg(size, size, "\n".join(body))


def ladder_path(points, w, h):
    d = "M" + " L".join(f"{x:.0f} {y:.0f}" for x, y in points)
    return svg(w, h, (
        f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="34" stroke-linecap="round" '
        f'stroke-linejoin="round"/>\n'
        f'  <path d="{d}" fill="none" stroke="#F1DFC0" stroke-width="20" stroke-linecap="round" '
        f'stroke-linejoin="round"/>\n'
        f'  <path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="2 26" '
        f'stroke-linecap="round"/>'))


def ladder_points():
    """Rung centres of the 5 × 6 zigzag, in ladder order, in the ladder's own pixel space."""
    cols, rows, dx, dy = 5, 6, 180, 210
    pts = []
    for i in range(cols * rows):
        row, col = divmod(i, cols)
        if row % 2:
            col = cols - 1 - col
        pts.append((90 + col * dx, h_ladder() - 100 - row * dy))
    return pts


def h_ladder():
    return 100 * 2 + 5 * 210


SPRITES = {
    "CellClaimed": cell(GREY, GREY_DARK, "\n" + tick(200, 236, 0.9)),
    "CellAvailable": cell(YELLOW, YELLOW_DARK),
    "CellUnavailable": cell(CREAM, "#E2CFAE"),
    "CellHighlight": svg(280, 330, (
        f'  <rect x="8" y="8" width="264" height="314" rx="40" fill="none" stroke="#FFFFFF" '
        f'stroke-width="10" stroke-opacity="0.9"/>\n'
        f'  <rect x="18" y="18" width="244" height="294" rx="34" fill="none" stroke="{YELLOW}" '
        f'stroke-width="8"/>')),
    "SkinShine": svg(220, 220, "\n".join(
        f'  <path d="M110 110 L{110 + 104 * math.sin(math.radians(a - 9)):.1f} '
        f'{110 - 104 * math.cos(math.radians(a - 9)):.1f} A104 104 0 0 1 '
        f'{110 + 104 * math.sin(math.radians(a + 9)):.1f} '
        f'{110 - 104 * math.cos(math.radians(a + 9)):.1f} Z" fill="{YELLOW}" '
        f'fill-opacity="0.55"/>' for a in range(0, 360, 36)) + "\n"
        f'  <circle cx="110" cy="110" r="58" fill="#FFFFFF" fill-opacity="0.7"/>'),
    "RewardHint": svg(140, 140, bulb(70, 58, 1.0)),
    "RewardPower": svg(140, 140, (
        f'  <rect x="22" y="18" width="96" height="112" rx="22" fill="{BLUE}" stroke="{INK}" '
        f'stroke-width="6"/>\n' + bolt(70, 74, 0.95))),
    "RewardCoins": svg(150, 140, "\n".join([coin(52, 86, 36), coin(98, 86, 36), coin(75, 52, 38)])),
    "RewardSkin": svg(140, 140, shirt(70, 72, 1.05)),
    "TabOn": svg(400, 120, panel(400, 120, 40, YELLOW, YELLOW_DARK)),
    "TabOff": svg(400, 120, panel(400, 120, 40, CREAM, "#E2CFAE")),
    "QuestRow": svg(880, 170, panel(880, 170, 34, CREAM, "#E2CFAE")),
    "BarBack": svg(400, 44, (
        f'  <rect x="3" y="3" width="394" height="38" rx="19" fill="#E2CFAE" stroke="{INK}" '
        f'stroke-width="6"/>')),
    "BarFill": svg(400, 44, (
        f'  <rect x="3" y="3" width="394" height="38" rx="19" fill="{GREEN}" stroke="{INK}" '
        f'stroke-width="6"/>\n'
        f'  <path d="M22 14 H378" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="6" '
        f'stroke-linecap="round"/>')),
    "Trophy": svg(100, 100, (
        f'  <path d="M26 14 H74 V40 Q74 64 50 66 Q26 64 26 40 Z" fill="{YELLOW}" stroke="{INK}" '
        f'stroke-width="5" stroke-linejoin="round"/>\n'
        f'  <path d="M26 22 Q8 22 12 38 Q16 50 30 50 M74 22 Q92 22 88 38 Q84 50 70 50" '
        f'fill="none" stroke="{INK}" stroke-width="5"/>\n'
        f'  <rect x="42" y="64" width="16" height="14" fill="{YELLOW_DARK}" stroke="{INK}" '
        f'stroke-width="4"/>\n'
        f'  <rect x="28" y="76" width="44" height="14" rx="4" fill="{RED}" stroke="{INK}" '
        f'stroke-width="5"/>\n'
        f'  <path d="M36 22 Q38 40 46 50" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" '
        f'stroke-width="5" stroke-linecap="round"/>')),
    "Tick": svg(90, 90, tick(45, 45, 1.3)),
    "GiftBox": gift_box(150, 110),
    "GiftLid": gift_lid(170, 110),
    "GiftLock": svg(110, 110, padlock(55, 56, 0.95)),
    "RungPass": rung(GREEN, GREEN_DARK),
    "RungCurrent": rung(YELLOW, YELLOW_DARK),
    "RungLock": rung(GREY, GREY_DARK),
    "RungPadlock": svg(70, 70, padlock(35, 36, 0.62)),
    "Replay": svg(70, 70, (
        f'  <circle cx="35" cy="35" r="31" fill="{BLUE}" stroke="{INK}" stroke-width="5"/>\n'
        f'  <path d="M22 40 A14 14 0 1 0 27 24" fill="none" stroke="#FFFFFF" stroke-width="6" '
        f'stroke-linecap="round"/>\n'
        f'  <polygon points="18,18 32,22 22,32" fill="#FFFFFF" stroke="#FFFFFF" '
        f'stroke-width="3" stroke-linejoin="round"/>')),
    "TimerPill": svg(220, 64, (
        f'  <rect x="3" y="3" width="214" height="58" rx="29" fill="{INK}" fill-opacity="0.85"/>'
        f'\n  <circle cx="34" cy="32" r="18" fill="{CREAM}" stroke="{YELLOW}" stroke-width="4"/>'
        f'\n  <path d="M34 20 V32 L43 38" fill="none" stroke="{INK}" stroke-width="4" '
        f'stroke-linecap="round"/>')),
    "Wheel": wheel(8),
    "WheelHub": svg(170, 170, (
        f'  <circle cx="85" cy="92" r="72" fill="{RED_DARK}"/>\n'
        f'  <circle cx="85" cy="85" r="72" fill="{RED}" stroke="{INK}" stroke-width="7"/>\n'
        f'  <path d="M44 60 Q56 36 84 32" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" '
        f'stroke-width="9" stroke-linecap="round"/>\n'
        f'  <circle cx="85" cy="85" r="20" fill="{YELLOW}" stroke="{INK}" stroke-width="5"/>')),
    "WheelPointer": svg(130, 170, (
        f'  <path d="M65 162 L18 52 A50 50 0 1 1 112 52 Z" fill="{RED_DARK}" '
        f'transform="translate(0 6)"/>\n'
        f'  <path d="M65 162 L18 52 A50 50 0 1 1 112 52 Z" fill="{RED}" stroke="{INK}" '
        f'stroke-width="7" stroke-linejoin="round"/>\n'
        f'  <circle cx="65" cy="48" r="18" fill="{CREAM}" stroke="{INK}" stroke-width="5"/>\n'
        f'  <path d="M34 36 Q42 18 60 14" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" '
        f'stroke-width="7" stroke-linecap="round"/>')),
    "WheelStand": svg(980, 980, (
        f'  <circle cx="490" cy="500" r="476" fill="{INK}" fill-opacity="0.3"/>\n'
        f'  <circle cx="490" cy="490" r="470" fill="{YELLOW}" stroke="{INK}" stroke-width="8"/>\n'
        + "\n".join(
            f'  <circle cx="{490 + 446 * math.sin(math.radians(a)):.1f}" '
            f'cy="{490 - 446 * math.cos(math.radians(a)):.1f}" r="9" fill="#FFFFFF" '
            f'stroke="{INK}" stroke-width="4"/>' for a in range(0, 360, 20)))),
    "LadderPath": ladder_path(ladder_points(), 90 * 2 + 4 * 180, h_ladder()),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in SPRITES.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(SPRITES)} pictures to assets/Sprites/Daily/")


if __name__ == "__main__":
    main()

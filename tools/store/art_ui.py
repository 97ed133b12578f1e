"""The store's own frames and badges, in the UI's card style (dark outline, a lighter lip)."""

import math

O = 'stroke="#2B2D42" stroke-width="8"'


def card(fill, lip, extra=""):
    return (f'<rect x="8" y="16" width="184" height="178" rx="30" fill="{lip}"/>'
            f'<rect x="8" y="8" width="184" height="178" rx="30" fill="{fill}" {O}/>{extra}')


UI = {
    "CellBase": ('0 0 200 200', '<rect x="8" y="8" width="184" height="184" rx="30" fill="#FFFFFF" fill-opacity="0.01"/>'),
    "CellUnlock": ('0 0 200 200', card("#FFFFFF", "#C9CEDF",
                   '<path d="M34 40 Q44 24 70 22" fill="none" stroke="#E3E7F0" stroke-width="10" stroke-linecap="round"/>')),
    "CellLock": ('0 0 200 200', card("#D5DAE6", "#A9B0C4")),
    "CellInUse": ('0 0 200 200', '<rect x="8" y="8" width="184" height="178" rx="30" fill="#E6F7E8" stroke="#5BC06B" stroke-width="12"/>'),
    "Padlock": ('0 0 70 80', '<path d="M20 36 L20 24 Q20 8 35 8 Q50 8 50 24 L50 36" fill="none" stroke="#2B2D42" stroke-width="8"/>'
                '<rect x="8" y="34" width="54" height="40" rx="9" fill="#FFB627" stroke="#2B2D42" stroke-width="6"/>'
                '<circle cx="35" cy="52" r="6" fill="#2B2D42"/>'),
    "Tick": ('0 0 80 80', '<circle cx="40" cy="40" r="34" fill="#5BC06B" stroke="#2B2D42" stroke-width="6"/>'
             '<path d="M22 41 L35 54 L59 28" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'),
    "DotOn": ('0 0 40 40', '<circle cx="20" cy="20" r="15" fill="#FFB627" stroke="#2B2D42" stroke-width="5"/>'),
    "DotOff": ('0 0 40 40', '<circle cx="20" cy="20" r="12" fill="#C9CEDF" stroke="#2B2D42" stroke-width="4"/>'),
    "TabActive": ('0 0 300 120', '<rect x="6" y="14" width="288" height="100" rx="40" fill="#E08E0B"/>'
                  '<rect x="6" y="6" width="288" height="100" rx="40" fill="#FFB627" stroke="#2B2D42" stroke-width="6"/>'
                  '<path d="M40 28 Q60 18 120 18" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="8" stroke-linecap="round"/>'),
    "TabInactive": ('0 0 300 120', '<rect x="6" y="14" width="288" height="100" rx="40" fill="#6B7290"/>'
                    '<rect x="6" y="6" width="288" height="100" rx="40" fill="#8D93A8" stroke="#2B2D42" stroke-width="6"/>'),
    "FrameRandom": ('0 0 270 270', '<rect x="10" y="10" width="250" height="250" rx="40" fill="none" stroke="#2B2D42" stroke-width="20"/>'
                    '<rect x="10" y="10" width="250" height="250" rx="40" fill="none" stroke="#FFD166" stroke-width="10"/>'
                    '<path d="M30 60 L30 30 L60 30 M210 30 L240 30 L240 60 M240 210 L240 240 L210 240 M60 240 L30 240 L30 210" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'),
    "Ribbon": ('0 0 620 170', '<path d="M10 60 L90 60 L70 100 L90 140 L10 140 L36 100 Z" fill="#B82833" stroke="#2B2D42" stroke-width="7" stroke-linejoin="round"/>'
               '<path d="M610 60 L530 60 L550 100 L530 140 L610 140 L584 100 Z" fill="#B82833" stroke="#2B2D42" stroke-width="7" stroke-linejoin="round"/>'
               '<path d="M70 30 Q310 0 550 30 L550 130 Q310 100 70 130 Z" fill="#E63946" stroke="#2B2D42" stroke-width="7" stroke-linejoin="round"/>'),
    "Sparkles": ('0 0 900 300', ''.join(
        f'<path d="M{x} {y - r} Q{x + r * 0.2} {y - r * 0.2} {x + r} {y} Q{x + r * 0.2} {y + r * 0.2} {x} {y + r} Q{x - r * 0.2} {y + r * 0.2} {x - r} {y} Q{x - r * 0.2} {y - r * 0.2} {x} {y - r} Z" fill="#FFE27A" stroke="#2B2D42" stroke-width="4"/>'
        for x, y, r in [(40, 60, 26), (860, 80, 30), (90, 250, 18), (820, 240, 22), (470, 30, 14)])),
    "PreviewPanel": ('0 0 340 420', '<rect x="6" y="14" width="328" height="400" rx="40" fill="#A9CDEB"/>'
                     '<rect x="6" y="6" width="328" height="400" rx="40" fill="#D4ECFF" stroke="#2B2D42" stroke-width="6"/>'
                     '<ellipse cx="170" cy="370" rx="110" ry="18" fill="#A9CDEB"/>'),
    "CoinPile": ('0 0 260 220', ''.join(
        f'<ellipse cx="{x}" cy="{y}" rx="50" ry="22" fill="#E08E0B" stroke="#2B2D42" stroke-width="6"/>'
        f'<ellipse cx="{x}" cy="{y - 10}" rx="50" ry="22" fill="#FFB627" stroke="#2B2D42" stroke-width="6"/>'
        for x, y in [(70, 190), (130, 196), (190, 188), (100, 158), (160, 154), (130, 120), (130, 86)])
        + '<circle cx="200" cy="60" r="40" fill="#FFB627" stroke="#2B2D42" stroke-width="6"/>'
          '<circle cx="200" cy="60" r="27" fill="#FFD166" stroke="#E08E0B" stroke-width="5"/>'
          '<path d="M194 46 L206 46 L206 74 L194 74 Z" fill="#E08E0B"/>'),
    "VideoOff": ('0 0 80 60', '<rect x="4" y="4" width="72" height="52" rx="12" fill="#A9B0C4" stroke="#2B2D42" stroke-width="5"/>'
                 '<circle cx="24" cy="30" r="6" fill="#FFFFFF"/><circle cx="40" cy="30" r="6" fill="#FFFFFF"/><circle cx="56" cy="30" r="6" fill="#FFFFFF"/>'),
    "BonusButton": ('0 0 220 150', '<rect x="6" y="16" width="208" height="128" rx="36" fill="#6151B8"/>'
                    '<rect x="6" y="6" width="208" height="128" rx="36" fill="#7C6BD6" stroke="#2B2D42" stroke-width="6"/>'
                    '<path d="M36 30 Q50 20 96 20" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="8" stroke-linecap="round"/>'),
    "OfferFrame": ('0 0 190 210', '<rect x="6" y="16" width="178" height="188" rx="34" fill="#E08E0B"/>'
                   '<rect x="6" y="6" width="178" height="188" rx="34" fill="#FFF3D1" stroke="#2B2D42" stroke-width="6"/>'
                   '<path d="M6 150 L184 150 L184 160 Q184 194 150 194 L40 194 Q6 194 6 160 Z" fill="#FFB627" stroke="#2B2D42" stroke-width="6"/>'),
    "StarOn": ('0 0 140 140', '<path d="M70 8 L88 48 L132 52 L99 82 L108 126 L70 104 L32 126 L41 82 L8 52 L52 48 Z" fill="#FFC531" stroke="#2B2D42" stroke-width="7" stroke-linejoin="round"/>'
               '<path d="M58 40 L66 24" stroke="#FFF1B8" stroke-width="6" stroke-linecap="round"/>'),
    "StarOff": ('0 0 140 140', '<path d="M70 8 L88 48 L132 52 L99 82 L108 126 L70 104 L32 126 L41 82 L8 52 L52 48 Z" fill="#D5DAE6" stroke="#2B2D42" stroke-width="7" stroke-linejoin="round"/>'),
    "GiftBox": ('0 0 300 300', '<rect x="40" y="130" width="220" height="150" rx="14" fill="#E63946" stroke="#2B2D42" stroke-width="8"/>'
                '<rect x="26" y="92" width="248" height="54" rx="12" fill="#FF5A5F" stroke="#2B2D42" stroke-width="8"/>'
                '<rect x="130" y="92" width="40" height="188" fill="#FFD166" stroke="#2B2D42" stroke-width="8"/>'
                '<path d="M150 92 Q100 20 70 50 Q50 80 150 92 Q200 20 230 50 Q250 80 150 92 Z" fill="#FFD166" stroke="#2B2D42" stroke-width="8" stroke-linejoin="round"/>'),
    "Sunburst": ('0 0 600 600', ''.join(
        f'<path d="M300 300 L{300 + 290 * math.cos(a * 0.5236):.0f} {300 + 290 * math.sin(a * 0.5236):.0f} L{300 + 290 * math.cos(a * 0.5236 + 0.26):.0f} {300 + 290 * math.sin(a * 0.5236 + 0.26):.0f} Z" fill="#FFE27A" fill-opacity="0.55"/>'
        for a in range(12))),
}


def svg(name):
    box, body = UI[name]
    w, h = box.split()[2:]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}" width="{w}" height="{h}">\n'
            + body + '\n</svg>\n')

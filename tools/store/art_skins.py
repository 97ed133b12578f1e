"""The body skins: each a costume drawn over the stickman's torso (the torso's own capsule,
viewBox 200 x 582), worn by the body skeleton's "costume" slot. The limbs take the skin's tint.
Details stay inside the capsule's straight part (y 100..482), where it is full width; the
outline is drawn last so every detail meets it cleanly."""

OUT = '<rect x="16" y="16" width="168" height="550" rx="84" ry="84" fill="none" stroke="#2B2D42" stroke-width="32"/>'
D = 'stroke="#2B2D42" stroke-width="10" stroke-linejoin="round"'


def base(color):
    return f'<rect x="16" y="16" width="168" height="550" rx="84" ry="84" fill="{color}"/>'


def bands(colors, top=100, bottom=482):
    step = (bottom - top) / len(colors)
    return "".join(f'<rect x="16" y="{top + i * step:.1f}" width="168" height="{step + 0.5:.1f}" fill="{c}"/>'
                   for i, c in enumerate(colors))


def shine():
    return '<rect x="124" y="120" width="22" height="300" rx="11" fill="#FFFFFF" fill-opacity="0.35"/>'


SKINS = {
    2: base("#8CCBFF") + '<path d="M56 40 L100 120 L144 40" fill="none" stroke="#5AA7E8" stroke-width="14"/>' + shine(),
    3: base("#FFFFFF") + "".join(f'<rect x="16" y="{y}" width="168" height="26" fill="#FF5A5F"/>' for y in range(110, 480, 62)),
    4: base("#5BC06B") + '<path d="M58 30 Q100 90 142 30" fill="none" stroke="#3A8C47" stroke-width="14"/>'
       f'<path d="M80 70 L76 170 M120 70 L124 170" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>'
       f'<rect x="44" y="330" width="112" height="90" rx="22" fill="#3A8C47" {D}/>',
    5: base("#FFE27A") + f'<path d="M100 90 L84 120 L92 330 L100 360 L108 330 L116 120 Z" fill="#E63946" {D}/>'
       f'<path d="M60 40 L100 90 L140 40" fill="none" stroke="#FFFFFF" stroke-width="16"/>' + shine(),
    6: base("#A991F7") + f'<path d="M100 190 l24 50 l54 6 l-40 36 l12 54 l-50 -28 l-50 28 l12 -54 l-40 -36 l54 -6 Z" fill="#FFD166" {D}/>',
    7: base("#FF9F43") + f'<rect x="40" y="250" width="120" height="300" rx="30" fill="#4C7CF0" {D}/>'
       f'<path d="M52 250 L60 60 M148 250 L140 60" stroke="#4C7CF0" stroke-width="20" stroke-linecap="round"/>'
       f'<circle cx="62" cy="270" r="10" fill="#FFD166"/><circle cx="138" cy="270" r="10" fill="#FFD166"/>'
       f'<rect x="74" y="300" width="52" height="44" rx="8" fill="#3A63C8"/>',
    8: base("#2EC4B6") + '<path d="M100 40 L100 540" stroke="#2B2D42" stroke-width="10"/>'
       '<path d="M92 60 L108 60 M92 100 L108 100 M92 140 L108 140 M92 180 L108 180 M92 220 L108 220 M92 260 L108 260" stroke="#FFFFFF" stroke-width="6"/>'
       f'<rect x="34" y="340" width="46" height="60" rx="10" fill="#209A8F" {D}/><rect x="120" y="340" width="46" height="60" rx="10" fill="#209A8F" {D}/>',
    9: base("#FF8FAB") + f'<path d="M100 330 Q40 280 44 230 Q50 190 100 214 Q150 190 156 230 Q160 280 100 330 Z" fill="#E63946" {D}/>' + shine(),
    10: base("#2B2D42") + f'<path d="M62 40 L100 300 L138 40 Z" fill="#FFFFFF" {D}/>'
        f'<path d="M70 110 L100 126 L130 110 L130 146 L100 130 L70 146 Z" fill="#E63946" {D}/>'
        '<circle cx="100" cy="200" r="8" fill="#2B2D42"/><circle cx="100" cy="250" r="8" fill="#2B2D42"/>',
    11: base("#E63946") + f'<path d="M44 170 L156 170 L100 290 Z" fill="#FFD166" {D}/>'
        f'<path d="M108 186 L84 236 L104 236 L92 276 L122 222 L102 222 L114 186 Z" fill="#E63946"/>'
        f'<rect x="16" y="360" width="168" height="36" fill="#FFD166" {D}/>',
    12: base("#3D4055") + '<path d="M30 70 L170 70" stroke="#2B2D42" stroke-width="12"/>'
        f'<rect x="16" y="300" width="168" height="44" fill="#E63946" {D}/>'
        f'<path d="M120 340 L150 420 L126 420 L108 344 Z" fill="#E63946" {D}/>'
        '<path d="M40 140 L160 180 M40 180 L160 140" stroke="#555A70" stroke-width="8"/>',
    13: base("#B8BECF") + f'<rect x="40" y="140" width="120" height="150" rx="14" fill="#8D93A8" {D}/>'
        '<circle cx="72" cy="180" r="14" fill="#FF5A5F"/><circle cx="128" cy="180" r="14" fill="#5BC06B"/>'
        '<path d="M60 240 L140 240 M60 262 L140 262" stroke="#FFD166" stroke-width="8"/>'
        f'<circle cx="100" cy="380" r="34" fill="#FFFFFF" {D}/><path d="M100 380 L118 360" stroke="#2B2D42" stroke-width="8" stroke-linecap="round"/>',
    14: base("#FFFFFF") + "".join(
        f'<path d="M16 {y} Q70 {y + 30} 110 {y - 4} Q140 {y - 24} 184 {y + 8} L184 {y + 30} Q140 {y} 110 {y + 24} Q70 {y + 54} 16 {y + 26} Z" fill="#2B2D42"/>'
        for y in range(110, 460, 70)),
    15: base("#FF8A3D") + f'<rect x="44" y="150" width="112" height="70" rx="10" fill="#FFFFFF" {D}/>'
        '<path d="M62 166 L62 204 M74 166 L74 204 M92 166 L92 204 M104 166 L104 204 M122 166 L122 204 M138 166 L138 204" stroke="#2B2D42" stroke-width="6"/>'
        '<path d="M100 40 L100 120" stroke="#D96A20" stroke-width="10"/>'
        '<path d="M30 420 L170 420" stroke="#D96A20" stroke-width="10"/>',
    16: base("#FFFFFF") + f'<path d="M24 40 L100 170 L176 40 L176 110 L100 220 L24 110 Z" fill="#2E4A8C" {D}/>'
        '<path d="M40 60 L100 160 L160 60" fill="none" stroke="#FFFFFF" stroke-width="6"/>'
        f'<path d="M100 200 L76 250 L100 236 L124 250 Z" fill="#E63946" {D}/>'
        '<path d="M30 440 L170 440" stroke="#2E4A8C" stroke-width="14"/>',
    17: base("#FFFFFF") + '<path d="M100 40 L100 540" stroke="#D5DAE6" stroke-width="8"/>'
        f'<path d="M46 40 L92 200 L60 200 Z M154 40 L108 200 L140 200 Z" fill="#E3E7F0" {D}/>'
        f'<path d="M64 120 Q56 300 100 310 Q144 300 136 120" fill="none" stroke="#3D4055" stroke-width="9"/>'
        f'<circle cx="100" cy="318" r="18" fill="#B8BECF" {D}/>'
        f'<rect x="118" y="380" width="44" height="50" rx="8" fill="#E3E7F0" {D}/><path d="M128 374 L128 400" stroke="#4C7CF0" stroke-width="8"/>',
    18: base("#E63946") + '<rect x="16" y="100" width="168" height="24" fill="#FFFFFF"/>'
        f'<path d="M48 220 L70 200 L76 200 L76 330 L56 330 L56 236 Z" fill="#FFFFFF" {D}/>'
        f'<ellipse cx="126" cy="265" rx="34" ry="64" fill="#FFFFFF" {D}/><ellipse cx="126" cy="265" rx="12" ry="38" fill="#E63946" {D}/>'
        '<rect x="16" y="440" width="168" height="24" fill="#FFFFFF"/>',
    19: base("#2B2D42") + '<path d="M100 60 L100 520" stroke="#F2F2EA" stroke-width="16" stroke-linecap="round"/>'
        + "".join(f'<path d="M100 {y} Q60 {y - 6} 40 {y + 18} M100 {y} Q140 {y - 6} 160 {y + 18}" fill="none" stroke="#F2F2EA" stroke-width="12" stroke-linecap="round"/>'
                  for y in range(130, 350, 46))
        + '<path d="M56 430 Q100 470 144 430 Q130 400 100 410 Q70 400 56 430 Z" fill="#F2F2EA"/>',
    20: base("#2A2F6B") + '<circle cx="70" cy="170" r="34" fill="#FF8FAB" stroke="#2B2D42" stroke-width="8"/>'
        '<ellipse cx="70" cy="170" rx="56" ry="12" fill="none" stroke="#FFD166" stroke-width="7"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF"/>' for x, y, r in
                  [(140, 120, 7), (130, 250, 5), (60, 300, 6), (150, 360, 8), (80, 420, 5), (120, 470, 6), (50, 80, 4)])
        + '<path d="M120 300 l8 16 l16 2 l-12 11 l3 16 l-15 -8 l-15 8 l3 -16 l-12 -11 l16 -2 Z" fill="#FFD166"/>',
    21: base("#FF5A5F") + bands(["#FF5A5F", "#FF9F43", "#FFD166", "#5BC06B", "#4C7CF0", "#7C6BD6"], 40, 540),
    22: base("#FFC531") + '<rect x="120" y="80" width="26" height="420" rx="13" fill="#FFF1B8"/>'
        f'<path d="M70 40 L100 150 L130 40" fill="none" stroke="#E63946" stroke-width="16"/>'
        f'<circle cx="100" cy="190" r="42" fill="#FFE27A" {D}/>'
        '<path d="M100 166 l8 16 l17 3 l-12 12 l3 17 l-16 -8 l-16 8 l3 -17 l-12 -12 l17 -3 Z" fill="#E0A100"/>',
    23: base("#3B3535") + '<path d="M40 120 L80 180 L70 250 L110 300 L96 380 L130 430 M150 140 L120 210 L150 260 M60 330 L90 360 L70 450" fill="none" stroke="#FF8A3D" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="M40 120 L80 180 L70 250 L110 300 L96 380 L130 430" fill="none" stroke="#FFD166" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>',
    24: base("#7A8B55") + "".join(f'<path d="{d}" fill="{c}"/>' for d, c in [
        ("M30 120 Q60 90 90 120 Q110 150 70 170 Q30 170 30 120 Z", "#4E5D34"),
        ("M110 200 Q150 170 176 210 Q176 260 140 250 Q100 240 110 200 Z", "#B5A46A"),
        ("M30 300 Q70 270 100 310 Q90 350 50 350 Q20 340 30 300 Z", "#B5A46A"),
        ("M120 360 Q160 340 176 380 Q170 430 130 420 Q100 400 120 360 Z", "#4E5D34"),
        ("M60 420 Q90 410 100 440 Q90 470 60 462 Q40 450 60 420 Z", "#3A4526"),
        ("M120 100 Q150 90 160 120 Q150 150 124 140 Z", "#3A4526")]),
}


def costume_svg(skin):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 582" width="200" '
            'height="582">\n' + SKINS[skin] + "\n" + OUT + "\n</svg>\n")


def icon_svg(skin, limb_color, costume=True):
    """The cell's picture: a little stickman wearing the skin."""
    limb = (f'<g fill="none" stroke-linecap="round"><g stroke="#2B2D42" stroke-width="26">{{p}}</g>'
            f'<g stroke="{limb_color}" stroke-width="14">{{p}}</g></g>')
    paths = ('<path d="M88 94 L60 128 L46 166"/><path d="M112 94 L140 128 L154 166"/>'
             '<path d="M92 160 L84 182 L78 194"/><path d="M108 160 L116 182 L122 194"/>')
    torso = SKINS[skin] if costume else '<rect x="16" y="16" width="168" height="550" rx="84" ry="84" fill="#FFFFFF"/>'
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" height="200">\n'
            + limb.format(p=paths) + "\n"
            + f'<g transform="translate(80 70) scale(0.2 0.2)">{torso}{OUT}</g>\n'
            + '<circle cx="100" cy="42" r="32" fill="#FFFFFF" stroke="#2B2D42" stroke-width="6"/>\n'
            + '<circle cx="90" cy="42" r="4" fill="#2B2D42"/><circle cx="110" cy="42" r="4" fill="#2B2D42"/>\n'
            + '<path d="M92 54 Q100 60 108 54" fill="none" stroke="#2B2D42" stroke-width="4" stroke-linecap="round"/>\n'
            + "</svg>\n")

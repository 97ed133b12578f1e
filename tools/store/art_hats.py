"""The hats, each drawn for the stickman's head: viewBox 200 x 150, the brim resting near
y = 130 so the hat sits on the crown of the head. Flat fills, dark outlines."""

O = 'stroke="#2B2D42" stroke-width="7" stroke-linejoin="round"'
SHINE = 'fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="7" stroke-linecap="round"'

HATS = {
    "none": f'''<circle cx="100" cy="75" r="52" fill="#F1F3F8" {O}/>
<path d="M64 111 L136 39" stroke="#FF5A5F" stroke-width="14" stroke-linecap="round"/>''',
    1: f'''<path d="M40 118 Q40 52 100 48 Q160 52 160 118 Z" fill="#FF5A5F" {O}/>
<path d="M150 116 Q190 112 196 128 Q170 136 140 128 Z" fill="#D64045" {O}/>
<path d="M100 48 L100 116" stroke="#D64045" stroke-width="6"/>
<circle cx="100" cy="48" r="8" fill="#D64045" {O}/>
<path d="M58 92 Q64 68 84 60" {SHINE}/>''',
    2: f'''<rect x="56" y="14" width="88" height="104" rx="8" fill="#3D4055" {O}/>
<rect x="56" y="88" width="88" height="18" fill="#FF5A5F" {O}/>
<ellipse cx="100" cy="124" rx="82" ry="14" fill="#3D4055" {O}/>
<path d="M70 30 L70 76" {SHINE}/>''',
    3: f'''<path d="M36 126 Q30 44 100 40 Q170 44 164 126 Z" fill="#4C7CF0" {O}/>
<rect x="32" y="104" width="136" height="28" rx="12" fill="#3A63C8" {O}/>
<path d="M60 58 L60 100 M80 46 L80 100 M100 42 L100 100 M120 46 L120 100 M140 58 L140 100" stroke="#3A63C8" stroke-width="6"/>
<circle cx="100" cy="30" r="18" fill="#FFFFFF" {O}/>''',
    4: f'''<path d="M6 106 Q40 132 100 128 Q160 132 194 106 Q170 124 100 118 Q30 124 6 106 Z" fill="#A0662E" {O}/>
<path d="M50 118 Q46 40 76 34 Q100 54 124 34 Q154 40 150 118 Z" fill="#C17E3C" {O}/>
<path d="M50 104 Q100 114 150 104 L150 118 Q100 126 50 118 Z" fill="#5A3A1C" {O}/>
<path d="M66 90 Q64 60 76 48" {SHINE}/>''',
    5: f'''<path d="M100 8 L150 126 L50 126 Z" fill="#FFD166" {O}/>
<path d="M86 42 L114 42 M74 70 L126 70 M62 98 L138 98" stroke="#7C6BD6" stroke-width="12"/>
<path d="M100 8 L150 126 L50 126 Z" fill="none" {O}/>
<circle cx="100" cy="10" r="13" fill="#FF5A5F" {O}/>''',
    6: f'''<rect x="56" y="84" width="88" height="42" rx="6" fill="#FFFFFF" {O}/>
<path d="M56 88 Q22 78 32 46 Q42 18 72 30 Q84 4 112 14 Q136 2 150 28 Q182 26 176 58 Q172 82 144 88 Z" fill="#FFFFFF" {O}/>
<path d="M78 92 L78 122 M100 92 L100 122 M122 92 L122 122" stroke="#D5DAE6" stroke-width="6"/>''',
    7: f'''<path d="M52 116 Q50 40 100 38 Q150 40 148 116 Z" fill="#3D4055" {O}/>
<rect x="52" y="98" width="96" height="14" fill="#8D5A2B" {O}/>
<path d="M26 124 Q100 108 174 124 Q100 138 26 124 Z" fill="#3D4055" {O}/>
<path d="M66 90 Q66 62 84 50" {SHINE}/>''',
    8: f'''<path d="M28 106 Q24 62 100 56 Q184 54 176 96 Q170 118 100 122 Q36 124 28 106 Z" fill="#E63946" {O}/>
<path d="M100 56 L104 34" stroke="#2B2D42" stroke-width="8" stroke-linecap="round"/>
<path d="M48 98 Q96 108 158 92" fill="none" stroke="#B82833" stroke-width="6"/>''',
    9: f'''<path d="M44 120 Q44 46 100 44 Q156 46 156 120 Z" fill="#B8BECF" {O}/>
<path d="M48 60 Q10 56 14 14 Q26 44 56 46 Z" fill="#FFF1D6" {O}/>
<path d="M152 60 Q190 56 186 14 Q174 44 144 46 Z" fill="#FFF1D6" {O}/>
<rect x="40" y="104" width="120" height="22" rx="6" fill="#8D93A8" {O}/>
<path d="M100 46 L100 104" stroke="#8D93A8" stroke-width="10"/>
<circle cx="60" cy="115" r="4" fill="#2B2D42"/><circle cx="100" cy="115" r="4" fill="#2B2D42"/><circle cx="140" cy="115" r="4" fill="#2B2D42"/>''',
    10: f'''<path d="M64 118 L96 20 Q118 6 142 28 Q120 22 112 34 L136 118 Z" fill="#7C6BD6" {O}/>
<ellipse cx="100" cy="122" rx="84" ry="14" fill="#6151B8" {O}/>
<path d="M96 62 l5 10 l11 2 l-8 8 l2 11 l-10 -5 l-10 5 l2 -11 l-8 -8 l11 -2 Z" fill="#FFD166" stroke="#2B2D42" stroke-width="4" stroke-linejoin="round"/>
<circle cx="118" cy="98" r="5" fill="#FFD166"/><circle cx="84" cy="100" r="4" fill="#FFD166"/>''',
    11: f'''<path d="M10 96 Q50 40 100 56 Q150 40 190 96 Q150 124 100 122 Q50 124 10 96 Z" fill="#3D4055" {O}/>
<path d="M26 98 Q100 74 174 98" fill="none" stroke="#FFD166" stroke-width="6"/>
<circle cx="100" cy="88" r="14" fill="#FFFFFF" stroke="#2B2D42" stroke-width="4"/>
<path d="M84 106 L116 116 M116 106 L84 116" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>
<circle cx="95" cy="86" r="3" fill="#2B2D42"/><circle cx="105" cy="86" r="3" fill="#2B2D42"/>''',
    12: f'''<path d="M36 124 L30 40 L66 76 L100 24 L134 76 L170 40 L164 124 Z" fill="#FFC531" {O}/>
<rect x="36" y="104" width="128" height="22" fill="#E0A100" {O}/>
<circle cx="100" cy="84" r="10" fill="#FF5A5F" {O}/>
<circle cx="30" cy="40" r="8" fill="#FFFFFF" {O}/><circle cx="100" cy="24" r="8" fill="#FFFFFF" {O}/><circle cx="170" cy="40" r="8" fill="#FFFFFF" {O}/>
<circle cx="66" cy="115" r="5" fill="#4C7CF0"/><circle cx="134" cy="115" r="5" fill="#5BC06B"/>''',
    13: f'''<path d="M42 124 Q40 58 100 56 Q160 58 158 124 Z" fill="#FFD166" {O}/>
<path d="M100 56 Q72 62 70 124 L100 124 Z" fill="#FF5A5F"/><path d="M100 56 Q130 62 134 124 L100 124 Z" fill="#4C7CF0"/>
<path d="M42 124 Q40 58 100 56 Q160 58 158 124 Z" fill="none" {O}/>
<path d="M100 56 L100 34" stroke="#2B2D42" stroke-width="7"/>
<path d="M100 32 Q70 14 46 28 Q70 40 100 32 Q130 24 154 36 Q130 48 100 32 Z" fill="#5BC06B" {O}/>
<circle cx="100" cy="32" r="7" fill="#2B2D42"/>''',
    14: f'''<path d="M4 112 Q100 84 196 112 Q100 142 4 112 Z" fill="#F4C95D" {O}/>
<path d="M62 104 Q62 30 100 28 Q138 30 138 104 Z" fill="#F4C95D" {O}/>
<path d="M64 88 L76 80 L88 88 L100 80 L112 88 L124 80 L136 88" fill="none" stroke="#FF5A5F" stroke-width="7" stroke-linejoin="round"/>
<path d="M20 114 L34 108 L48 116 L62 108 L76 116 L90 108 L104 116 L118 108 L132 116 L146 108 L160 116 L174 108" fill="none" stroke="#5BC06B" stroke-width="5" stroke-linejoin="round"/>''',
    15: f'''<path d="M54 98 L54 124 Q100 136 146 124 L146 98 Z" fill="#3D4055" {O}/>
<path d="M10 76 L100 44 L190 76 L100 108 Z" fill="#3D4055" {O}/>
<circle cx="100" cy="76" r="7" fill="#FFD166" {O}/>
<path d="M100 76 L160 90 L160 124" fill="none" stroke="#FFD166" stroke-width="6" stroke-linecap="round"/>
<rect x="152" y="120" width="16" height="22" rx="4" fill="#FFD166" {O}/>''',
    16: f'''<path d="M34 76 Q100 -8 166 76 L144 82 Q100 26 56 82 Z" fill="#E63946" {O}/>
<path d="M62 56 L70 70 M82 40 L86 58 M100 34 L100 52 M118 40 L114 58 M138 56 L130 70" stroke="#B82833" stroke-width="5" stroke-linecap="round"/>
<path d="M44 124 Q44 62 100 60 Q156 62 156 124 Z" fill="#FFC531" {O}/>
<rect x="40" y="108" width="120" height="20" rx="8" fill="#E0A100" {O}/>
<path d="M100 62 L100 108" stroke="#E0A100" stroke-width="8"/>
<path d="M62 100 Q62 78 80 68" {SHINE}/>''',
    17: f'''<path d="M38 112 Q50 30 110 28 Q160 30 176 84 Q150 62 130 66 Q158 96 150 112 Z" fill="#E63946" {O}/>
<circle cx="178" cy="88" r="16" fill="#FFFFFF" {O}/>
<rect x="28" y="104" width="144" height="30" rx="14" fill="#FFFFFF" {O}/>''',
    18: f'''<ellipse cx="100" cy="78" rx="70" ry="22" fill="none" stroke="#2B2D42" stroke-width="22"/>
<ellipse cx="100" cy="78" rx="70" ry="22" fill="none" stroke="#FFE27A" stroke-width="12"/>
<path d="M52 70 Q70 62 92 60" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>''',
    19: f'''<path d="M62 120 Q30 60 48 10 Q84 30 82 116 Z" fill="#FFFFFF" {O}/>
<path d="M138 120 Q170 60 152 10 Q116 30 118 116 Z" fill="#FFFFFF" {O}/>
<path d="M62 102 Q48 60 54 30 Q72 48 72 100 Z" fill="#FFB3C7"/>
<path d="M138 102 Q152 60 146 30 Q128 48 128 100 Z" fill="#FFB3C7"/>
<path d="M36 124 Q100 96 164 124" fill="none" stroke="#2B2D42" stroke-width="18" stroke-linecap="round"/>
<path d="M36 124 Q100 96 164 124" fill="none" stroke="#FF8FAB" stroke-width="9" stroke-linecap="round"/>''',
    20: f'''<path d="M24 116 Q100 84 176 116" fill="none" stroke="#3A8C47" stroke-width="14" stroke-linecap="round"/>
<g stroke="#2B2D42" stroke-width="5">
<circle cx="36" cy="112" r="16" fill="#FF8FAB"/><circle cx="68" cy="100" r="18" fill="#FFD166"/>
<circle cx="100" cy="96" r="19" fill="#FFFFFF"/><circle cx="132" cy="100" r="18" fill="#7C6BD6"/>
<circle cx="164" cy="112" r="16" fill="#FF8A3D"/></g>
<g fill="#E08E0B"><circle cx="36" cy="112" r="5"/><circle cx="68" cy="100" r="6"/><circle cx="100" cy="96" r="6"/><circle cx="132" cy="100" r="6"/><circle cx="164" cy="112" r="5"/></g>''',
    21: f'''<path d="M30 130 Q26 30 100 28 Q174 30 170 130" fill="none" stroke="#2B2D42" stroke-width="24" stroke-linecap="round"/>
<path d="M30 130 Q26 30 100 28 Q174 30 170 130" fill="none" stroke="#4C7CF0" stroke-width="12" stroke-linecap="round"/>
<rect x="8" y="104" width="44" height="44" rx="16" fill="#3D4055" {O}/>
<rect x="148" y="104" width="44" height="44" rx="16" fill="#3D4055" {O}/>
<circle cx="30" cy="126" r="9" fill="#FF5A5F"/><circle cx="170" cy="126" r="9" fill="#FF5A5F"/>''',
    22: f'''<path d="M60 112 L108 6 Q118 40 150 60 Q128 66 142 112 Z" fill="#3D4055" {O}/>
<path d="M4 120 Q100 96 196 120 Q100 140 4 120 Z" fill="#3D4055" {O}/>
<path d="M66 100 Q104 90 142 100 L142 112 Q104 104 62 112 Z" fill="#7C6BD6" {O}/>
<rect x="94" y="92" width="20" height="18" fill="none" stroke="#FFD166" stroke-width="5"/>''',
    23: f'''<path d="M60 124 L70 40 Q100 30 130 40 L140 124 Q100 134 60 124 Z" fill="#D64045" {O}/>
<ellipse cx="100" cy="40" rx="30" ry="8" fill="#B82833" {O}/>
<path d="M100 38 Q132 44 138 84" fill="none" stroke="#2B2D42" stroke-width="5"/>
<path d="M132 80 L144 80 L148 104 L128 104 Z" fill="#FFD166" {O}/>
<path d="M76 70 Q76 52 86 46" {SHINE}/>''',
    24: f'''<path d="M36 124 Q100 100 164 124" fill="none" stroke="#2B2D42" stroke-width="20" stroke-linecap="round"/>
<path d="M36 124 Q100 100 164 124" fill="none" stroke="#7BD389" stroke-width="10" stroke-linecap="round"/>
<path d="M74 112 Q60 70 44 40 M126 112 Q140 70 156 40" fill="none" stroke="#2B2D42" stroke-width="7" stroke-linecap="round"/>
<circle cx="42" cy="34" r="17" fill="#7BD389" {O}/><circle cx="158" cy="34" r="17" fill="#7BD389" {O}/>
<circle cx="37" cy="29" r="5" fill="#FFFFFF"/><circle cx="153" cy="29" r="5" fill="#FFFFFF"/>''',
}

# Headphones sit lower and wider than a hat: the cups cover the ears.
GEOMETRY = {21: {"width": 0.5, "height": 0.375, "y": 0.0}}
DEFAULT_GEOMETRY = {"width": 0.42, "height": 0.315, "y": 0.09}


def svg(hat):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 150" width="200" '
            'height="150">\n' + HATS[hat] + '\n</svg>\n')

"""The held items of the store's third tab, viewBox 200 x 200."""

O = 'stroke="#2B2D42" stroke-width="7" stroke-linejoin="round"'
STICK = 'stroke="#2B2D42" stroke-width="16" stroke-linecap="round"'
SHINE = 'fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="7" stroke-linecap="round"'

ITEMS = {
    1: f'''<path d="M100 130 Q92 160 108 196" fill="none" stroke="#2B2D42" stroke-width="5"/>
<ellipse cx="100" cy="72" rx="52" ry="62" fill="#FF5A5F" {O}/>
<path d="M92 132 L108 132 L100 142 Z" fill="#D64045" {O}/>
<path d="M70 50 Q76 30 96 24" {SHINE}/>''',
    2: f'''<path d="M100 110 L100 194" {STICK}/><path d="M100 110 L100 194" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>
<circle cx="100" cy="70" r="56" fill="#FF8FAB" {O}/>
<path d="M100 70 m-40 0 a40 40 0 0 1 40 -40 a30 30 0 0 1 30 30 a22 22 0 0 1 -22 22 a14 14 0 0 1 -14 -14 a8 8 0 0 1 8 -8" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>''',
    3: f'''<path d="M100 100 L100 170 Q100 190 82 190 Q66 190 66 174" fill="none" {STICK}/>
<path d="M100 100 L100 170 Q100 190 82 190 Q66 190 66 174" fill="none" stroke="#8D5A2B" stroke-width="6" stroke-linecap="round"/>
<path d="M14 104 Q20 24 100 20 Q180 24 186 104 Q166 88 143 104 Q122 88 100 104 Q78 88 57 104 Q34 88 14 104 Z" fill="#4C7CF0" {O}/>
<path d="M100 20 Q70 50 57 104 M100 20 Q130 50 143 104" fill="none" stroke="#3A63C8" stroke-width="6"/>''',
    4: f'''<path d="M40 176 L120 86" {STICK}/><path d="M40 176 L120 86" stroke="#3D4055" stroke-width="7" stroke-linecap="round"/>
<path d="M46 170 L62 152" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>
<path d="M140 22 l13 28 l30 4 l-22 21 l6 30 l-27 -15 l-27 15 l6 -30 l-22 -21 l30 -4 Z" fill="#FFD166" {O}/>
<circle cx="180" cy="104" r="6" fill="#FFD166"/><circle cx="96" cy="40" r="5" fill="#FFD166"/>''',
    5: f'''<path d="M62 96 L100 192 L138 96 Z" fill="#F4C95D" {O}/>
<path d="M76 112 L124 146 M124 112 L82 140 M92 164 L110 150" stroke="#D99E2B" stroke-width="5"/>
<circle cx="80" cy="80" r="30" fill="#FF8FAB" {O}/><circle cx="120" cy="80" r="30" fill="#FFFFFF" {O}/>
<circle cx="100" cy="54" r="30" fill="#7B4B2A" {O}/><circle cx="100" cy="22" r="10" fill="#E63946" {O}/>''',
    6: f'''<path d="M100 132 L100 192" {STICK}/><path d="M100 150 L100 192" stroke="#E63946" stroke-width="7" stroke-linecap="round"/>
<ellipse cx="100" cy="72" rx="52" ry="64" fill="#FFFFFF" stroke="#2B2D42" stroke-width="14"/>
<ellipse cx="100" cy="72" rx="52" ry="64" fill="none" stroke="#5BC06B" stroke-width="6"/>
<path d="M70 30 L70 114 M86 14 L86 130 M100 10 L100 134 M114 14 L114 130 M130 30 L130 114 M52 52 L148 52 M50 72 L150 72 M52 92 L148 92 M62 112 L138 112" stroke="#C9CEDF" stroke-width="3"/>
<circle cx="160" cy="156" r="16" fill="#D7F75B" {O}/>''',
    7: f'''<path d="M100 10 L118 40 L116 136 L84 136 L82 40 Z" fill="#E3E7F0" {O}/>
<path d="M100 24 L100 128" stroke="#B8BECF" stroke-width="5"/>
<rect x="56" y="134" width="88" height="18" rx="8" fill="#FFC531" {O}/>
<rect x="92" y="152" width="16" height="34" fill="#8D5A2B" {O}/><circle cx="100" cy="190" r="9" fill="#FFC531" {O}/>''',
    8: f'''<path d="M112 92 L170 22" stroke="#2B2D42" stroke-width="20" stroke-linecap="round"/>
<path d="M112 92 L170 22" stroke="#8D5A2B" stroke-width="9" stroke-linecap="round"/>
<rect x="160" y="8" width="30" height="26" rx="6" fill="#3D4055" {O}/>
<path d="M60 90 Q40 60 66 50 Q96 42 108 70 Q136 78 128 110 Q140 146 110 172 Q70 200 38 170 Q14 140 40 118 Q50 104 60 90 Z" fill="#FF8A3D" {O}/>
<circle cx="82" cy="128" r="16" fill="#2B2D42"/><path d="M58 150 L104 106" stroke="#FFF1D6" stroke-width="4"/>''',
    9: f'''<path d="M100 16 L170 84 L100 170 L30 84 Z" fill="#FFD166" {O}/>
<path d="M100 16 L100 170 M30 84 L170 84" stroke="#2B2D42" stroke-width="5"/>
<path d="M100 16 L170 84 L100 84 Z M100 84 L100 170 L30 84 Z" fill="#FF5A5F"/>
<path d="M100 16 L170 84 L100 170 L30 84 Z" fill="none" {O}/>
<path d="M100 170 Q86 184 100 192 Q114 198 104 200" fill="none" stroke="#2B2D42" stroke-width="4"/>''',
    10: f'''<path d="M84 100 L94 194 L106 194 L116 100 Z" fill="#8D5A2B" {O}/>
<rect x="74" y="92" width="52" height="20" rx="6" fill="#B8BECF" {O}/>
<path d="M100 92 Q56 64 82 30 Q86 50 98 48 Q92 22 110 6 Q112 34 130 44 Q146 70 100 92 Z" fill="#FF8A3D" {O}/>
<path d="M100 88 Q82 74 94 56 Q102 66 108 60 Q118 76 100 88 Z" fill="#FFD166"/>''',
    11: f'''<path d="M56 24 L144 24 L140 80 Q134 118 100 122 Q66 118 60 80 Z" fill="#FFC531" {O}/>
<path d="M58 40 Q22 40 28 70 Q34 92 62 90 M142 40 Q178 40 172 70 Q166 92 138 90" fill="none" stroke="#2B2D42" stroke-width="9"/>
<rect x="90" y="122" width="20" height="34" fill="#E0A100" {O}/>
<rect x="58" y="156" width="84" height="32" rx="6" fill="#8D5A2B" {O}/>
<path d="M76 40 Q76 80 92 100" {SHINE}/>''',
    12: f'''<path d="M24 130 Q24 96 64 100 Q100 104 120 92 Q160 76 176 110 Q186 150 140 172 Q90 190 50 172 Q24 160 24 130 Z" fill="#FFD166" {O}/>
<circle cx="126" cy="66" r="40" fill="#FFD166" {O}/>
<path d="M158 66 Q186 62 194 74 Q180 86 158 80 Z" fill="#FF8A3D" {O}/>
<circle cx="136" cy="56" r="7" fill="#2B2D42"/><path d="M60 128 Q90 150 120 122" fill="none" stroke="#E0A100" stroke-width="7" stroke-linecap="round"/>''',
}


def svg(item):
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" '
            'height="200">\n' + ITEMS[item] + '\n</svg>\n')

"""Our own drawings of the animals the clip-art package lacks (panda, koala, platypus,
clownfish, hedgehog, chick, hamster, duckling), in the round, friendly style of the UI art. Each is SVG text
for a 400 x 400 box."""
import math

import svgkit as K

O = K.OUTLINE
LINE = f'stroke="{O}" stroke-width="6" stroke-linejoin="round"'


def eye(x, y, r=13):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{O}"/><circle cx="{x - r / 3:.1f}" cy="{y - r / 3:.1f}" '
            f'r="{r / 2.6:.1f}" fill="#FFFFFF"/>')


def eyes(x1, x2, y, r=13):
    return eye(x1, y, r) + eye(x2, y, r)


def cheeks(x1, x2, y):
    return "".join(f'<ellipse cx="{x}" cy="{y}" rx="16" ry="9" fill="#FF8FA8" opacity="0.7"/>' for x in (x1, x2))


def panda():
    return (f'<ellipse cx="200" cy="300" rx="120" ry="90" fill="#FFFFFF" {LINE}/>'
            f'<ellipse cx="110" cy="330" rx="40" ry="50" fill="#2B2B2B" {LINE}/><ellipse cx="290" cy="330" rx="40" ry="50" fill="#2B2B2B" {LINE}/>'
            f'<ellipse cx="150" cy="375" rx="42" ry="24" fill="#2B2B2B" {LINE}/><ellipse cx="250" cy="375" rx="42" ry="24" fill="#2B2B2B" {LINE}/>'
            f'<path d="M300 310 L340 250 L352 258 L318 318 Z" fill="#7CB342" {LINE}/>'
            f'<path d="M336 246 q30 -20 44 -8 q-20 4 -38 18 Z M336 250 q10 -34 28 -36 q-12 14 -20 40 Z" fill="#9CCC65" stroke="{O}" stroke-width="3"/>'
            f'<circle cx="118" cy="78" r="38" fill="#2B2B2B" {LINE}/><circle cx="282" cy="78" r="38" fill="#2B2B2B" {LINE}/>'
            f'<ellipse cx="200" cy="160" rx="118" ry="104" fill="#FFFFFF" {LINE}/>'
            f'<ellipse cx="150" cy="150" rx="34" ry="42" fill="#2B2B2B" transform="rotate(-28 150 150)"/>'
            f'<ellipse cx="250" cy="150" rx="34" ry="42" fill="#2B2B2B" transform="rotate(28 250 150)"/>'
            + "".join(f'<circle cx="{x}" cy="146" r="12" fill="#FFFFFF"/><circle cx="{x}" cy="148" r="7" fill="{O}"/>' for x in (154, 246))
            + f'<ellipse cx="200" cy="196" rx="20" ry="13" fill="{O}"/>'
            f'<path d="M184 218 Q200 232 216 218" fill="none" stroke="{O}" stroke-width="5" stroke-linecap="round"/>'
            + cheeks(120, 280, 206))


def koala():
    return (f'<path d="M70 380 Q80 240 200 230 Q320 240 330 380 Z" fill="#9EA7B0" {LINE}/>'
            f'<ellipse cx="200" cy="330" rx="60" ry="46" fill="#E6E9EC"/>'
            f'<path d="M40 400 L360 400 L360 376 Q200 350 40 376 Z" fill="#8A5A2B" {LINE}/>'
            f'<ellipse cx="110" cy="370" rx="34" ry="20" fill="#9EA7B0" {LINE}/><ellipse cx="290" cy="370" rx="34" ry="20" fill="#9EA7B0" {LINE}/>'
            f'<circle cx="88" cy="110" r="66" fill="#9EA7B0" {LINE}/><circle cx="312" cy="110" r="66" fill="#9EA7B0" {LINE}/>'
            f'<circle cx="92" cy="114" r="40" fill="#F2F2F2"/><circle cx="308" cy="114" r="40" fill="#F2F2F2"/>'
            f'<ellipse cx="200" cy="160" rx="116" ry="100" fill="#B3BCC5" {LINE}/>'
            + eyes(150, 250, 140, 12)
            + f'<ellipse cx="200" cy="184" rx="30" ry="40" fill="#3B3B46" stroke="{O}" stroke-width="4"/>'
            f'<ellipse cx="190" cy="166" rx="8" ry="12" fill="#FFFFFF" opacity="0.5"/>'
            f'<path d="M186 232 Q200 242 214 232" fill="none" stroke="{O}" stroke-width="5" stroke-linecap="round"/>'
            + cheeks(128, 272, 196))


def platypus():
    return (f'<path d="M300 250 Q390 240 392 280 Q380 318 300 300 Z" fill="#6D4C2F" {LINE}/>'
            f'<ellipse cx="210" cy="270" rx="120" ry="64" fill="#A0673A" {LINE}/>'
            f'<ellipse cx="200" cy="296" rx="84" ry="28" fill="#C98D5A"/>'
            f'<path d="M130 322 l-26 30 l18 -2 l6 12 l10 -14 l12 6 Z M270 324 l20 30 l-16 0 l-4 12 l-12 -14 l-10 6 Z" fill="#4A3A2F" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="110" cy="236" r="56" fill="#A0673A" {LINE}/>'
            f'<path d="M66 226 Q8 214 8 248 Q12 280 70 266 Z" fill="#3E3A39" {LINE}/>'
            f'<circle cx="30" cy="240" r="3.5" fill="#9E9E9E"/><circle cx="42" cy="238" r="3.5" fill="#9E9E9E"/>'
            + eyes(108, 138, 220, 9)
            + '<ellipse cx="130" cy="246" rx="12" ry="7" fill="#FF8FA8" opacity="0.7"/>')


def clownfish():
    stripes = "".join(f'<path d="M{x} {y1} Q{x + 16} 200 {x} {y2}" fill="none" stroke="#FFFFFF" stroke-width="26"/>'
                      f'<path d="M{x - 14} {y1 + 4} Q{x + 2} 200 {x - 14} {y2 - 4}" fill="none" stroke="{O}" stroke-width="3"/>'
                      f'<path d="M{x + 14} {y1 + 4} Q{x + 30} 200 {x + 14} {y2 - 4}" fill="none" stroke="{O}" stroke-width="3"/>'
                      for x, y1, y2 in [(130, 116, 284), (222, 104, 296)])
    return (f'<path d="M300 200 L382 130 Q396 200 382 270 Z" fill="#FF8A1E" {LINE}/>'
            f'<path d="M150 110 Q210 50 270 112 Z" fill="#FF8A1E" {LINE}/>'
            f'<path d="M180 290 Q210 340 250 292 Z" fill="#FF8A1E" {LINE}/>'
            f'<clipPath id="body"><ellipse cx="200" cy="200" rx="130" ry="92"/></clipPath>'
            f'<ellipse cx="200" cy="200" rx="130" ry="92" fill="#FF8A1E"/>'
            f'<g clip-path="url(#body)">{stripes}<path d="M300 100 Q340 200 300 300" fill="none" stroke="#FFFFFF" stroke-width="22"/></g>'
            f'<ellipse cx="200" cy="200" rx="130" ry="92" fill="none" {LINE}/>'
            + eye(110, 180, 16)
            + f'<path d="M78 226 Q90 236 104 228" fill="none" stroke="{O}" stroke-width="5" stroke-linecap="round"/>'
            f'<ellipse cx="140" cy="226" rx="12" ry="7" fill="#FF5A7A" opacity="0.6"/>')


def hedgehog():
    spikes = ""
    for i in range(15):
        a = math.radians(200 + i * 10)
        x1, y1 = 220 + 130 * math.cos(a), 250 + 110 * math.sin(a)
        x2, y2 = 220 + 185 * math.cos(a), 250 + 160 * math.sin(a)
        spikes += (f'<path d="M{x1 - 18 * math.sin(a):.1f} {y1 + 18 * math.cos(a):.1f} L{x2:.1f} {y2:.1f} '
                   f'L{x1 + 18 * math.sin(a):.1f} {y1 - 18 * math.cos(a):.1f} Z"/>')
    return (f'<g fill="#7A5230" stroke="{O}" stroke-width="4" stroke-linejoin="round">{spikes}</g>'
            f'<path d="M80 300 Q90 130 230 120 Q360 126 370 300 Z" fill="#8D6139" {LINE}/>'
            f'<path d="M40 300 Q40 220 120 200 Q190 196 200 300 Z" fill="#F3D6AE" {LINE}/>'
            f'<ellipse cx="36" cy="272" rx="14" ry="11" fill="{O}"/>'
            + eye(104, 246, 11)
            + f'<circle cx="150" cy="212" r="18" fill="#F3D6AE" {LINE}/><circle cx="150" cy="212" r="8" fill="#E8A0A8"/>'
            f'<ellipse cx="120" cy="276" rx="14" ry="8" fill="#FF8FA8" opacity="0.7"/>'
            f'<path d="M110 300 l0 22 M180 300 l0 22 M280 300 l0 22 M340 300 l0 20" stroke="{O}" stroke-width="16" stroke-linecap="round"/>')


def chick():
    return (f'<path d="M150 330 l-10 44 M150 374 l-20 10 M150 374 l4 14 M150 374 l20 8 '
            f'M250 330 l10 44 M260 374 l-20 8 M260 374 l-4 14 M260 374 l20 10" stroke="#F57C00" stroke-width="9" stroke-linecap="round"/>'
            f'<ellipse cx="200" cy="250" rx="130" ry="110" fill="#FFE14D" {LINE}/>'
            f'<path d="M80 240 Q40 250 60 290 Q90 300 104 270 Z" fill="#FFD21F" {LINE}/>'
            f'<path d="M320 240 Q360 250 340 290 Q310 300 296 270 Z" fill="#FFD21F" {LINE}/>'
            f'<circle cx="200" cy="140" r="84" fill="#FFE14D" {LINE}/>'
            f'<path d="M190 58 Q196 30 214 36 Q204 44 206 60 Q222 44 232 58 Q214 62 208 70 Z" fill="#FFE14D" stroke="{O}" stroke-width="4"/>'
            + eyes(168, 232, 134, 12)
            + f'<path d="M184 160 L216 160 L200 182 Z" fill="#FF9800" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>'
            + cheeks(150, 250, 170)
            + '<path d="M60 400 L70 360 L85 400 L100 364 L115 400 L130 362 L145 400 Z M255 400 L270 362 L285 400 L300 366 L315 400 '
              'L330 360 L345 400 Z" fill="#66BB6A"/>')


def hamster():
    return (f'<ellipse cx="200" cy="250" rx="150" ry="120" fill="#F0A94E" {LINE}/>'
            f'<ellipse cx="200" cy="290" rx="96" ry="76" fill="#FFF1DC"/>'
            f'<circle cx="100" cy="112" r="36" fill="#F0A94E" {LINE}/><circle cx="300" cy="112" r="36" fill="#F0A94E" {LINE}/>'
            f'<circle cx="100" cy="112" r="20" fill="#F7B6C8"/><circle cx="300" cy="112" r="20" fill="#F7B6C8"/>'
            f'<ellipse cx="200" cy="180" rx="118" ry="90" fill="#F0A94E" {LINE}/>'
            f'<ellipse cx="124" cy="214" rx="46" ry="36" fill="#FFF1DC"/><ellipse cx="276" cy="214" rx="46" ry="36" fill="#FFF1DC"/>'
            f'<ellipse cx="200" cy="226" rx="40" ry="30" fill="#FFF1DC"/>'
            + eyes(154, 246, 170, 14)
            + f'<ellipse cx="200" cy="206" rx="12" ry="8" fill="#E86A8A" stroke="{O}" stroke-width="3"/>'
            f'<path d="M184 224 Q192 232 200 224 Q208 232 216 224" fill="none" stroke="{O}" stroke-width="4" stroke-linecap="round"/>'
            + cheeks(120, 280, 218)
            + f'<ellipse cx="200" cy="276" rx="30" ry="38" fill="#C98A3A" {LINE}/>'
            f'<path d="M186 262 Q200 252 214 262" fill="none" stroke="#A86A26" stroke-width="4"/>'
            f'<ellipse cx="168" cy="276" rx="20" ry="14" fill="#FFD9B0" {LINE}/><ellipse cx="232" cy="276" rx="20" ry="14" fill="#FFD9B0" {LINE}/>'
            f'<ellipse cx="140" cy="362" rx="32" ry="16" fill="#FFD9B0" {LINE}/><ellipse cx="260" cy="362" rx="32" ry="16" fill="#FFD9B0" {LINE}/>')


def duckling():
    return (f'<ellipse cx="200" cy="352" rx="180" ry="34" fill="#7FD0F5" {LINE}/>'
            f'<path d="M60 352 q20 -10 40 0 t40 0 M250 356 q20 -10 40 0 t40 0" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M60 270 Q60 190 170 196 L300 210 Q350 200 372 170 Q380 250 330 300 Q280 350 180 346 Q70 340 60 270 Z" '
            f'fill="#FFE14D" {LINE}/>'
            f'<path d="M180 250 Q240 230 290 262 Q250 300 196 290 Q170 280 180 250 Z" fill="#FFD21F" {LINE}/>'
            f'<circle cx="128" cy="134" r="80" fill="#FFE14D" {LINE}/>'
            f'<path d="M120 56 Q126 30 144 36 Q134 44 136 58 Z" fill="#FFE14D" stroke="{O}" stroke-width="4"/>'
            + eye(104, 120, 13) + eye(160, 120, 13)
            + f'<path d="M104 156 Q132 140 162 156 Q170 172 132 178 Q96 176 104 156 Z" fill="#FF9800" {LINE}/>'
            f'<path d="M110 162 Q132 168 156 160" fill="none" stroke="{O}" stroke-width="3"/>'
            + cheeks(82, 184, 150))


DRAWINGS = {"duckling": duckling, "hamster": hamster, "panda": panda, "koala": koala, "platypus": platypus, "clownfish": clownfish,
            "hedgehog": hedgehog, "chick": chick}


def svg(name):
    return K.svg_document(400, 400, DRAWINGS[name]())

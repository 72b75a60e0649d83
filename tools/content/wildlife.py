"""Our own drawings of the wild animals whose clip art was only a silhouette (giraffe, cheetah,
baboon, beaver, orangutan, Bactrian camel, red fox, red deer, echidna), in the sticker style of the
other pictures: thick outlines, a light belly and a shaded underside, eyes with a highlight.
Each is SVG text for a 400 x 400 box, built from outlined tubes (legs, necks, tails) and shapes."""
import math

import svgkit as K
from drawings import LINE, O, cheeks, eye

_ids = iter(range(1, 1000000))


def tube(d, width, colour):
    """A limb along path d: the outline colour under a narrower coloured stroke."""
    return (f'<path d="{d}" fill="none" stroke="{O}" stroke-width="{width + 12}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def shaded(shape, colour, marks=""):
    """A shape (an SVG element without fill, e.g. '<ellipse .../>') filled with colour, with
    marks (spots, a belly) and a shadow over its lower part kept inside it, then outlined."""
    n = next(_ids)
    filled = shape.replace("/>", f' fill="{colour}"/>', 1)
    inside = shape.replace("/>", ' fill="#FFFFFF"/>', 1)
    return (f'<defs><clipPath id="in{n}">{inside}</clipPath>'
            f'<linearGradient id="sh{n}" x1="0" y1="0" x2="0" y2="1"><stop offset="0.45" stop-color="#000000" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#000000" stop-opacity="0.28"/></linearGradient></defs>'
            f'{filled}<g clip-path="url(#in{n})">{marks}<rect width="400" height="400" fill="url(#sh{n})"/>'
            f'<ellipse cx="150" cy="60" rx="220" ry="80" fill="#FFFFFF" opacity="0.12"/></g>'
            + shape.replace("/>", f' fill="none" {LINE}/>', 1))


def giraffe():
    patches = "".join(f'<path d="M{x} {y} l16 -6 l14 8 l-2 16 l-16 6 l-14 -8 Z" fill="#B5652A"/>'
                      for x, y in [(96, 210), (136, 200), (176, 206), (216, 214), (110, 246), (152, 240), (194, 248),
                                   (232, 250), (130, 280), (176, 282), (250, 180), (262, 140), (272, 104)])
    legs = "".join(tube(d, 22, "#F2B544") for d in ["M110 260 L104 380", "M150 266 L150 384", "M220 262 L230 382", "M250 250 L262 376"])
    hooves = "".join(f'<rect x="{x - 14}" y="374" width="28" height="16" rx="5" fill="#5D4037" {LINE}/>' for x in (104, 150, 230, 262))
    return (tube("M66 220 Q40 250 48 300", 8, "#F2B544") + '<path d="M40 292 l8 26 l10 -24 Z" fill="#5D4037"/>'
            + legs + hooves
            + shaded('<path d="M246 230 L262 96 Q272 80 290 92 L300 110 L286 236 Z"/>', "#F2B544", patches)
            + '<path d="M262 100 Q250 160 244 226" fill="none" stroke="#8D5524" stroke-width="10" stroke-dasharray="10 6"/>'
            + shaded('<ellipse cx="176" cy="240" rx="116" ry="58"/>', "#F2B544",
                     patches + '<ellipse cx="176" cy="292" rx="90" ry="22" fill="#FFE3A8"/>')
            + tube("M286 40 L282 18", 8, "#F2B544") + tube("M308 42 L310 20", 8, "#F2B544")
            + '<circle cx="282" cy="16" r="9" fill="#5D4037"/><circle cx="310" cy="18" r="9" fill="#5D4037"/>'
            + f'<ellipse cx="262" cy="54" rx="20" ry="10" fill="#F2B544" transform="rotate(-25 262 54)" {LINE}/>'
            + shaded('<path d="M270 44 Q300 26 330 44 Q366 62 366 84 Q364 104 338 104 Q300 104 282 86 Q264 70 270 44 Z"/>', "#F2B544",
                     '<path d="M334 60 Q370 64 366 90 Q360 106 330 102 Z" fill="#FFE3A8"/>')
            + '<circle cx="352" cy="78" r="4" fill="#3B2A1A"/>' + eye(306, 58, 11)
            + '<path d="M332 94 Q344 98 354 92" fill="none" stroke="#3B2A1A" stroke-width="4" stroke-linecap="round"/>'
            + '<ellipse cx="318" cy="82" rx="10" ry="6" fill="#FF8FA8" opacity="0.6"/>')


def cheetah():
    spots = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#3B2A1A"/>' for x, y in
                    [(80, 196), (110, 186), (140, 182), (170, 184), (200, 186), (230, 192), (96, 218), (126, 212),
                     (156, 210), (186, 212), (216, 216), (110, 240), (140, 236), (170, 238), (200, 240), (250, 204)])
    legs = "".join(tube(d, 20, "#F0BE5A") for d in ["M86 230 Q70 290 78 350", "M120 236 Q128 300 112 352",
                                                    "M220 236 Q236 296 228 352", "M250 226 Q270 290 280 348"])
    paws = "".join(f'<ellipse cx="{x}" cy="356" rx="18" ry="10" fill="#F0BE5A" {LINE}/>' for x in (80, 114, 230, 284))
    rings = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#3B2A1A"/>' for x, y in [(40, 250), (30, 280), (30, 310)])
    return (tube("M66 206 Q30 230 30 300 Q34 330 56 330", 14, "#F0BE5A") + rings + legs + paws
            + shaded('<path d="M60 210 Q70 170 150 172 Q230 170 276 190 Q290 226 254 244 Q160 260 80 246 Q56 236 60 210 Z"/>',
                     "#F0BE5A", spots + '<ellipse cx="170" cy="250" rx="90" ry="14" fill="#FFF1CC"/>')
            + f'<circle cx="282" cy="138" r="16" fill="#F0BE5A" {LINE}/><circle cx="350" cy="138" r="16" fill="#F0BE5A" {LINE}/>'
            + '<circle cx="282" cy="138" r="7" fill="#3B2A1A"/><circle cx="350" cy="138" r="7" fill="#3B2A1A"/>'
            + shaded('<ellipse cx="316" cy="178" rx="54" ry="48"/>', "#F0BE5A",
                     '<ellipse cx="316" cy="206" rx="30" ry="20" fill="#FFF1CC"/>'
                     + "".join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="#3B2A1A"/>' for x, y in [(290, 150), (316, 140), (342, 150)]))
            + eye(296, 172, 11) + eye(336, 172, 11)
            + '<path d="M292 182 Q286 200 296 214 M340 182 Q346 200 336 214" fill="none" stroke="#3B2A1A" stroke-width="5" stroke-linecap="round"/>'
            + '<path d="M306 196 L326 196 L316 208 Z" fill="#3B2A1A"/>'
            + '<path d="M304 214 Q316 222 328 214" fill="none" stroke="#3B2A1A" stroke-width="4" stroke-linecap="round"/>')


def baboon():
    return (tube("M90 300 Q40 280 44 220 Q50 190 70 190", 14, "#9C7A52")
            + tube("M110 250 L96 360", 26, "#9C7A52") + tube("M270 250 L290 360", 26, "#9C7A52")
            + f'<ellipse cx="92" cy="366" rx="26" ry="12" fill="#6D5038" {LINE}/><ellipse cx="294" cy="366" rx="26" ry="12" fill="#6D5038" {LINE}/>'
            + shaded('<path d="M90 300 Q70 200 150 176 Q230 160 290 200 Q320 260 290 320 Q200 350 90 300 Z"/>', "#9C7A52",
                     '<ellipse cx="190" cy="290" rx="80" ry="30" fill="#C8A878"/>')
            + tube("M140 290 Q150 340 130 362", 22, "#9C7A52") + tube("M250 290 Q246 340 262 362", 22, "#9C7A52")
            + shaded('<path d="M196 70 Q150 70 146 120 Q144 170 200 176 Q256 170 254 120 Q250 70 196 70 Z"/>', "#A8865C",
                     '<path d="M150 60 Q120 100 150 140 M250 60 Q280 100 250 140" fill="none" stroke="#C8A878" stroke-width="18"/>')
            + shaded('<path d="M176 124 Q178 112 200 112 Q222 112 224 124 L232 172 Q218 196 200 196 Q182 196 168 172 Z"/>', "#E0A8A0",
                     '<path d="M200 124 V176" stroke="#C07A70" stroke-width="4"/>')
            + f'<ellipse cx="200" cy="100" rx="40" ry="16" fill="#C8A878"/>' + eye(182, 100, 10) + eye(218, 100, 10)
            + '<path d="M168 86 Q180 78 192 86 M208 86 Q220 78 232 86" fill="none" stroke="#5D4037" stroke-width="5" stroke-linecap="round"/>'
            + '<ellipse cx="190" cy="182" rx="5" ry="4" fill="#3B2A1A"/><ellipse cx="210" cy="182" rx="5" ry="4" fill="#3B2A1A"/>'
            + '<path d="M186 192 Q200 200 214 192" fill="none" stroke="#3B2A1A" stroke-width="4" stroke-linecap="round"/>'
            + f'<circle cx="148" cy="116" r="12" fill="#E0A8A0" {LINE}/><circle cx="252" cy="116" r="12" fill="#E0A8A0" {LINE}/>')


def beaver():
    scales = "".join(f'<path d="M{x} 300 V388 M290 {y} H380" stroke="#3E2A1E" stroke-width="3"/>' for x, y in
                     [(305, 318), (325, 336), (345, 354), (365, 372)])
    return (shaded('<path d="M250 320 Q300 290 372 300 Q396 340 372 384 Q300 396 250 360 Z"/>', "#5D4A3A", scales)
            + tube("M140 330 Q120 360 130 380", 26, "#8D5A34") + tube("M230 330 Q250 360 240 380", 26, "#8D5A34")
            + f'<ellipse cx="126" cy="384" rx="30" ry="12" fill="#5D4037" {LINE}/><ellipse cx="246" cy="384" rx="30" ry="12" fill="#5D4037" {LINE}/>'
            + shaded('<path d="M100 250 Q96 150 190 140 Q280 150 280 250 Q280 340 190 350 Q100 340 100 250 Z"/>', "#8D5A34",
                     '<ellipse cx="190" cy="280" rx="56" ry="60" fill="#B8865A"/>')
            + f'<rect x="110" y="246" width="170" height="18" rx="9" fill="#A1887F" {LINE}/>'
            + '<path d="M128 246 l-10 -14 M250 246 l8 -16 l12 4" fill="none" stroke="#3B2A1A" stroke-width="5" stroke-linecap="round"/>'
            + '<circle cx="264" cy="228" r="9" fill="#7CB342" stroke="#3B2A1A" stroke-width="3"/>'
            + tube("M150 240 Q160 260 150 256", 20, "#8D5A34") + tube("M230 240 Q222 260 232 256", 20, "#8D5A34")
            + f'<circle cx="132" cy="66" r="18" fill="#8D5A34" {LINE}/><circle cx="248" cy="66" r="18" fill="#8D5A34" {LINE}/>'
            + shaded('<ellipse cx="190" cy="110" rx="82" ry="66"/>', "#8D5A34", '<ellipse cx="190" cy="140" rx="46" ry="30" fill="#B8865A"/>')
            + eye(160, 96, 12) + eye(220, 96, 12)
            + '<ellipse cx="190" cy="124" rx="14" ry="9" fill="#3B2A1A"/>'
            + f'<rect x="176" y="142" width="28" height="26" rx="4" fill="#FF9A3C" {LINE}/><path d="M190 142 V168" stroke="#3B2A1A" stroke-width="3"/>'
            + '<path d="M150 132 l-26 -6 M150 140 l-26 4 M230 132 l26 -6 M230 140 l26 4" stroke="#3B2A1A" stroke-width="3"/>'
            + cheeks(142, 238, 128))


def orangutan():
    hair = "".join(f'<path d="M{x} {y} q-6 14 2 26" fill="none" stroke="#A8481A" stroke-width="4" stroke-linecap="round"/>'
                   for x, y in [(110, 200), (140, 220), (250, 214), (280, 200), (170, 260), (220, 262), (120, 260), (270, 258)])
    return (tube("M110 190 Q50 250 60 370", 30, "#D2691E") + tube("M290 190 Q350 250 340 370", 30, "#D2691E")
            + f'<ellipse cx="62" cy="374" rx="24" ry="14" fill="#8A4A2A" {LINE}/><ellipse cx="338" cy="374" rx="24" ry="14" fill="#8A4A2A" {LINE}/>'
            + tube("M150 330 Q140 370 118 380", 30, "#D2691E") + tube("M250 330 Q260 370 282 380", 30, "#D2691E")
            + f'<ellipse cx="112" cy="384" rx="26" ry="12" fill="#8A4A2A" {LINE}/><ellipse cx="288" cy="384" rx="26" ry="12" fill="#8A4A2A" {LINE}/>'
            + shaded('<path d="M110 200 Q120 150 200 150 Q280 150 290 200 Q310 300 250 350 Q200 370 150 350 Q90 300 110 200 Z"/>', "#D2691E",
                     hair + '<ellipse cx="200" cy="280" rx="50" ry="54" fill="#E8955A"/>')
            + shaded('<path d="M200 40 Q130 44 126 110 Q124 170 200 176 Q276 170 274 110 Q270 44 200 40 Z"/>', "#D2691E",
                     '<path d="M160 44 q10 -20 20 0 M200 40 q10 -22 20 0" fill="none" stroke="#A8481A" stroke-width="6"/>')
            + f'<ellipse cx="200" cy="118" rx="56" ry="52" fill="#F2C29A" {LINE}/>'
            + eye(180, 100, 11) + eye(220, 100, 11)
            + '<ellipse cx="200" cy="124" rx="10" ry="6" fill="#8A5A3A"/>'
            + f'<path d="M170 140 Q200 164 230 140 Q226 156 200 160 Q174 156 170 140 Z" fill="#E8A88A" stroke="#3B2A1A" stroke-width="4" stroke-linejoin="round"/>'
            + cheeks(160, 240, 126))


def bactrian_camel():
    fur = "".join(f'<path d="M{x} {y} q4 10 -2 18" fill="none" stroke="#A87C44" stroke-width="4" stroke-linecap="round"/>'
                  for x, y in [(120, 170), (160, 150), (200, 168), (240, 150), (150, 200), (210, 204), (260, 196)])
    legs = "".join(tube(d, 24, "#C9A06A") for d in ["M96 240 L90 370", "M140 246 L142 372", "M238 246 L244 372", "M270 236 L288 368"])
    feet = "".join(f'<ellipse cx="{x}" cy="374" rx="22" ry="10" fill="#8D6E4A" {LINE}/>' for x in (88, 142, 246, 290))
    return (tube("M64 200 Q44 240 54 280", 8, "#C9A06A") + legs + feet
            + shaded('<path d="M60 220 Q60 170 100 160 Q120 100 160 104 Q190 108 196 150 Q216 96 254 104 Q290 112 296 176 '
                     'Q310 230 280 252 Q180 268 80 252 Q58 242 60 220 Z"/>', "#C9A06A",
                     fur + '<ellipse cx="180" cy="258" rx="100" ry="18" fill="#E2C48E"/>')
            + shaded('<path d="M276 200 Q296 150 300 110 Q304 80 330 72 L346 100 Q326 120 318 170 Q308 210 290 226 Z"/>', "#C9A06A",
                     '<path d="M300 150 Q310 180 296 210" fill="none" stroke="#A87C44" stroke-width="8" stroke-dasharray="8 6"/>')
            + f'<ellipse cx="324" cy="58" rx="10" ry="14" fill="#C9A06A" {LINE}/>'
            + shaded('<path d="M318 70 Q340 48 370 60 Q394 72 392 96 Q388 114 364 112 Q338 110 324 98 Q310 86 318 70 Z"/>', "#C9A06A",
                     '<path d="M362 84 Q394 84 390 104 Q384 116 360 110 Z" fill="#E2C48E"/>')
            + eye(346, 76, 10) + '<path d="M334 68 Q346 60 358 68" fill="none" stroke="#3B2A1A" stroke-width="4" stroke-linecap="round"/>'
            + '<path d="M378 80 l8 -2" stroke="#3B2A1A" stroke-width="4" stroke-linecap="round"/>'
            + '<path d="M362 102 Q374 108 386 102" fill="none" stroke="#3B2A1A" stroke-width="4" stroke-linecap="round"/>'
            + '<ellipse cx="352" cy="96" rx="9" ry="5" fill="#FF8FA8" opacity="0.6"/>')


def red_fox():
    return (shaded('<path d="M180 330 Q260 300 330 330 Q392 360 372 250 Q360 220 344 250 Q330 300 250 290 Q190 290 180 330 Z"/>',
                   "#E8742A", '<path d="M360 230 Q394 260 378 300 Q350 280 350 250 Z" fill="#FFFFFF"/>')
            + tube("M140 280 L136 366", 18, "#3B2A1A") + tube("M196 280 L200 366", 18, "#3B2A1A")
            + shaded('<path d="M110 300 Q100 200 160 170 Q230 160 250 250 Q262 330 220 350 Q140 356 110 300 Z"/>', "#E8742A",
                     '<path d="M130 190 Q170 230 170 330 Q130 320 124 280 Z" fill="#FFFFFF"/>')
            + tube("M150 330 Q150 360 130 370", 22, "#E8742A") + tube("M230 330 Q236 360 256 370", 22, "#E8742A")
            + f'<ellipse cx="126" cy="372" rx="20" ry="10" fill="#3B2A1A" {LINE}/><ellipse cx="260" cy="372" rx="20" ry="10" fill="#3B2A1A" {LINE}/>'
            + f'<path d="M96 92 L100 24 L146 70 Z" fill="#E8742A" {LINE}/><path d="M104 84 L106 44 L132 70 Z" fill="#3B2A1A"/>'
            + f'<path d="M196 70 L232 16 L238 90 Z" fill="#E8742A" {LINE}/><path d="M206 74 L228 40 L230 84 Z" fill="#3B2A1A"/>'
            + shaded('<path d="M86 120 Q90 60 160 60 Q236 62 240 126 Q240 156 210 172 L166 200 L126 172 Q86 156 86 120 Z"/>', "#E8742A",
                     '<path d="M86 130 Q120 150 146 190 L166 200 L186 190 Q212 150 244 132 L244 210 H86 Z" fill="#FFFFFF"/>')
            + eye(132, 116, 12) + eye(196, 116, 12)
            + f'<ellipse cx="166" cy="192" rx="14" ry="10" fill="#3B2A1A"/><ellipse cx="162" cy="188" rx="5" ry="3" fill="#FFFFFF" opacity="0.7"/>'
            + '<path d="M150 206 Q166 216 182 206" fill="none" stroke="#3B2A1A" stroke-width="4" stroke-linecap="round"/>'
            + cheeks(112, 220, 150))


def red_deer():
    antler = lambda s: (f'M{200 + s * 40} 70 Q{200 + s * 60} 30 {200 + s * 56} 0 M{200 + s * 52} 40 L{200 + s * 84} 28 '
                        f'M{200 + s * 56} 18 L{200 + s * 80} 6 M{200 + s * 46} 56 L{200 + s * 70} 56')
    legs = "".join(tube(d, 16, "#A0522D") for d in ["M106 250 L100 380", "M136 256 L140 382", "M236 256 L240 382", "M264 250 L276 378"])
    hooves = "".join(f'<rect x="{x - 11}" y="374" width="22" height="14" rx="4" fill="#3B2A1A"/>' for x in (100, 140, 240, 276))
    head = (tube(antler(-1), 8, "#C8A878") + tube(antler(1), 8, "#C8A878")
            + f'<ellipse cx="150" cy="92" rx="30" ry="14" fill="#A0522D" transform="rotate(20 150 92)" {LINE}/>'
            + f'<ellipse cx="250" cy="92" rx="30" ry="14" fill="#A0522D" transform="rotate(-20 250 92)" {LINE}/>'
            + shaded('<path d="M160 90 Q164 60 200 60 Q236 60 240 90 Q246 130 220 160 Q200 180 180 160 Q154 130 160 90 Z"/>', "#A0522D",
                     '<ellipse cx="200" cy="150" rx="22" ry="18" fill="#D8A070"/>')
            + eye(182, 102, 11) + eye(218, 102, 11)
            + '<ellipse cx="200" cy="156" rx="12" ry="8" fill="#3B2A1A"/><ellipse cx="196" cy="153" rx="4" ry="2.5" fill="#FFFFFF" opacity="0.7"/>'
            + cheeks(170, 230, 130))
    return (legs + hooves
            + shaded('<path d="M70 210 Q80 170 170 170 Q250 168 292 196 Q300 246 270 262 Q170 278 90 262 Q64 250 70 210 Z"/>', "#A0522D",
                     '<ellipse cx="72" cy="220" rx="22" ry="30" fill="#FFF1DC"/><ellipse cx="180" cy="268" rx="90" ry="14" fill="#D8A070"/>')
            + shaded('<path d="M232 214 Q236 160 248 126 L292 126 Q300 170 294 212 Z"/>', "#A0522D",
                     '<path d="M260 140 Q258 180 264 210" fill="none" stroke="#D8A070" stroke-width="14"/>')
            + f'<g transform="translate(70 4)">{head}</g>')


def echidna():
    spines = ""
    for i in range(17):
        a = math.radians(190 + i * 10)
        x1, y1 = 200 + 140 * math.cos(a), 270 + 100 * math.sin(a)
        x2, y2 = 200 + 186 * math.cos(a), 270 + 146 * math.sin(a)
        nx, ny = -math.sin(a) * 12, math.cos(a) * 12
        spines += (f'<path d="M{x1 + nx:.1f} {y1 + ny:.1f} L{x2:.1f} {y2:.1f} L{x1 - nx:.1f} {y1 - ny:.1f} Z" '
                   f'fill="{"#F3E2B8" if i % 2 else "#5D4037"}" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>')
    return (tube("M120 320 L108 360", 22, "#6D4C2F") + tube("M290 320 L306 360", 22, "#6D4C2F")
            + '<path d="M96 366 l-6 10 M108 368 l0 12 M120 366 l6 10 M296 366 l-6 10 M308 368 l0 12 M320 366 l6 10" '
              f'stroke="{O}" stroke-width="5" stroke-linecap="round"/>'
            + spines
            + shaded('<path d="M60 300 Q70 180 200 170 Q330 180 340 300 Q330 340 200 340 Q70 340 60 300 Z"/>', "#8D6E4A",
                     '<ellipse cx="200" cy="330" rx="110" ry="22" fill="#B08A62"/>'
                     + "".join(f'<path d="M{x} {y} l8 -16 l8 16" fill="#F3E2B8" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>'
                               for x, y in [(110, 230), (150, 210), (190, 200), (230, 206), (270, 222), (130, 264), (170, 250),
                                            (210, 246), (250, 256), (290, 270)]))
            + tube("M80 290 Q40 296 10 312", 16, "#6D4C2F")
            + shaded('<path d="M50 250 Q90 236 120 262 Q130 300 96 316 Q60 320 44 294 Q38 268 50 250 Z"/>', "#8D6E4A")
            + eye(84, 272, 10) + cheeks(100, 100, 296).replace('rx="16"', 'rx="10"', 1)
            + f'<circle cx="12" cy="312" r="5" fill="{O}"/>')


DRAWINGS = {"giraffe": giraffe, "cheetah": cheetah, "baboon": baboon, "beaver": beaver, "orangutan": orangutan,
            "bactrian_camel": bactrian_camel, "red_fox": red_fox, "red_deer": red_deer, "echidna": echidna}


def svg(name):
    return K.svg_document(400, 400, DRAWINGS[name]())

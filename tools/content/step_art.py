"""UI art step: the buttons, lock, next-level marker, toast and dialog backgrounds, the map's
caption plate, the title and the app icon, all drawn as SVG by our own code (svgkit) and rendered to PNG.
One style throughout: glossy round buttons with a white rim and white icons."""
import math

import svgkit as K

# Icons are drawn in a 100 x 100 box centred on (50, 50): white shapes with a dark outline.
ICON_STYLE = f'fill="#FFFFFF" stroke="{K.OUTLINE}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
TEXT_FONT = 'font-family="DejaVu Sans" font-weight="bold"'


def _glyph(char, size=64, dy=22):
    return (f'<text x="50" y="{50 + dy}" text-anchor="middle" font-size="{size}" {TEXT_FONT} '
            f'fill="#FFFFFF" stroke="{K.OUTLINE}" stroke-width="4" paint-order="stroke">{char}</text>')


def _arrow_right():
    return f'<path d="M22 40 H52 V24 L80 50 L52 76 V60 H22 Z" {ICON_STYLE}/>'


def _speaker():
    return f'<path d="M20 40 H34 L54 22 V78 L34 60 H20 Z" {ICON_STYLE}/>'


def _star(cx=50, cy=52, outer=34, inner=15):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + r * math.cos(a):.2f},{cy - r * math.sin(a):.2f}")
    return f'<polygon points="{" ".join(points)}" {ICON_STYLE}/>'


ICONS = {
    "play": f'<path d="M36 24 L78 50 L36 76 Z" {ICON_STYLE}/>',
    "howto": _glyph("?", 70, 24),
    "ending": _star(),
    "sound_on": _speaker() + ('<path d="M64 36 Q74 50 64 64 M72 28 Q88 50 72 72" fill="none" '
                              'stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>'),
    "sound_off": _speaker() + f'<path d="M64 38 L84 62 M84 38 L64 62" stroke="{K.OUTLINE}" stroke-width="12" '
                              'stroke-linecap="round"/><path d="M64 38 L84 62 M84 38 L64 62" stroke="#FFFFFF" '
                              'stroke-width="6" stroke-linecap="round"/>',
    "back": f'<path d="M40 22 L14 46 L40 70 V56 Q64 54 80 74 Q78 38 40 36 Z" {ICON_STYLE}/>',
    "next": _arrow_right(),
    "previous": f'<g transform="translate(100 0) scale(-1 1)">{_arrow_right()}</g>',
    "shuffle": (f'<path d="M18 66 H34 L58 34 H70 V24 L86 40 L70 56 V46 H62 L38 78 H18 Z" {ICON_STYLE}/>'
                f'<path d="M18 34 H38 L46 44 L40 52 L34 46 H18 Z M62 54 H70 V44 L86 60 L70 76 V66 H58 L52 58 Z" '
                f'{ICON_STYLE}/>'),
    "hint": (f'<path d="M12 50 Q50 14 88 50 Q50 86 12 50 Z" {ICON_STYLE}/>'
             f'<circle cx="50" cy="50" r="15" fill="#3B7BD8" stroke="{K.OUTLINE}" stroke-width="4"/>'
             f'<circle cx="50" cy="50" r="6" fill="{K.OUTLINE}"/><circle cx="45" cy="44" r="4" fill="#FFFFFF"/>'),
    "intro": (f'<circle cx="50" cy="25" r="9" {ICON_STYLE}/>'
              f'<path d="M38 40 H58 V72 H64 V80 H36 V72 H42 V48 H38 Z" {ICON_STYLE}/>'),
    "close": (f'<path d="M30 30 L70 70 M70 30 L30 70" stroke="{K.OUTLINE}" stroke-width="20" stroke-linecap="round"/>'
              f'<path d="M30 30 L70 70 M70 30 L30 70" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"/>'),
    "yes": (f'<path d="M24 52 L42 70 L78 32" fill="none" stroke="{K.OUTLINE}" stroke-width="20" '
            f'stroke-linecap="round" stroke-linejoin="round"/><path d="M24 52 L42 70 L78 32" fill="none" '
            f'stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'),
    # The voice button: a speaker with three sound waves, read aloud what is on the screen.
    "voice": _speaker() + "".join(f'<path d="M{62 + 8 * k} {40 - 6 * k} Q{70 + 12 * k} 50 {62 + 8 * k} {60 + 6 * k}" fill="none" '
                                  f'stroke="{K.OUTLINE}" stroke-width="11" stroke-linecap="round"/>'
                                  f'<path d="M{62 + 8 * k} {40 - 6 * k} Q{70 + 12 * k} 50 {62 + 8 * k} {60 + 6 * k}" fill="none" '
                                  'stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>' for k in range(3)),
    # The grown-ups' corner: a tall and a small figure side by side.
    "grown_ups": (f'<circle cx="38" cy="24" r="11" {ICON_STYLE}/>'
                  f'<path d="M24 84 V52 Q24 38 38 38 Q52 38 52 52 V84 Z" {ICON_STYLE}/>'
                  f'<circle cx="70" cy="46" r="9" {ICON_STYLE}/>'
                  f'<path d="M59 84 V66 Q59 57 70 57 Q81 57 81 66 V84 Z" {ICON_STYLE}/>'),
    "options": (f'<circle cx="50" cy="50" r="26" {ICON_STYLE}/>'
                f'<circle cx="50" cy="50" r="10" fill="#7A3AC2" stroke="{K.OUTLINE}" stroke-width="4"/>'
                + "".join(f'<rect x="44" y="14" width="12" height="16" rx="3" {ICON_STYLE} '
                          f'transform="rotate({a} 50 50)"/>' for a in range(0, 360, 45))),
}

# (file, icon, colour, size in pixels); sizes leave room for the rim, the shadow and a glow.
BUTTONS = [
    ("ButtonPlay", "play", "green", 200),
    ("ButtonHowTo", "howto", "blue", 128),
    ("ButtonEnding", "ending", "yellow", 128),
    ("ButtonSoundOn", "sound_on", "purple", 112),
    ("ButtonSoundOff", "sound_off", "grey", 112),
    ("ButtonBack", "back", "orange", 112),
    ("ButtonNext", "next", "green", 112),
    ("ButtonPrevious", "previous", "green", 112),
    ("ButtonShuffle", "shuffle", "teal", 112),
    ("ButtonHint", "hint", "yellow", 112),
    ("ButtonIntroduction", "intro", "pink", 112),
    ("ButtonClose", "close", "red", 112),
    ("ButtonOptions", "options", "purple", 112),
    ("ButtonVoice", "voice", "teal", 112),
    ("ButtonGrownUps", "grown_ups", "blue", 112),
    ("ButtonYes", "yes", "green", 112),
    ("ButtonNo", "close", "red", 112),
]
NEXT_GLOW = [0.35, 0.65, 1.0]  # ButtonNextLit1..3: the next button lighting up


def round_button(icon, colour, size, glow=0.0):
    light, dark = K.PALETTE[colour]
    r = 40
    defs = (K.linear_gradient("face", light, dark)
            + K.soft_shadow_filter("shadow", blur=2.5, dy=3)
            + '<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0.84" stop-color="#FFD21A" '
              f'stop-opacity="{glow:.2f}"/><stop offset="1" stop-color="#FFE94D" stop-opacity="0"/></radialGradient>')
    body = ""
    if glow:
        body += '<circle cx="50" cy="50" r="50" fill="url(#halo)"/>'
    body += (f'<g filter="url(#shadow)"><circle cx="50" cy="49" r="{r + 3}" fill="#FFFFFF" stroke="{K.OUTLINE}" '
             f'stroke-width="2"/><circle cx="50" cy="49" r="{r - 1}" fill="url(#face)"/></g>'
             f'<circle cx="50" cy="49" r="{r - 1}" fill="#FFF6A8" opacity="{glow * 0.45:.2f}"/>'
             f'<ellipse cx="50" cy="30" rx="{r - 12}" ry="12" fill="#FFFFFF" opacity="0.35"/>'
             f'<g transform="translate(50 50) scale(0.62) translate(-50 -50)">{ICONS[icon]}</g>')
    return K.svg_document(100, 100, body, defs).replace('width="100" height="100"', f'width="{size}" height="{size}"', 1)


def lock():
    defs = (K.linear_gradient("body", "#FFD75E", "#E08A00") + K.linear_gradient("steel", "#F2F4F7", "#9AA3AD")
            + K.soft_shadow_filter("shadow", blur=2, dy=2))
    body = ('<g filter="url(#shadow)">'
            f'<path d="M26 46 V32 A22 22 0 0 1 70 32 V46" fill="none" stroke="{K.OUTLINE}" stroke-width="16"/>'
            '<path d="M26 46 V32 A22 22 0 0 1 70 32 V46" fill="none" stroke="url(#steel)" stroke-width="10"/>'
            f'<rect x="12" y="44" width="72" height="56" rx="12" fill="url(#body)" stroke="{K.OUTLINE}" stroke-width="4"/>'
            '<rect x="18" y="49" width="60" height="10" rx="5" fill="#FFFFFF" opacity="0.35"/>'
            f'<circle cx="48" cy="68" r="8" fill="{K.OUTLINE}"/><path d="M44 70 H52 L54 88 H42 Z" fill="{K.OUTLINE}"/>'
            '</g>')
    return K.svg_document(96, 112, body, defs).replace('viewBox="0 0 96 112"', 'viewBox="0 -4 96 112"')


def newest_marker():
    """Frame laid over the thumbnail of the next level to play (same size as a thumbnail)."""
    defs = K.linear_gradient("gold", "#FFF07A", "#FF9E1B")
    body = (f'<rect x="5" y="5" width="86" height="118" rx="12" fill="none" stroke="{K.OUTLINE}" stroke-width="10"/>'
            '<rect x="5" y="5" width="86" height="118" rx="12" fill="none" stroke="url(#gold)" stroke-width="6"/>'
            f'<g transform="translate(50 82) scale(0.46)">{_star(50, 50, 44, 20).replace("#FFFFFF", "#FFE03A")}</g>')
    return K.svg_document(96, 128, body, defs)


def toast_back():
    body = (f'<rect x="3" y="3" width="434" height="94" rx="30" fill="{K.OUTLINE}" fill-opacity="0.86" '
            'stroke="#FFFFFF" stroke-width="4"/>')
    return K.svg_document(440, 100, body)


def caption_plate():
    """Light rounded plate under a map caption; white, so the game can tint it see-through."""
    body = (f'<rect x="2" y="2" width="156" height="28" rx="14" fill="#FFFFFF" '
            f'stroke="{K.OUTLINE}" stroke-opacity="0.45" stroke-width="2"/>')
    return K.svg_document(160, 32, body)


def dialog_back():
    defs = K.linear_gradient("head", "#FFC15A", "#F0760F") + K.soft_shadow_filter("shadow", blur=5, dy=5)
    body = ('<g filter="url(#shadow)">'
            f'<rect x="10" y="10" width="420" height="496" rx="34" fill="{K.CREAM}" stroke="{K.OUTLINE}" stroke-width="5"/>'
            f'<path d="M12 96 V44 A32 32 0 0 1 44 12 H396 A32 32 0 0 1 428 44 V96 Z" fill="url(#head)"/>'
            f'<path d="M12 96 H428" stroke="{K.OUTLINE}" stroke-width="4"/>'
            f'<rect x="10" y="10" width="420" height="496" rx="34" fill="none" stroke="{K.OUTLINE}" stroke-width="5"/>'
            '</g>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#F6C453"/>'
                      for x, y in [(40, 470), (400, 470), (40, 130), (400, 130)]))
    return K.svg_document(440, 528, body, defs)


def pill_button():
    """Blank wide button for a text label (the menu's options button shows its count on it)."""
    light, dark = K.PALETTE["blue"]
    defs = K.linear_gradient("face", light, dark) + K.soft_shadow_filter("shadow", blur=2.5, dy=3)
    body = (f'<g filter="url(#shadow)"><rect x="4" y="4" width="232" height="64" rx="32" fill="#FFFFFF" '
            f'stroke="{K.OUTLINE}" stroke-width="2"/><rect x="9" y="9" width="222" height="54" rx="27" '
            'fill="url(#face)"/></g><rect x="24" y="13" width="192" height="16" rx="8" fill="#FFFFFF" opacity="0.35"/>')
    return K.svg_document(240, 76, body, defs)


def title():
    colours = ["#FF6B4A", "#FFB02E", "#7BD23C", "#2EB7E8", "#A070F0", "#FF6FB0"]
    # Advance widths of DejaVu Sans Bold in ems, so each letter can be placed and tilted alone.
    advance = {"A": 0.774, "n": 0.712, "i": 0.343, "m": 1.042, "a": 0.675, "l": 0.343,
               "S": 0.72, "w": 0.924, "p": 0.716, " ": 0.40}
    text, size = "Animal Swap", 60
    x = (480 - sum(advance[c] for c in text) * size) / 2
    body = ""
    for i, ch in enumerate(text):
        width = advance[ch] * size
        if ch != " ":
            rot, y = (-8, 112) if i % 2 == 0 else (7, 102)
            body += (f'<text x="{x:.1f}" y="{y}" font-size="{size}" {TEXT_FONT} fill="{colours[i % len(colours)]}" '
                     f'stroke="#FFFFFF" stroke-width="11" stroke-linejoin="round" paint-order="stroke" '
                     f'transform="rotate({rot} {x + width / 2:.1f} {y - 22})">{ch}</text>')
        x += width
    shadow = K.soft_shadow_filter("shadow", blur=3, dy=5, opacity=0.45)
    return K.svg_document(480, 160, f'<g filter="url(#shadow)">{body}</g>', shadow)


def icon_svg():
    """The app icon: four puzzle tiles of a smiling elephant face, one tile lifted."""
    defs = (K.linear_gradient("sky", "#8FDBFF", "#3FA7F0") + K.linear_gradient("ear", "#B9C3CF", "#8994A3")
            + K.soft_shadow_filter("shadow", blur=4, dy=5, opacity=0.4))
    face = (f'<ellipse cx="58" cy="130" rx="46" ry="58" fill="url(#ear)" stroke="{K.OUTLINE}" stroke-width="5"/>'
            f'<ellipse cx="198" cy="130" rx="46" ry="58" fill="url(#ear)" stroke="{K.OUTLINE}" stroke-width="5"/>'
            f'<ellipse cx="58" cy="130" rx="28" ry="38" fill="#F7B6C8"/><ellipse cx="198" cy="130" rx="28" ry="38" fill="#F7B6C8"/>'
            f'<circle cx="128" cy="122" r="70" fill="#C9D2DC" stroke="{K.OUTLINE}" stroke-width="5"/>'
            f'<path d="M112 160 Q108 210 130 226 Q146 232 150 218 Q132 212 140 160 Z" fill="#C9D2DC" '
            f'stroke="{K.OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
            f'<circle cx="102" cy="112" r="11" fill="{K.OUTLINE}"/><circle cx="154" cy="112" r="11" fill="{K.OUTLINE}"/>'
            '<circle cx="98" cy="108" r="4" fill="#FFFFFF"/><circle cx="150" cy="108" r="4" fill="#FFFFFF"/>'
            '<ellipse cx="86" cy="142" rx="12" ry="7" fill="#F7A0B8"/><ellipse cx="170" cy="142" rx="12" ry="7" fill="#F7A0B8"/>')
    tiles = ""
    for i, (x, y, dx, dy) in enumerate([(0, 0, 0, 0), (128, 0, 10, -10), (0, 128, 0, 0), (128, 128, 0, 0)]):
        tiles += (f'<clipPath id="t{i}"><rect x="{x}" y="{y}" width="128" height="128"/></clipPath>'
                  f'<g transform="translate({dx} {dy})"><g clip-path="url(#t{i})">'
                  f'<rect x="{x}" y="{y}" width="128" height="128" fill="url(#sky)"/>{face}</g>'
                  f'<rect x="{x + 2}" y="{y + 2}" width="124" height="124" fill="none" stroke="#FFFFFF" stroke-width="4"/></g>')
    body = (f'<rect x="6" y="6" width="244" height="244" rx="48" fill="#FFF3D6"/>'
            f'<g transform="translate(24 24) scale(0.8125)"><g filter="url(#shadow)">{tiles}</g></g>'
            f'<rect x="6" y="6" width="244" height="244" rx="48" fill="none" stroke="{K.OUTLINE}" stroke-width="6"/>')
    return K.svg_document(256, 256, body, defs)


def run(ctx):
    ui = lambda name: ctx.asset("gfx", "ui", name + ".png")
    for name, icon, colour, size in BUTTONS:
        K.render(round_button(icon, colour, size), ui(name))
    for i, glow in enumerate(NEXT_GLOW, 1):
        K.render(round_button("next", "green", 112, glow), ui(f"ButtonNextLit{i}"))
    K.render(lock(), ui("Lock"))
    K.render(newest_marker(), ui("NewestMarker"))
    K.render(toast_back(), ui("ToastBack"))
    K.render(dialog_back(), ui("DialogBack"))
    K.render(caption_plate(), ui("CaptionPlate"))
    K.render(pill_button(), ui("ButtonPill"))
    K.render(title(), ui("Title"))
    svg = icon_svg()
    with open(ctx.asset("icon", "animal-swap.svg"), "w", encoding="utf-8") as out:
        out.write(svg + "\n")
    K.render(svg, ctx.asset("icon", "animal-swap.png"))


def ui_names():
    return ([b[0] for b in BUTTONS] + [f"ButtonNextLit{i}" for i in range(1, len(NEXT_GLOW) + 1)]
            + ["Lock", "NewestMarker", "ToastBack", "DialogBack", "CaptionPlate", "ButtonPill", "Title"])


def credits(ctx):
    tool = "drawn by `tools/content/step_art.py`"
    rows = [(f"gfx/ui/{n}.png", "our own vector drawing", "ours, as the game", tool) for n in ui_names()]
    rows += [("icon/animal-swap.svg", "our own vector drawing", "ours, as the game", tool),
             ("icon/animal-swap.png", "icon/animal-swap.svg rendered with librsvg", "ours, as the game", tool)]
    return "UI art and icon", rows

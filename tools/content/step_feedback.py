"""Feedback step: the art and sounds that answer a child's moves, in the glossy sticker style
of the UI art: the home sparkle, the celebration's star and confetti, the animal's name
plate, badges, the resting eye, the place glow of the map, and the swap click, the home
chime and the cheer. (The lifted piece's shadow and the target cell's glow are boxes of
colour the game draws itself.)"""
import math
import random

import step_art as A
import step_sound as S
import svgkit as K


def _burst(cx, cy, outer, inner, points=4, rotate=0.0):
    coords = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotate) + i * math.pi / points
        coords.append(f"{cx + r * math.sin(a):.2f},{cy - r * math.cos(a):.2f}")
    return " ".join(coords)


def sparkle():
    """A twinkle: a big and a small four-pointed star with a soft yellow halo."""
    defs = K.radial_gradient("halo", "#FFF7B0", "#FFF7B0").replace(
        '<stop offset="1" stop-color="#FFF7B0"/>', '<stop offset="1" stop-color="#FFF7B0" stop-opacity="0"/>')
    body = ('<circle cx="64" cy="64" r="62" fill="url(#halo)" opacity="0.8"/>'
            f'<polygon points="{_burst(64, 64, 58, 11)}" fill="#FFFFFF" stroke="#FFC629" stroke-width="3" '
            'stroke-linejoin="round"/>'
            f'<polygon points="{_burst(64, 64, 30, 8, rotate=45)}" fill="#FFF3A0"/>'
            f'<polygon points="{_burst(104, 26, 16, 4)}" fill="#FFFFFF" stroke="#FFC629" stroke-width="2"/>')
    return K.svg_document(128, 128, body, defs)


def celebration_star():
    """A white sticker star with a dark outline and a gloss; the game tints it in many colours."""
    body = (f'<polygon points="{_burst(32, 34, 29, 12, points=5)}" fill="#FFFFFF" stroke="{K.OUTLINE}" '
            'stroke-width="3" stroke-linejoin="round"/>'
            f'<polygon points="{_burst(30, 28, 12, 5, points=5)}" fill="#FFFFFF" opacity="0.7"/>')
    return K.svg_document(64, 64, body)


def confetti():
    """A small paper strip with a gloss, white with a soft edge; tinted by the game."""
    body = (f'<rect x="4" y="4" width="40" height="20" rx="5" fill="#FFFFFF" stroke="{K.OUTLINE}" '
            'stroke-opacity="0.6" stroke-width="2"/><rect x="9" y="7" width="30" height="5" rx="2.5" '
            'fill="#FFFFFF" opacity="0.8"/>')
    return K.svg_document(48, 28, body)


def name_plate():
    """Ribbon under the animal's name at the celebration."""
    defs = K.linear_gradient("ribbon", "#FFE66B", "#F2A60C") + K.soft_shadow_filter("shadow", blur=3, dy=4)
    body = ('<g filter="url(#shadow)">'
            f'<path d="M8 30 L40 30 L40 86 L8 86 L24 58 Z" fill="#E07B0C" stroke="{K.OUTLINE}" stroke-width="3" '
            'stroke-linejoin="round"/>'
            f'<path d="M392 30 L360 30 L360 86 L392 86 L376 58 Z" fill="#E07B0C" stroke="{K.OUTLINE}" stroke-width="3" '
            'stroke-linejoin="round"/>'
            f'<rect x="30" y="12" width="340" height="76" rx="26" fill="url(#ribbon)" stroke="{K.OUTLINE}" '
            'stroke-width="4"/>'
            '<rect x="48" y="18" width="304" height="18" rx="9" fill="#FFFFFF" opacity="0.4"/></g>')
    return K.svg_document(400, 100, body, defs)


def _badge(icon, colour, size):
    light, dark = K.PALETTE[colour]
    defs = K.linear_gradient("face", light, dark) + K.soft_shadow_filter("shadow", blur=2, dy=2)
    body = (f'<g filter="url(#shadow)"><circle cx="50" cy="50" r="44" fill="#FFFFFF" stroke="{K.OUTLINE}" '
            'stroke-width="3"/><circle cx="50" cy="50" r="38" fill="url(#face)"/></g>'
            '<ellipse cx="50" cy="32" rx="26" ry="10" fill="#FFFFFF" opacity="0.35"/>'
            f'<g transform="translate(50 52) scale(0.6) translate(-50 -50)">{icon}</g>')
    return K.svg_document(100, 100, body, defs).replace('width="100" height="100"',
                                                        f'width="{size}" height="{size}"', 1)


def level_badge():
    """Green tick sticker on a cleared level's thumbnail."""
    return _badge(A.ICONS["yes"], "green", 48)


def place_badge():
    """Gold star medal on a finished place of the map, with two ribbon tails."""
    star = A._star(50, 52, 36, 16).replace("#FFFFFF", "#FFF3A0")
    medal = _badge(star, "yellow", 100)
    tails = (f'<path d="M30 78 L20 100 L32 96 L38 106 L46 84 Z" fill="#E0443A" stroke="{K.OUTLINE}" stroke-width="3"/>'
             f'<path d="M70 78 L80 100 L68 96 L62 106 L54 84 Z" fill="#2E7BE0" stroke="{K.OUTLINE}" stroke-width="3"/>')
    # The tails go behind the medal: first in the body, and the document grows to hold them.
    medal = medal.replace("</defs>", "</defs>" + tails, 1)
    return medal.replace('viewBox="0 0 100 100"', 'viewBox="0 0 100 110"').replace(
        'width="100" height="100"', 'width="80" height="88"', 1)


def place_glow():
    """Soft golden ring that pulses round the place to finish first."""
    defs = ('<radialGradient id="ring" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0.55" stop-color="#FFE94D" stop-opacity="0"/>'
            '<stop offset="0.78" stop-color="#FFD21A" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#FFE94D" stop-opacity="0"/></radialGradient>')
    body = ('<circle cx="64" cy="64" r="64" fill="url(#ring)"/>'
            '<circle cx="64" cy="64" r="43" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.9"/>')
    return K.svg_document(128, 128, body, defs)


def resting_eye():
    """The hint button with no peek left: grey, the eye closed."""
    closed = (f'<path d="M14 50 Q50 80 86 50" fill="none" stroke="{K.OUTLINE}" stroke-width="12" stroke-linecap="round"/>'
              '<path d="M14 50 Q50 80 86 50" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
              + "".join(f'<path d="M{x} {y} L{x + dx} {y + 12}" stroke="{K.OUTLINE}" stroke-width="6" '
                        'stroke-linecap="round"/>' for x, y, dx in [(28, 62, -6), (50, 66, 0), (72, 62, 6)]))
    A.ICONS["hint_resting"] = closed
    return A.round_button("hint_resting", "grey", 112)


def swap_click():
    """A soft wooden 'tock', lower and rounder than the menu's click."""
    rng = random.Random(23)
    n = int(0.09 * S.RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / S.RATE
        phase += S.TAU * (380 + 500 * math.exp(-t * 80)) / S.RATE
        noise = rng.uniform(-1, 1) * math.exp(-t * 1200) * 0.2
        out.append((math.sin(phase) + 0.3 * math.sin(2.01 * phase)) * math.exp(-t * 55) * 0.6 + noise)
    return out


def _bell(freq, seconds, level, start, out):
    """A soft glockenspiel note added into out at the sample `start`."""
    for i in range(int(seconds * S.RATE)):
        t = i / S.RATE
        env = min(1.0, t / 0.004) * math.exp(-t * 4.5)
        tone = (math.sin(S.TAU * freq * t) + 0.35 * math.sin(S.TAU * 2.76 * freq * t) * math.exp(-t * 9)
                + 0.12 * math.sin(S.TAU * 5.4 * freq * t) * math.exp(-t * 20))
        if start + i < len(out):
            out[start + i] += level * env * tone


def chime():
    """Two rising bell notes (E6, B6): a piece is home."""
    out = [0.0] * int(0.9 * S.RATE)
    _bell(1318.5, 0.8, 0.6, 0, out)
    _bell(1975.5, 0.7, 0.5, int(0.09 * S.RATE), out)
    return out


def cheer():
    """A bright rising fanfare of bells over a warm chord, about 2 s: the picture is whole."""
    out = [0.0] * int(2.2 * S.RATE)
    for k, note in enumerate([72, 76, 79, 84, 88]):
        _bell(S._freq(note), 1.2, 0.5, int(k * 0.11 * S.RATE), out)
    for note in [60, 64, 67, 72]:
        tone = S._marimba(note, 1.4, 0.22)
        start = int(0.55 * S.RATE)
        for i, s in enumerate(tone):
            if start + i < len(out):
                out[start + i] += s
    rng = random.Random(5)
    for k in range(7):  # a sprinkle of high twinkles
        _bell(S._freq(91 + rng.choice([0, 3, 5, 7])), 0.4, 0.18, int((0.7 + k * 0.17) * S.RATE), out)
    return out


PICTURES = [
    ("Sparkle", sparkle),
    ("CelebrationStar", celebration_star), ("Confetti", confetti), ("NamePlate", name_plate),
    ("BadgeCleared", level_badge), ("BadgeFinished", place_badge), ("PlaceGlow", place_glow),
    ("ButtonHintResting", resting_eye),
]
SOUNDS = [("Swap", swap_click, 4), ("Chime", chime, 4), ("Cheer", cheer, 3)]


def run(ctx):
    for name, draw in PICTURES:
        K.render(draw(), ctx.asset("gfx", "ui", name + ".png"))
    for name, make, quality in SOUNDS:
        S._write_ogg(ctx, make(), name, quality)


def credits(ctx):
    art = "drawn by `tools/content/step_feedback.py`"
    sound = "synthesised by `tools/content/step_feedback.py`, encoded with oggenc (vorbis-tools)"
    rows = [(f"gfx/ui/{name}.png", "our own vector drawing", "ours, as the game", art) for name, _ in PICTURES]
    rows += [(f"sound/{name}.ogg", "our own synthesis", "ours, as the game", sound) for name, _, _ in SOUNDS]
    return "Play feedback: art and sounds", rows

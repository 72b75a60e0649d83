"""Scene art step: the how-to picture, the ending picture and the backgrounds of the menu and
the puzzle screen (480 x 800 each). They reuse the puzzle pictures and animal drawings, so
this step runs after the pictures step."""
import base64
import math
import os
import random
import tempfile

import catalogue as C
import scenery
import svgkit as K
from imaging import STICKER, jpeg, size
from step_pictures import _sprite, animal_svg

W, H = 480, 800
TEXT_FONT = 'font-family="DejaVu Sans" font-weight="bold"'


def _animal(ctx, tmp, category, name, cx, bottom, height):
    """An animal from the catalogue standing on (cx, bottom), height pixels tall, as SVG."""
    source = next(src for n, src, *_ in C.ANIMALS[category] if n == name)
    sprite = _sprite(ctx, source, tmp)
    w, h = size(ctx, sprite)
    width = w * height / h
    return animal_svg(sprite, cx - width / 2, bottom - height, width, height)


def _jpeg_uri(path):
    with open(path, "rb") as f:
        return "data:image/jpeg;base64," + base64.b64encode(f.read()).decode("ascii")


def _badge(x, y, number):
    return (f'<circle cx="{x}" cy="{y}" r="26" fill="#FF8A1E" stroke="#FFFFFF" stroke-width="5"/>'
            f'<text x="{x}" y="{y + 12}" text-anchor="middle" font-size="34" {TEXT_FONT} fill="#FFFFFF">{number}</text>')


def _grid(uri, x, y, scale, order, highlight=()):
    """The picture cut 3 x 3; order[i] is the piece shown at place i (reading order)."""
    tw, th = 160, 640 / 3
    out = ""
    for place, piece in enumerate(order):
        px, py = x + (place % 3) * tw * scale, y + (place // 3) * th * scale
        sx, sy = (piece % 3) * tw, (piece // 3) * th
        out += (f'<svg x="{px:.1f}" y="{py:.1f}" width="{tw * scale:.1f}" height="{th * scale:.1f}" '
                f'viewBox="{sx} {sy:.1f} {tw} {th:.1f}"><image width="480" height="640" xlink:href="{uri}"/></svg>'
                f'<rect x="{px:.1f}" y="{py:.1f}" width="{tw * scale:.1f}" height="{th * scale:.1f}" fill="none" '
                f'stroke="{"#FFD21A" if place in highlight else "#FFFFFF"}" stroke-width="{5 if place in highlight else 2}"/>')
    return out


def _star(cx, cy, r, colour="#FFD93B"):
    pts = " ".join(f"{cx + (r if i % 2 == 0 else r * 0.45) * math.cos(math.pi / 2 + i * math.pi / 5):.1f},"
                   f"{cy - (r if i % 2 == 0 else r * 0.45) * math.sin(math.pi / 2 + i * math.pi / 5):.1f}" for i in range(10))
    return f'<polygon points="{pts}" fill="{colour}" stroke="{K.OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'


def _arc_arrow(x, y1, y2, side, colour, ends):
    """A bold curved arrow bulging to one side (side -1 left, 1 right) from y1 down to y2, with
    heads at the ends asked for (start, end)."""
    bulge = x + side * 46
    arc = f'M{x:.1f} {y1:.1f} Q{bulge:.1f} {(y1 + y2) / 2:.1f} {x:.1f} {y2:.1f}'
    out = (f'<path d="{arc}" fill="none" stroke="#FFFFFF" stroke-width="15" stroke-linecap="round"/>'
           f'<path d="{arc}" fill="none" stroke="{colour}" stroke-width="8" stroke-linecap="round"/>')
    for at, down, wanted in ((y1, False, ends[0]), (y2, True, ends[1])):
        if wanted:
            tip = at + (8 if down else -8)
            base = at + (-12 if down else 12)
            out += (f'<path d="M{x - 13 * side:.1f} {base:.1f} L{x:.1f} {tip:.1f} L{x + 15 * side:.1f} {base + (-6 if down else 6):.1f} Z" '
                    f'fill="{colour}" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>')
    return out


def _hand(x, y):
    """A pointing finger whose tip is at (x, y)."""
    return (f'<g transform="translate({x} {y}) rotate(-20)"><path d="M-9 0 Q-9 -6 0 -6 Q9 -6 9 0 V30 L22 26 Q32 26 32 36 '
            f'V62 Q32 80 14 80 H-10 Q-26 80 -26 64 V40 Q-26 32 -18 32 L-9 34 Z" fill="#FFE0C2" stroke="{K.OUTLINE}" '
            f'stroke-width="4" stroke-linejoin="round" transform="translate(0 6)"/></g>')


# Where the how-to's cards start and how far below a card's top its number sits; the scene's
# captions go under the numbers (SceneHowToBuilder keeps the same figures).
HOW_TO_TOPS = (24, 275, 526)
HOW_TO_NUMBER_DY = 100


def how_to(ctx, tmp):
    uri = _jpeg_uri(os.path.join(ctx.assets, "gfx", "Africa", "Elephant.jpg"))
    defs = K.linear_gradient("paper", "#FFF8E7", "#FFE9C4") + STICKER
    body = f'<rect width="{W}" height="{H}" fill="url(#paper)"/>'
    rng = random.Random("howto")
    for _ in range(40):
        body += (f'<circle cx="{rng.uniform(0, W):.1f}" cy="{rng.uniform(0, H):.1f}" r="{rng.uniform(4, 10):.1f}" '
                 f'fill="{rng.choice(["#FFD6A0", "#CDEBFF", "#D8F5C8", "#FFD0E4"])}"/>')
    # Three cards that fit the screen with room to spare; the numbers sit beside the middle of
    # their card, clear of the return button in the top left corner.
    scale = 0.33
    gw, gh = 480 * scale, 640 * scale
    shuffled = [0, 1, 2, 3, 7, 5, 6, 4, 8]
    x = (W - gw) / 2 + 30
    for i, (top, order, extra) in enumerate([(HOW_TO_TOPS[0], shuffled, "drag"), (HOW_TO_TOPS[1], list(range(9)), "swap"),
                                             (HOW_TO_TOPS[2], list(range(9)), "done")]):
        body += f'<rect x="{x - 14:.1f}" y="{top - 10}" width="{gw + 28:.1f}" height="{gh + 20:.1f}" rx="16" fill="#FFFFFF" filter="url(#sticker)"/>'
        body += _grid(uri, x, top, scale, order, highlight=(4, 7) if extra != "done" else ())
        body += _badge(56, top + HOW_TO_NUMBER_DY, i + 1)
        cx1, cy1 = x + 1.5 * 160 * scale, top + 1.5 * 640 / 3 * scale
        cy2 = top + 2.5 * 640 / 3 * scale
        if extra == "drag":
            body += (_arc_arrow(x - 8, cy1, cy2, -1, "#FF5A36", ends=(False, True))
                     + "".join(f'<circle cx="{cx1:.1f}" cy="{cy1:.1f}" r="{r}" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="{o}"/>'
                               for r, o in [(14, 0.9), (24, 0.6), (34, 0.3)])
                     + _hand(cx1, cy1))
        elif extra == "swap":
            body += _arc_arrow(x + gw + 8, cy1, cy2, 1, "#2EB7E8", ends=(True, True))
        else:
            for sx, sy, r in [(x - 30, top + 20, 22), (x + gw + 30, top + 40, 26), (x + gw + 24, top + gh - 20, 18),
                              (x - 24, top + gh - 40, 20), (56, top + gh + 4, 16)]:
                body += _star(sx, sy, r)
    png = os.path.join(tmp, "howto.png")
    K.render(K.svg_document(W, H, body, defs), png)
    jpeg(ctx, png, ctx.asset("gfx", "ui", "HowTo.jpg"), 85)


PLATE = (28, 40, 452, 510)  # the ending's pale panel for the typed text: left, top, right, bottom
PARADE = [("Asia", "Giant Panda", 390, 770, 170), ("Africa", "Elephant", 225, 780, 230), ("Africa", "Giraffe", 78, 775, 240),
          ("Australia", "Koala", 310, 790, 150), ("Cute", "Bunny", 440, 795, 110), ("Europe", "Red Fox", 40, 795, 90)]


def ending(ctx, tmp):
    rng = random.Random("ending")
    defs = K.linear_gradient("sky", "#7CC8FF", "#FFE3F1") + K.linear_gradient("hill", "#9BE07A", "#5CB545") + STICKER
    body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
    colours = ["#FF5252", "#FFA726", "#FFEE58", "#66BB6A", "#42A5F5", "#AB47BC"]
    body += "".join(f'<path d="M{240 - r} 640 A{r} {r} 0 0 1 {240 + r} 640" fill="none" stroke="{c}" stroke-width="18" opacity="0.6"/>'
                    for r, c in zip(range(300, 190, -18), colours))
    # Stars twinkle around the plate, never inside it, so the typed text stands on a clean plate.
    placed = 0
    while placed < 16:
        x, y, r = rng.uniform(10, W - 10), rng.uniform(10, 590), rng.uniform(6, 12)
        if PLATE[0] - r <= x <= PLATE[2] + r and PLATE[1] - r <= y <= PLATE[3] + r:
            continue
        body += _star(x, y, r, rng.choice(["#FFFFFF", "#FFE45C", "#FFB3D1"]))
        placed += 1
    x0, y0, x1, y1 = PLATE
    body += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="30" fill="#FFFFFF" opacity="0.78"/>'
    body += f'<path d="M0 640 Q120 590 240 620 T480 600 V{H} H0 Z" fill="url(#hill)"/>'
    for cat, name, cx, bottom, height in PARADE:
        body += _animal(ctx, tmp, cat, name, cx, bottom, height)
    png = os.path.join(tmp, "ending.png")
    K.render(K.svg_document(W, H, body, defs), png)
    jpeg(ctx, png, ctx.asset("gfx", "ui", "Ending.jpg"), 85)


def menu_back(ctx, tmp):
    sdefs, sbody = scenery.land("Cute", "menu", grid=None)
    art = (f'<svg x="-60" y="0" width="600" height="800" viewBox="0 0 {scenery.W} {scenery.H}" preserveAspectRatio="none">'
           f'<defs>{sdefs}</defs>{sbody}</svg>')
    defs = STICKER
    for cat, name, cx, bottom, height in [("Africa", "Elephant", 70, 815, 190), ("Africa", "Giraffe", 400, 815, 220),
                                          ("Cute", "Chick", 250, 812, 110)]:
        art += _animal(ctx, tmp, cat, name, cx, bottom, height)
    png = os.path.join(tmp, "menu.png")
    K.render(K.svg_document(W, H, art, defs), png)
    jpeg(ctx, png, ctx.asset("gfx", "ui", "BackMenu.jpg"), 85)


def game_back(ctx, tmp):
    defs = K.linear_gradient("back", "#BFE8FF", "#E8F7FF")
    paw = ('<g fill="#FFFFFF" opacity="0.55"><ellipse cx="0" cy="8" rx="11" ry="9"/><circle cx="-11" cy="-6" r="4.5"/>'
           '<circle cx="-4" cy="-12" r="4.5"/><circle cx="4" cy="-12" r="4.5"/><circle cx="11" cy="-6" r="4.5"/></g>')
    body = f'<rect width="{W}" height="{H}" fill="url(#back)"/>'
    for row in range(11):
        for col in range(6):
            x, y = col * 84 + (42 if row % 2 else 0) + 20, row * 78 + 30
            body += f'<g transform="translate({x} {y}) rotate({(row * 37 + col * 23) % 60 - 30})">{paw}</g>'
    png = os.path.join(tmp, "game.png")
    K.render(K.svg_document(W, H, body, defs), png)
    jpeg(ctx, png, ctx.asset("gfx", "ui", "BackGame.jpg"), 85)


def run(ctx):
    with tempfile.TemporaryDirectory() as tmp:
        how_to(ctx, tmp)
        ending(ctx, tmp)
        menu_back(ctx, tmp)
        game_back(ctx, tmp)


def credits(ctx):
    tool = "drawn by `tools/content/step_scenes.py`"
    clip = "public domain (Open Clip Art Library dedication); the rest ours"
    return "Scene pictures", [
        ("gfx/ui/HowTo.jpg", "our own drawing around the picture gfx/Africa/Elephant.jpg", clip, tool),
        ("gfx/ui/Ending.jpg", "our own drawing with animals of the puzzle pictures (openclipart-svg drawings and ours)", clip, tool),
        ("gfx/ui/BackMenu.jpg", "our own landscape with animals of the puzzle pictures", clip, tool),
        ("gfx/ui/BackGame.jpg", "our own drawing", "ours, as the game", tool),
    ]

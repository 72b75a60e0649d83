"""Maps: the six 480 x 800 big maps of the category screens (a continent from Debian's
openclipart-svg maps, coloured in our style, with a trail through the thumbnails' places)
and the world map of the map screen, with one spot per category."""
import os
import random

import catalogue as C
import scenery
import svgkit as K
from imaging import STICKER, data_uri, jpeg, magick, size

SCREEN_W, SCREEN_H = 480, 800
THUMB_W, THUMB_H = 96, 128
TOP, BOTTOM = 96, 676  # thumbnails stay between the top bar and the bottom buttons

# Continent maps: source file, zoom beyond fitting the whole land in the screen, land colours.
CONTINENTS = {
    "Africa": ("geography/africa_01.svg", 1.15, "#F4C95D", "#8BC34A"),
    "America": ("geography/world_map_02.svg", 1.05, "#9CCC65", "#43A047"),
    "Asia": ("geography/world_map_01.svg", 1.7, "#FFB74D", "#E57373"),
    "Australia": ("geography/australia_01.svg", 1.45, "#FFAB5E", "#E0703A"),
    "Europe": ("geography/europe_01.svg", 1.55, "#A5D6A7", "#4DB6AC"),
}
WORLD = "geography/world_map_saint_.svg"

# The map screen: where each category's spot is on the world map (centre, in screen pixels).
SPOTS = {"Cute": (418, 224), "America": (150, 150), "Europe": (100, 500), "Africa": (112, 650),
         "Asia": (300, 470), "Australia": (390, 720)}


def thumb_places(count):
    """Top-left corners of the thumbnails: rows of three and two in turn, a winding trail."""
    rows, left = [], count
    while left > 0:
        take = min(left, 3 if len(rows) % 2 == 0 else 2)
        rows.append(take)
        left -= take
    gap = (BOTTOM - TOP - len(rows) * THUMB_H) / max(1, len(rows) - 1) if len(rows) > 1 else 0
    places = []
    for r, n in enumerate(rows):
        y = int(TOP + r * (THUMB_H + gap))
        xs = [36, 192, 348][:n] if n == 3 else [114, 270][:n]
        if r % 2 == 1:
            xs = list(reversed(xs))
        places += [(x, y) for x in xs]
    return places


def _land_mask(ctx, source, tmp, width):
    raw = os.path.join(tmp, "map.png")
    K.render_file(os.path.join(C.CLIPART, source), raw, width, width * 2)
    mask = os.path.join(tmp, "mask.png")
    # Land is drawn opaque; the sea of these maps is a pale, half-transparent blue.
    magick(ctx, raw, "-alpha", "extract", "-threshold", "60%", "-trim", "+repage",
            "-transparent", "black", mask)
    return mask


def _ocean(rng):
    defs = K.linear_gradient("ocean", "#8ED8F8", "#3D9BE0")
    body = f'<rect width="{SCREEN_W}" height="{SCREEN_H}" fill="url(#ocean)"/>'
    for col in range(4):
        for row in range(7):
            x, y = col * 120 + rng.uniform(10, 100), row * 115 + rng.uniform(10, 100)
            body += (f'<path d="M{x:.1f} {y:.1f} q8 -8 16 0 t16 0" fill="none" stroke="#FFFFFF" stroke-width="3" '
                     'stroke-linecap="round" opacity="0.55"/>')
    return defs, body


def _trail(places):
    pts = " ".join(f"{x + THUMB_W / 2} {y + THUMB_H / 2}" for x, y in places)
    return (f'<polyline points="{pts}" fill="none" stroke="{K.OUTLINE}" stroke-width="14" stroke-linejoin="round" opacity="0.5"/>'
            f'<polyline points="{pts}" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-dasharray="16 12" '
            'stroke-linejoin="round"/>')


def big_map(ctx, category, places, tmp):
    rng = random.Random(f"map/{category}")
    if category == "Cute":
        defs, body = scenery.land("Cute", "map/Cute")
        art = (f'<svg x="-60" y="0" width="600" height="800" viewBox="0 0 {scenery.W} {scenery.H}" '
               f'preserveAspectRatio="none"><defs>{defs}</defs>{body}</svg>')
        svg = K.svg_document(SCREEN_W, SCREEN_H, art + _trail(places))
    else:
        source, zoom, light, dark = CONTINENTS[category]
        mask = _land_mask(ctx, source, tmp, 1000)
        w, h = size(ctx, mask)
        scale = min((SCREEN_W - 20) / w, (SCREEN_H - 40) / h) * zoom
        mw, mh = w * scale, h * scale
        x, y = (SCREEN_W - mw) / 2, (SCREEN_H - mh) / 2
        defs, body = _ocean(rng)
        defs += (K.linear_gradient("land", light, dark) + STICKER
                 + f'<mask id="shape" maskUnits="userSpaceOnUse" x="0" y="0" width="{SCREEN_W}" height="{SCREEN_H}">'
                   f'<image x="{x:.1f}" y="{y:.1f}" width="{mw:.1f}" height="{mh:.1f}" preserveAspectRatio="none" '
                   f'xlink:href="{data_uri(mask)}" filter="url(#white)"/></mask>')
        body += (f'<g filter="url(#sticker)"><g mask="url(#shape)"><rect width="{SCREEN_W}" height="{SCREEN_H}" '
                 'fill="url(#land)"/></g></g>')
        svg = K.svg_document(SCREEN_W, SCREEN_H, body + _trail(places), defs)
    png = os.path.join(tmp, "bigmap.png")
    K.render(svg, png)
    jpeg(ctx, png, ctx.asset("gfx", "BigMap", category + ".jpg"), 85)


# Parts of the world silhouette (source pixels of a 1000-wide rendering) and their colours.
REGIONS = [
    ("America", "#8E7CF0", "0,0 470,0 470,493 0,493"),
    ("Europe", "#42A5F5", "470,0 700,0 700,170 640,200 470,200"),
    ("Africa", "#FFA726", "460,200 600,200 615,230 660,300 700,330 700,493 460,493"),
    ("Australia", "#FFCA28", "800,340 1000,340 1000,493 800,493"),
    ("Asia", "#EF5350", "600,0 1000,0 1000,340 700,340 700,330 660,300 615,230 640,200 700,170 700,0"),
]
# The world is cut in two and stacked for the tall screen: (outline of the part in source
# pixels, scale, screen offset). The eastern part leaves Iceland out but keeps West Africa.
HALVES = [("0,0 470,0 470,493 0,493", 0.75, (4, 24)),
          ("500,20 1000,20 1000,470 455,470 455,200 500,200", 0.88, (-403, 386))]


def _cute_island(x, y):
    """A heart-shaped meadow island with flowers, the place of the "Cute" set."""
    heart = (f'M{x} {y + 46} C{x - 78} {y - 4} {x - 50} {y - 70} {x} {y - 34} '
             f'C{x + 50} {y - 70} {x + 78} {y - 4} {x} {y + 46} Z')
    flowers = "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="6" fill="{c}"/><circle cx="{x + dx}" cy="{y + dy}" r="2.5" fill="#FFD93B"/>'
                      for dx, dy, c in [(-38, -30, "#FF6B8B"), (36, -32, "#FFFFFF"), (-44, 2, "#B388FF"),
                                        (44, 0, "#FF8A50"), (-20, 28, "#FFFFFF"), (22, 26, "#FF6B8B")])
    return f'<g filter="url(#sticker)"><path d="{heart}" fill="#8ED36A"/></g>{flowers}'


def _spot(x, y):
    return (f'<circle cx="{x}" cy="{y}" r="30" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="9 7"/>'
            f'<circle cx="{x}" cy="{y}" r="15" fill="#FFFFFF" stroke="{K.OUTLINE}" stroke-width="4"/>'
            f'<circle cx="{x}" cy="{y}" r="7" fill="#FF5252"/>')


def world_map(ctx, tmp):
    rng = random.Random("map/world")
    raw = os.path.join(tmp, "world.png")
    K.render_file(os.path.join(C.CLIPART, WORLD), raw, 1000, 1000)
    mask = os.path.join(tmp, "worldmask.png")
    magick(ctx, raw, "-alpha", "extract", "-threshold", "50%", "-transparent", "black", mask)
    w, h = size(ctx, mask)
    uri = data_uri(mask)
    defs, body = _ocean(rng)
    defs += STICKER
    for i, (outline, scale, (ox, oy)) in enumerate(HALVES):
        clip = f'<clipPath id="half{i}"><polygon points="{outline}"/></clipPath>'
        defs += (clip + f'<mask id="world{i}" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
                 f'<image width="{w}" height="{h}" xlink:href="{uri}" filter="url(#white)"/></mask>')
        regions = "".join(f'<polygon points="{pts}" fill="{colour}"/>' for _, colour, pts in REGIONS)
        body += (f'<g transform="translate({ox} {oy}) scale({scale})"><g filter="url(#sticker)"><g clip-path="url(#half{i})">'
                 f'<g mask="url(#world{i})">{regions}</g></g></g></g>')
    body += _cute_island(*SPOTS["Cute"])
    for name, (x, y) in SPOTS.items():
        body += _spot(x, y)
    png = os.path.join(tmp, "worldmap.png")
    K.render(K.svg_document(SCREEN_W, SCREEN_H, body, defs), png)
    jpeg(ctx, png, ctx.asset("gfx", "ui", "WorldMap.jpg"), 85)


def credits():
    rows = []
    for cat, (source, *_rest) in CONTINENTS.items():
        rows.append((f"gfx/BigMap/{cat}.jpg", f"Debian package openclipart-svg, outline of `{source}`, coloured by us",
                     "public domain (Open Clip Art Library dedication); colouring ours", "drawn by `tools/content/maps.py`"))
    rows.append(("gfx/BigMap/Cute.jpg", "our own landscape", "ours, as the game", "drawn by `tools/content/maps.py`"))
    rows.append(("gfx/ui/WorldMap.jpg", f"Debian package openclipart-svg, outline of `{WORLD}`, cut and coloured by us",
                 "public domain (Open Clip Art Library dedication); colouring ours", "drawn by `tools/content/maps.py`"))
    return rows

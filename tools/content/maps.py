"""Maps: the six 480 x 800 big maps of the category screens (a continent from Natural Earth's
coastlines, coloured in our style, with a trail through the thumbnails' places), the board
behind the player's own photos, and the world map of the map screen, with one spot per
category."""
import math
import os
import random
import subprocess

import scenery
import svgkit as K
from imaging import STICKER, jpeg

SCREEN_W, SCREEN_H = 480, 800
THUMB_W, THUMB_H = 96, 128
TOP, BOTTOM = 96, 676  # thumbnails stay between the top bar and the bottom buttons

# Continent maps: Natural Earth's regions shown (below), the longitudes and latitudes of the
# frame (west, east, north, south), the zoom beyond fitting that frame into the screen (the
# sides may then run off it) and the land colours.
CONTINENTS = {
    "Africa": (("Africa",), (-20, 52, 38, -36), 1.15, "#F4C95D", "#8BC34A"),
    "America": (("North America", "South America"), (-170, -20, 80, -56), 1.1, "#9CCC65", "#43A047"),
    "Asia": (("Asia",), (26, 150, 78, -11), 1.5, "#FFB74D", "#E57373"),
    "Australia": (("Oceania",), (110, 180, -5, -48), 1.3, "#FFAB5E", "#E0703A"),
    "Europe": (("Europe",), (-25, 62, 72, 34), 1.5, "#A5D6A7", "#4DB6AC"),
}

# The map screen: where each category's spot is on the world map (centre, in screen pixels).
SPOTS = {"Cute": (130, 300), "America": (205, 120), "Europe": (96, 510), "Africa": (112, 650),
         "Asia": (290, 540), "Australia": (385, 700), "MyPhotos": (235, 728)}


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
        defs, body = scenery.land("Cute", "map/Cute", grid=None)
        art = (f'<svg x="-60" y="0" width="600" height="800" viewBox="0 0 {scenery.W} {scenery.H}" '
               f'preserveAspectRatio="none"><defs>{defs}</defs>{body}</svg>')
        svg = K.svg_document(SCREEN_W, SCREEN_H, art + _trail(places))
    else:
        regions, (west, east, north, south), zoom, light, dark = CONTINENTS[category]
        # Longitudes shrink by the cosine of the middle latitude, so the land keeps its shape.
        squeeze = math.cos(math.radians((north + south) / 2))
        k = min((SCREEN_W - 20) / ((east - west) * squeeze), (SCREEN_H - 40) / (north - south)) * zoom
        left = (SCREEN_W - (east - west) * squeeze * k) / 2
        top = (SCREEN_H - (north - south) * k) / 2
        defs, body = _ocean(rng)
        defs += (f'<linearGradient id="land" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{SCREEN_W}" y2="{SCREEN_H}">'
                 f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>' + STICKER)
        fill = 'fill="url(#land)" stroke="url(#land)" stroke-width="1.5" stroke-linejoin="round"'
        land = _land(_natural_earth(ctx, tmp), regions, (west, north, k * squeeze, k, left, top), fill, "Asia" in regions)
        body += f'<g filter="url(#sticker)">{land}</g>'
        svg = K.svg_document(SCREEN_W, SCREEN_H, body + _trail(places), defs)
    png = os.path.join(tmp, "bigmap.png")
    K.render(svg, png)
    jpeg(ctx, png, ctx.asset("gfx", "BigMap", category + ".jpg"), 85)


# The world map comes from Natural Earth's countries at the 1:110 million scale (public domain),
# as Debian's r-cran-rnaturalearthdata holds them; R writes each country's outer rings as text.
NATURAL_EARTH_EXPORT = """
suppressMessages(library(sp))
data(countries110, package = "rnaturalearthdata")
out <- file(commandArgs(TRUE)[1], "w")
for (i in seq_along(countries110@polygons)) {
  for (p in countries110@polygons[[i]]@Polygons) {
    if (p@hole) next
    xy <- p@coords
    writeLines(paste(countries110@data$continent[i], countries110@data$admin[i],
                     paste(sprintf("%.2f,%.2f", xy[, 1], xy[, 2]), collapse = " "), sep = "\t"), out)
  }
}
close(out)
"""
# Land colours (light, dark) of the map's regions, by Natural Earth's continent names. Russia,
# which Natural Earth counts as Europe, is Asian east of the Urals (URALS, degrees east).
REGION_COLOURS = {"North America": ("#B9A6FF", "#7A5CE0"), "South America": ("#AE95FA", "#6A4CD0"),
                  "Europe": ("#8ED0FF", "#2E86DE"), "Africa": ("#FFD36E", "#F08A1C"),
                  "Asia": ("#FF9A8A", "#D8423C"), "Oceania": ("#FFE98A", "#F2B01E")}
URALS = 60.0
# The world is cut in two and stacked for the tall screen: the regions of each half, the
# longitude and latitude of its top-left corner, pixels per degree (the same both ways), and
# where that corner sits on the screen.
HALVES = [(("North America", "South America"), -170.0, 84.0, 2.8, 16, 6),
          (("Europe", "Africa", "Asia", "Oceania"), -20.0, 80.0, 2.5, 0, 440)]
MIN_ISLAND = 6.0  # square pixels: smaller islands are left out


def _natural_earth(ctx, tmp):
    """Outer rings of the countries: [(continent, country, [(lon, lat), ...]), ...]."""
    script, out = os.path.join(tmp, "export.R"), os.path.join(tmp, "countries.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(NATURAL_EARTH_EXPORT)
    subprocess.run([ctx.rscript, "--vanilla", script, out], check=True)
    rings = []
    with open(out, encoding="utf-8") as f:
        for line in f:
            continent, country, points = line.rstrip("\n").split("\t")
            rings.append((continent, country, [tuple(map(float, p.split(","))) for p in points.split()]))
    return rings


def _outline(ring, lon0, lat0, kx, ky, left, top):
    """The ring projected (equirectangular, kx and ky pixels a degree) to screen pixels and
    thinned to points at least a pixel apart, as SVG path data; empty for a speck."""
    pts = []
    for lon, lat in ring:
        p = (left + (lon - lon0) * kx, top + (lat0 - lat) * ky)
        if not pts or abs(p[0] - pts[-1][0]) + abs(p[1] - pts[-1][1]) >= 1.2:
            pts.append(p)
    area = abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]))) / 2
    if len(pts) < 3 or area < MIN_ISLAND:
        return ""
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def _cute_island(x, y):
    """A heart-shaped meadow island with flowers, the place of the "Cute" set."""
    heart = (f'M{x} {y + 46} C{x - 78} {y - 4} {x - 50} {y - 70} {x} {y - 34} '
             f'C{x + 50} {y - 70} {x + 78} {y - 4} {x} {y + 46} Z')
    flowers = "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="6" fill="{c}"/><circle cx="{x + dx}" cy="{y + dy}" r="2.5" fill="#FFD93B"/>'
                      for dx, dy, c in [(-38, -30, "#FF6B8B"), (36, -32, "#FFFFFF"), (-44, 2, "#B388FF"),
                                        (44, 0, "#FF8A50"), (-20, 28, "#FFFFFF"), (22, 26, "#FF6B8B")])
    return f'<g filter="url(#sticker)"><path d="{heart}" fill="#8ED36A"/></g>{flowers}'


def _photo_island(x, y):
    """A snapshot floating in the sea, slightly turned: the place of the player's own photos."""
    scene = (f'<rect x="-34" y="-30" width="68" height="48" fill="#8ED8F8"/>'
             f'<path d="M-34 18 L-34 2 Q-14 -14 4 0 Q18 -10 34 2 L34 18 Z" fill="#7CC96A"/>'
             f'<circle cx="20" cy="-17" r="7" fill="#FFD93B"/>')
    return (f'<g transform="translate({x} {y}) rotate(-6)"><g filter="url(#sticker)">'
            f'<rect x="-42" y="-38" width="84" height="76" rx="4" fill="#FFFFFF"/></g>{scene}'
            f'<rect x="-34" y="-30" width="68" height="48" fill="none" stroke="{K.OUTLINE}" stroke-width="2"/></g>')


def photo_board(ctx, tmp):
    """The board behind the player's own photos: a warm wall with soft dots and a few hearts
    and stars, calm enough for a page of sixteen thumbnails."""
    rng = random.Random("map/MyPhotos")
    defs = K.linear_gradient("wall", "#FFE7C2", "#F7C9A3")
    body = f'<rect width="{SCREEN_W}" height="{SCREEN_H}" fill="url(#wall)"/>'
    for row in range(20):
        for col in range(12):
            body += (f'<circle cx="{col * 40 + (row % 2) * 20 + 10}" cy="{row * 40 + 20}" r="3" '
                     'fill="#FFFFFF" opacity="0.45"/>')
    for _ in range(14):
        x, y, size = rng.uniform(10, 470), rng.uniform(90, 790), rng.uniform(10, 18)
        colour = rng.choice(["#FF8FA3", "#FFD166", "#9AD0F5", "#B8E986"])
        if rng.random() < 0.5:
            body += (f'<path d="M{x:.1f} {y + size * 0.9:.1f} C{x - size * 1.6:.1f} {y - size * 0.1:.1f} '
                     f'{x - size:.1f} {y - size * 1.4:.1f} {x:.1f} {y - size * 0.6:.1f} C{x + size:.1f} {y - size * 1.4:.1f} '
                     f'{x + size * 1.6:.1f} {y - size * 0.1:.1f} {x:.1f} {y + size * 0.9:.1f} Z" fill="{colour}" opacity="0.5"/>')
        else:
            pts = " ".join(f"{x + size * (1 if k % 2 == 0 else 0.45) * math.sin(k * math.pi / 5):.1f},"
                           f"{y - size * (1 if k % 2 == 0 else 0.45) * math.cos(k * math.pi / 5):.1f}" for k in range(10))
            body += f'<polygon points="{pts}" fill="{colour}" opacity="0.5"/>'
    png = os.path.join(tmp, "photoboard.png")
    K.render(K.svg_document(SCREEN_W, SCREEN_H, body, defs), png)
    jpeg(ctx, png, ctx.asset("gfx", "BigMap", "MyPhotos.jpg"), 85)


def _spot(x, y):
    return (f'<circle cx="{x}" cy="{y}" r="30" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="9 7"/>'
            f'<circle cx="{x}" cy="{y}" r="15" fill="#FFFFFF" stroke="{K.OUTLINE}" stroke-width="4"/>'
            f'<circle cx="{x}" cy="{y}" r="7" fill="#FF5252"/>')


def _land(rings, regions, frame, fill, east_of_urals):
    """The countries of the regions in one colour, for a big map: frame is (west, north, kx, ky,
    left, top). Russia is cut at the Urals: its east belongs to Asia, its west to Europe."""
    west, north, kx, ky, left, top = frame
    urals_x = left + (URALS - west) * kx
    x, width = (urals_x, SCREEN_W * 2) if east_of_urals else (-SCREEN_W, urals_x + SCREEN_W)
    cut = f'<clipPath id="urals"><rect x="{x:.1f}" y="0" width="{width:.1f}" height="{SCREEN_H}"/></clipPath>'
    land, russia = "", ""
    for continent, country, ring in rings:
        d = _outline(ring, west, north, kx, ky, left, top)
        if not d:
            continue
        if country == "Russia":
            russia += f'<path d="{d}" {fill}/>'
        elif continent in regions:
            land += f'<path d="{d}" {fill}/>'
    if "Europe" in regions or east_of_urals:
        land += f'<defs>{cut}</defs><g clip-path="url(#urals)">{russia}</g>'
    return land


def world_map(ctx, tmp):
    rng = random.Random("map/world")
    rings = _natural_earth(ctx, tmp)
    defs, body = _ocean(rng)
    defs += STICKER
    defs += ('<linearGradient id="sheen" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
             '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>')
    for h, (regions, lon0, lat0, k, left, top) in enumerate(HALVES):
        urals_x = left + (URALS - lon0) * k
        defs += (f'<clipPath id="west{h}"><rect x="-100" y="0" width="{urals_x + 100:.1f}" height="{SCREEN_H}"/></clipPath>'
                 f'<clipPath id="east{h}"><rect x="{urals_x:.1f}" y="0" width="{SCREEN_W}" height="{SCREEN_H}"/></clipPath>')
        # One gradient per region over the whole half, so neighbouring countries match; each
        # country is stroked in its own fill to close the seams between them.
        defs += "".join(f'<linearGradient id="land{h}{i}" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" '
                        f'y2="{top + 140 * k:.0f}"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/>'
                        '</linearGradient>' for i, (light, dark) in enumerate(REGION_COLOURS.values()))
        land, paths = "", {}
        for continent, country, ring in rings:
            if continent in regions:
                paths.setdefault(continent, []).append((country, _outline(ring, lon0, lat0, k, k, left, top)))
        for i, name in enumerate(REGION_COLOURS):
            if name not in paths:
                continue
            fill = f'fill="url(#land{h}{i})" stroke="url(#land{h}{i})" stroke-width="1.5" stroke-linejoin="round"'
            land += "".join(f'<path d="{d}" {fill}/>' for country, d in paths[name] if d and country != "Russia")
            if name in ("Europe", "Asia"):
                russia = "".join(f'<path d="{d}" {fill}/>' for country, d in paths.get("Europe", []) if d and country == "Russia")
                land += f'<g clip-path="url(#{"west" if name == "Europe" else "east"}{h})">{russia}</g>'
        shape = "".join(f'<path d="{d}"/>' for group in paths.values() for _, d in group if d)
        defs += f'<clipPath id="landshape{h}">{shape}</clipPath>'
        body += (f'<g filter="url(#sticker)">{land}</g>'
                 f'<rect x="0" y="{top}" width="{SCREEN_W}" height="{120 * k / 2.5:.0f}" fill="url(#sheen)" opacity="0.35" '
                 f'clip-path="url(#landshape{h})"/>')
    body += _cute_island(*SPOTS["Cute"]) + _photo_island(*SPOTS["MyPhotos"])
    for name, (x, y) in SPOTS.items():
        body += _spot(x, y)
    png = os.path.join(tmp, "worldmap.png")
    K.render(K.svg_document(SCREEN_W, SCREEN_H, body, defs), png)
    jpeg(ctx, png, ctx.asset("gfx", "ui", "WorldMap.jpg"), 85)


def credits():
    rows = []
    for cat in CONTINENTS:
        rows.append((f"gfx/BigMap/{cat}.jpg", "Natural Earth's 1:110m countries (Debian package r-cran-rnaturalearthdata), "
                     "projected, simplified and coloured by us", "public domain (Natural Earth); drawing ours",
                     "drawn by `tools/content/maps.py` (R for the export)"))
    rows.append(("gfx/BigMap/Cute.jpg", "our own landscape", "ours, as the game", "drawn by `tools/content/maps.py`"))
    rows.append(("gfx/BigMap/MyPhotos.jpg", "our own drawing", "ours, as the game", "drawn by `tools/content/maps.py`"))
    rows.append(("gfx/ui/WorldMap.jpg", "Natural Earth's 1:110m countries (Debian package r-cran-rnaturalearthdata), "
                 "projected, simplified and coloured by us", "public domain (Natural Earth); drawing ours",
                 "drawn by `tools/content/maps.py` (R for the export)"))
    return rows

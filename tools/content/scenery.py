"""Backgrounds of the puzzle pictures (480 x 640): three landscapes per category (different
times of day, seasons, landmarks and plants) and three underwater scenes each for the sea and
for rivers. The picture's own grid is passed in: every piece of it gets props of its own
(clouds, balloons, birds, leaves, flowers, stones, fish, ...) at seeded random places, so
that no piece is plain sky, water or ground."""
import math
import random

import landmarks as L
import props as P
import svgkit as K

W, H = 480, 640
HORIZON = 420  # where the ground starts


class Look:
    """One landscape: sky, hills and ground colours, trees, what stands on the horizon, what
    shines in the sky, and the props spread over the sky and over the ground."""

    def __init__(self, sky, hills, ground, trees, horizon=None, light="sun", sky_props=(), ground_props=(),
                 grass="#4E9A2A", fence=False, rainbow=False):
        self.sky, self.hills, self.ground, self.trees = sky, hills, ground, trees
        self.horizon, self.light, self.fence, self.rainbow, self.grass = horizon, light, fence, rainbow, grass
        self.sky_props, self.ground_props = sky_props, ground_props


DAY_SKY = (P.cloud, P.flock, P.balloon, P.kite)
MEADOW = (P.flowers, P.grass, P.mushrooms, P.stones, P.bush)

LOOKS = {
    "Africa": [
        Look(("#FFB85C", "#FFF1C2"), ("#E9A65A", "#D79A3E"), ("#E8C45C", "#C99A35"), "acacia",
             lambda rng, h: L.snowy_peaks(rng, h, "#B59AC2", 1, flat_top=True), "sun",
             (P.cloud, P.flock, P.butterfly), (P.dry_grass, P.stones, P.flowers), "#B5872A"),
        Look(("#FF7A59", "#FFD27A"), ("#C8703A", "#B05A2A"), ("#D9A24A", "#B07A2A"), "baobab",
             lambda rng, h: L.setting_sun(rng.choice([150, 330]), h), None,
             (P.flock, lambda x, y, s, rng: P.cloud(x, y, s, rng, "#FFE0D0", "#E08A70")), (P.dry_grass, P.stones), "#A8742A"),
        Look(("#6CC4F2", "#FFF0C8"), ("#F0C878", "#E2AE5A"), ("#F2D28A", "#DDB063"), "palm",
             lambda rng, h: L.pyramids(rng.choice([140, 320]), h), "sun",
             (P.cloud, P.balloon, P.flock), (P.stones, P.dry_grass, P.shells), "#B5872A"),
    ],
    "America": [
        Look(("#5DB8F5", "#D6F0FF"), ("#6FBF5A", "#5AA742"), ("#86CF5C", "#5AA742"), "pine",
             lambda rng, h: L.snowy_peaks(rng, h, "#9C8BD6"), "sun", DAY_SKY, MEADOW),
        Look(("#FFC27A", "#FFF0D8"), ("#D9A55A", "#C28A3E"), ("#C9B25A", "#A88A3A"), "maple",
             None, "sun", (P.leaves, P.cloud, P.flock), (P.leaves, P.mushrooms, P.bush, P.stones)),
        Look(("#4FB0F0", "#FFE6C0"), ("#E0A070", "#C8805A"), ("#E8B47A", "#C98D55"), "cactus",
             lambda rng, h: L.mesa(110, h) + L.mesa(360, h, 120, 80), "sun",
             (P.cloud, P.balloon, P.flock), (P.cacti, P.stones, P.dry_grass), "#B5872A"),
    ],
    "Asia": [
        Look(("#8FD3F2", "#F2FBFF"), ("#9CCB8A", "#74B86A"), ("#8DD06B", "#5FA84A"), "bamboo",
             lambda rng, h: L.snowy_peaks(rng, h, "#8FA8D8", 1), "sun", DAY_SKY, MEADOW),
        Look(("#FFC6DD", "#FFF4F8"), ("#A8D8A0", "#8CC884"), ("#9ADB78", "#6CB852"), "cherry",
             lambda rng, h: L.pagoda(rng.choice([130, 350]), h), "sun", (P.petals, P.cloud, P.kite), (P.petals, P.flowers, P.grass)),
        Look(("#3F7BD0", "#FFB38A"), ("#4E8E5A", "#3E7A4A"), ("#5FA84A", "#3E8A34"), "palm",
             None, "moon", (P.stars, P.cloud, P.butterfly), (P.bush, P.flowers, P.grass)),
    ],
    "Australia": [
        Look(("#4FB3F0", "#CFEFFF"), ("#D9774A", "#C8643A"), ("#E79A5A", "#C8703A"), "gum",
             lambda rng, h: L.red_rock(rng.choice([130, 350]), h), "sun", (P.cloud, P.flock, P.kite),
             (P.dry_grass, P.stones, P.flowers), "#B5872A"),
        Look(("#48B8F5", "#E0F7FF"), ("#F2DDA0", "#EBCF88"), ("#F6DFA0", "#E2BC6A"), "palm",
             lambda rng, h: L.beach_sea(h, W), "sun", (P.cloud, P.balloon, P.flock), (P.shells, P.starfish, P.stones)),
        Look(("#1E2A6E", "#7A5AB8"), ("#8A4A3A", "#733A2E"), ("#B86A3E", "#8A4A2A"), "gum",
             lambda rng, h: L.red_rock(rng.choice([130, 350]), h), "moon", (P.stars,), (P.dry_grass, P.stones), "#B5872A"),
    ],
    "Europe": [
        Look(("#6EC3F5", "#E4F6FF"), ("#8FC7A0", "#6DB873"), ("#8ED36A", "#5CAF45"), "oak",
             lambda rng, h: L.castle(rng.choice([130, 350]), h), "sun", DAY_SKY, MEADOW),
        Look(("#7CCBF8", "#F0FAFF"), ("#A8D890", "#8CC874"), ("#9ADB78", "#6CB852"), "oak",
             lambda rng, h: L.windmill(rng.choice([120, 360]), h, rng.uniform(0, 45)), "sun",
             (P.cloud, P.kite, P.flock), (P.tulips, P.grass, P.flowers)),
        Look(("#9FC8E8", "#EEF6FF"), ("#E8F0F8", "#D8E4F0"), ("#F4F8FC", "#DCE6F0"), "snowpine",
             None, "sun", (P.snow, P.cloud), (P.bush, P.stones, lambda x, y, s, rng: L.tree("snowpine", x, y + 30 * s, 0.6 * s, rng)), "#7A9A6A"),
    ],
    "Cute": [
        Look(("#9ED8FF", "#FFF0FA"), ("#B8E3A0", "#8FD585"), ("#A5E07E", "#78C35C"), "sunflower",
             lambda rng, h: L.barn(rng.choice([130, 350]), h), "sun", (P.balloon, P.cloud, P.butterfly), MEADOW,
             fence=True, rainbow=True),
        Look(("#B9E6FF", "#FFF6E0"), ("#C8E8A8", "#A8D888"), ("#A5E07E", "#78C35C"), "sunflower",
             None, "sun", (P.balloon, P.kite, P.butterfly, P.cloud), (P.flowers, P.tulips, P.mushrooms), rainbow=True),
        Look(("#6A5ACD", "#FFB6D5"), ("#9CC890", "#7CB874"), ("#8ED36A", "#5CAF45"), "sunflower",
             None, "moon", (P.stars, P.balloon), (P.flowers, P.mushrooms, P.grass), fence=True),
    ],
}


def _hills(rng, base, amp, colour, count):
    pts = [f"M0 {H}", f"L0 {base}"]
    step = W / count
    for i in range(count):
        x0 = i * step
        peak = base - amp * rng.uniform(0.5, 1.0)
        pts.append(f"Q{x0 + step / 2:.1f} {peak:.1f} {x0 + step:.1f} {base - rng.uniform(0, amp * 0.3):.1f}")
    pts.append(f"L{W} {H} Z")
    return f'<path d="{" ".join(pts)}" fill="{colour}" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3"/>'


def _fence(y):
    posts = "".join(f'<path d="M{x} {y} V{y - 56} L{x + 9} {y - 66} L{x + 18} {y - 56} V{y} Z" fill="#FFFFFF" stroke="#B89878" stroke-width="2"/>'
                    for x in range(-6, W, 34))
    return (f'<rect x="0" y="{y - 46}" width="{W}" height="9" fill="#FFFFFF" stroke="#B89878" stroke-width="2"/>'
            f'<rect x="0" y="{y - 22}" width="{W}" height="9" fill="#FFFFFF" stroke="#B89878" stroke-width="2"/>{posts}')


def _rainbow(rng):
    cx, cy = rng.choice([120, 360]), HORIZON - 10
    colours = ["#FF5252", "#FFA726", "#FFEE58", "#66BB6A", "#42A5F5", "#AB47BC"]
    return "".join(f'<path d="M{cx - r} {cy} A{r} {r} 0 0 1 {cx + r} {cy}" fill="none" stroke="{c}" stroke-width="12" opacity="0.7"/>'
                   for r, c in zip(range(230, 160, -12), colours))


def _cells(grid):
    """The pieces of a columns x rows cut: (x, y, width, height) of each."""
    columns, rows = grid
    cw, ch = W / columns, H / rows
    return [(c * cw, r * ch, cw, ch) for r in range(rows) for c in range(columns)]


def _spread(rng, grid, top, bottom, kinds, busy=()):
    """Props in every piece whose middle lies between top and bottom: as many as the piece
    is large (one per 120 x 128, rounded up), each well inside it. Pieces in busy (column, row) already
    hold the sun or the moon and get none."""
    out = ""
    columns, _ = grid
    for i, (x, y, cw, ch) in enumerate(_cells(grid)):
        if not top <= y + ch / 2 < bottom or (i % columns, i // columns) in busy:
            continue
        count = max(1, math.ceil(cw * ch / (120 * 128) - 0.1))
        s = min(cw, ch) / 128
        for k in range(count):
            px = x + cw * rng.uniform(0.3, 0.7)
            py = y + ch * ((k + rng.uniform(0.35, 0.65)) / count)
            out += rng.choice(kinds)(px, py, s, rng)
    return out


def land(category, seed, variant=0, grid=(4, 5)):
    """The category's landscape number variant (of three) for a picture cut into grid
    (columns, rows): (defs, body). Without a grid the landscape has no props, for screens
    whose middle must stay calm (the menu, the set's map)."""
    rng = random.Random(seed)
    look = LOOKS[category][variant % len(LOOKS[category])]
    defs = K.linear_gradient("sky", *look.sky) + K.linear_gradient("ground", *look.ground)
    body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
    if look.rainbow:
        body += _rainbow(rng)
    columns = grid[0] if grid else 4
    light_col = rng.choice([0, columns - 1])
    light_x = (light_col + 0.5) * W / columns
    busy = {(light_col, 0)} if look.light else set()
    if look.light == "sun":
        body += L.sun(light_x, 64)
    elif look.light == "moon":
        body += L.moon(light_x, 66)
    if grid:
        body += _spread(rng, grid, 0, HORIZON - 60, look.sky_props, busy)
    if look.horizon:
        body += look.horizon(rng, HORIZON)
    body += _hills(rng, HORIZON - 40, 90, look.hills[0], 3)
    body += _hills(rng, HORIZON + 10, 60, look.hills[1], 2)
    body += f'<path d="M0 {HORIZON + 24} Q{W / 4} {HORIZON + 6} {W / 2} {HORIZON + 22} T{W} {HORIZON + 18} V{H} H0 Z" fill="url(#ground)"/>'
    if look.fence:
        body += _fence(HORIZON + 30)
    for x in (rng.uniform(40, 80), rng.uniform(400, 440)):
        if look.trees == "cactus":
            body += P.cacti(x, HORIZON + rng.uniform(40, 60), rng.uniform(1.6, 2.0), rng)
        else:
            body += L.tree(look.trees, x, HORIZON + rng.uniform(30, 60), rng.uniform(1.1, 1.4), rng)
    if grid:
        body += _spread(rng, grid, HORIZON + 20, H, look.ground_props)
    return defs, body


# Underwater looks: water top and bottom, sand, weed colours, and the props of water and floor.
SEA_LOOKS = [
    (("#8FDCFA", "#1E63B4"), ("#F6DFA0", "#E2BC6A"), ["#2E9E5B", "#44B86C", "#7CCB5A"], (P.school, P.bubbles, P.jelly, P.fish),
     (P.starfish, P.shells, P.pebbles)),
    (("#7FE0E8", "#12708E"), ("#EED9A0", "#D6B56A"), ["#4E8E3A", "#6BA83A", "#8FC24A"], (P.fish, P.bubbles, P.school),
     (P.starfish, P.pebbles, P.shells)),
    (("#A0C8FF", "#2A3E9E"), ("#F0D8B0", "#D0AE7A"), ["#2E9E8B", "#44B8A0", "#7CCBBA"], (P.jelly, P.bubbles, P.school),
     (P.shells, P.starfish, P.pebbles)),
]
FRESH_LOOKS = [
    (("#9FE8D0", "#2E8B78"), ("#C8B890", "#A08C60"), ["#2E7D32", "#558B2F", "#8BC34A"], (P.bubbles, P.fish, P.school),
     (P.pebbles, P.stones)),
    (("#B8F0C0", "#3A8A5A"), ("#B8A880", "#8C7A50"), ["#33691E", "#689F38", "#9CCC65"], (P.fish, P.bubbles, P.lily),
     (P.pebbles, P.stones)),
    (("#A8E0F0", "#2A6E8A"), ("#C0B090", "#98865E"), ["#2E7D5A", "#4E9A6A", "#7CBA8A"], (P.school, P.bubbles),
     (P.stones, P.pebbles)),
]


def water(seed, fresh=False, variant=0, grid=(4, 5)):
    rng = random.Random(seed)
    sea, sand, weeds, water_props, floor_props = (FRESH_LOOKS if fresh else SEA_LOOKS)[variant % 3]
    defs = (K.linear_gradient("sea", *sea) + K.linear_gradient("sand", *sand)
            + '<linearGradient id="ray" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.45"/>'
              '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>')
    body = f'<rect width="{W}" height="{H}" fill="url(#sea)"/>'
    body += ('<path d="M0 26 Q30 14 60 26 T120 26 T180 26 T240 26 T300 26 T360 26 T420 26 T480 26 V0 H0 Z" fill="#FFFFFF" '
             'opacity="0.6" stroke="#FFFFFF" stroke-width="3"/>')
    for col in range(4):
        x = col * 120 + rng.uniform(10, 90)
        body += f'<path d="M{x:.1f} 0 L{x + 40:.1f} 0 L{x + 110:.1f} {H * 0.75:.1f} L{x + 50:.1f} {H * 0.75:.1f} Z" fill="url(#ray)"/>'
    body += f'<path d="M0 {H - 90} Q120 {H - 120} 240 {H - 96} T480 {H - 100} V{H} H0 Z" fill="url(#sand)" stroke="#B8945A" stroke-width="3"/>'
    for x in (rng.uniform(20, 70), rng.uniform(410, 460), rng.uniform(150, 330)):
        for k in range(3):
            h = rng.uniform(120, 240)
            bx = x + (k - 1) * 14
            body += (f'<path d="M{bx:.1f} {H - 70} q-18 {-h / 4:.1f} 0 {-h / 2:.1f} q18 {-h / 4:.1f} 0 {-h / 2:.1f}" fill="none" '
                     f'stroke="{K.OUTLINE}" stroke-opacity="0.5" stroke-width="13" stroke-linecap="round"/>'
                     f'<path d="M{bx:.1f} {H - 70} q-18 {-h / 4:.1f} 0 {-h / 2:.1f} q18 {-h / 4:.1f} 0 {-h / 2:.1f}" fill="none" '
                     f'stroke="{weeds[k]}" stroke-width="9" stroke-linecap="round"/>')
    body += _spread(rng, grid, 0, H - 110, water_props)
    body += _spread(rng, grid, H - 110, H, floor_props)
    return defs, body

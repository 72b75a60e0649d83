"""Backgrounds of the puzzle pictures (480 x 640): sky, sun, clouds, hills, plants and
ground in the look of each category, or an underwater scene. Everything is placed from a
seeded random generator, spread so that each piece of a 4 x 5 grid shows something."""
import math
import random

import svgkit as K

W, H = 480, 640
HORIZON = 420  # where the ground starts

THEMES = {
    # sky top, sky bottom, far hills, near hills, ground top, ground bottom, plant kind
    "Africa": ("#FFB85C", "#FFF1C2", "#E9A65A", "#D79A3E", "#E8C45C", "#C99A35", "acacia"),
    "America": ("#5DB8F5", "#D6F0FF", "#9C8BD6", "#6FBF5A", "#86CF5C", "#5AA742", "pine"),
    "Asia": ("#8FD3F2", "#F2FBFF", "#9CCB8A", "#74B86A", "#8DD06B", "#5FA84A", "bamboo"),
    "Australia": ("#4FB3F0", "#CFEFFF", "#D9774A", "#C8643A", "#E79A5A", "#C8703A", "gum"),
    "Europe": ("#6EC3F5", "#E4F6FF", "#8FC7A0", "#6DB873", "#8ED36A", "#5CAF45", "oak"),
    "Cute": ("#9ED8FF", "#FFF0FA", "#B8E3A0", "#8FD585", "#A5E07E", "#78C35C", "flowers"),
}


def _cloud(x, y, s):
    puffs = [(-30, 6, 22), (-8, -8, 28), (18, -2, 24), (36, 8, 18), (4, 10, 22)]
    shapes = "".join(f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{r * s:.1f}"/>' for dx, dy, r in puffs)
    return f'<g fill="#FFFFFF" opacity="0.95">{shapes}</g>'


def _sun(x, y):
    rays = "".join(f'<path d="M{x} {y} L{x + 70 * math.cos(math.radians(a - 7)):.1f} {y + 70 * math.sin(math.radians(a - 7)):.1f} '
                   f'L{x + 70 * math.cos(math.radians(a + 7)):.1f} {y + 70 * math.sin(math.radians(a + 7)):.1f} Z"/>'
                   for a in range(0, 360, 30))
    face = (f'<circle cx="{x - 11}" cy="{y - 6}" r="4" fill="{K.OUTLINE}"/><circle cx="{x + 11}" cy="{y - 6}" r="4" fill="{K.OUTLINE}"/>'
            f'<path d="M{x - 13} {y + 8} Q{x} {y + 20} {x + 13} {y + 8}" fill="none" stroke="{K.OUTLINE}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="{x - 20}" cy="{y + 6}" r="5" fill="#FF9E7A" opacity="0.7"/><circle cx="{x + 20}" cy="{y + 6}" r="5" fill="#FF9E7A" opacity="0.7"/>')
    return (f'<g fill="#FFE45C" opacity="0.85">{rays}</g><circle cx="{x}" cy="{y}" r="40" fill="#FFD93B" '
            f'stroke="#F5A623" stroke-width="4"/>{face}')


def _bird(x, y, s):
    return (f'<path d="M{x - 12 * s:.1f} {y:.1f} Q{x - 6 * s:.1f} {y - 8 * s:.1f} {x:.1f} {y:.1f} Q{x + 6 * s:.1f} '
            f'{y - 8 * s:.1f} {x + 12 * s:.1f} {y:.1f}" fill="none" stroke="{K.OUTLINE}" stroke-width="3" stroke-linecap="round"/>')


def _hills(rng, base, amp, colour, count):
    pts = [f"M0 {H}", f"L0 {base}"]
    step = W / count
    for i in range(count):
        x0 = i * step
        peak = base - amp * rng.uniform(0.5, 1.0)
        pts.append(f"Q{x0 + step / 2:.1f} {peak:.1f} {x0 + step:.1f} {base - rng.uniform(0, amp * 0.3):.1f}")
    pts.append(f"L{W} {H} Z")
    return f'<path d="{" ".join(pts)}" fill="{colour}"/>'


def _mountains(rng, colour):
    out = ""
    for i in range(3):
        x = 80 + i * 160 + rng.uniform(-30, 30)
        h = rng.uniform(110, 170)
        top = HORIZON - 40 - h
        out += (f'<path d="M{x - 130:.1f} {HORIZON - 20} L{x:.1f} {top:.1f} L{x + 130:.1f} {HORIZON - 20} Z" fill="{colour}"/>'
                f'<path d="M{x - 34:.1f} {top + 40:.1f} L{x:.1f} {top:.1f} L{x + 34:.1f} {top + 40:.1f} L{x + 14:.1f} {top + 32:.1f} '
                f'L{x:.1f} {top + 44:.1f} L{x - 14:.1f} {top + 32:.1f} Z" fill="#FFFFFF"/>')
    return out


def _rock(x):
    return (f'<path d="M{x - 120} {HORIZON - 12} Q{x - 110} {HORIZON - 92} {x - 40} {HORIZON - 98} L{x + 60} {HORIZON - 96} '
            f'Q{x + 118} {HORIZON - 86} {x + 126} {HORIZON - 12} Z" fill="#C9562B"/>'
            f'<path d="M{x - 70} {HORIZON - 90} Q{x - 60} {HORIZON - 50} {x - 72} {HORIZON - 14} M{x + 20} {HORIZON - 96} '
            f'Q{x + 30} {HORIZON - 50} {x + 18} {HORIZON - 14}" fill="none" stroke="#A8431F" stroke-width="4"/>')


def _tree(kind, x, base, s, rng):
    trunk = "#8A5A2B"
    if kind == "acacia":
        return (f'<path d="M{x - 5 * s:.1f} {base:.1f} L{x - 3 * s:.1f} {base - 80 * s:.1f} L{x - 28 * s:.1f} {base - 110 * s:.1f} '
                f'M{x + 3 * s:.1f} {base - 80 * s:.1f} L{x + 26 * s:.1f} {base - 112 * s:.1f}" stroke="{trunk}" '
                f'stroke-width="{9 * s:.1f}" fill="none" stroke-linecap="round"/>'
                f'<ellipse cx="{x:.1f}" cy="{base - 118 * s:.1f}" rx="{70 * s:.1f}" ry="{18 * s:.1f}" fill="#6E9E34"/>'
                f'<ellipse cx="{x - 10 * s:.1f}" cy="{base - 124 * s:.1f}" rx="{48 * s:.1f}" ry="{12 * s:.1f}" fill="#86B845"/>')
    if kind == "pine":
        return (f'<rect x="{x - 6 * s:.1f}" y="{base - 30 * s:.1f}" width="{12 * s:.1f}" height="{30 * s:.1f}" fill="{trunk}"/>'
                + "".join(f'<path d="M{x - (46 - k * 10) * s:.1f} {base - (26 + k * 38) * s:.1f} L{x:.1f} {base - (88 + k * 38) * s:.1f} '
                          f'L{x + (46 - k * 10) * s:.1f} {base - (26 + k * 38) * s:.1f} Z" fill="{["#2F7D4A", "#3A9158", "#47A565"][k]}"/>'
                          for k in range(3)))
    if kind == "bamboo":
        out = ""
        for k in range(3):
            bx = x + (k - 1) * 16 * s
            top = base - rng.uniform(200, 300) * s
            out += (f'<rect x="{bx - 5 * s:.1f}" y="{top:.1f}" width="{10 * s:.1f}" height="{base - top:.1f}" rx="4" fill="#7CB342"/>'
                    + "".join(f'<rect x="{bx - 6 * s:.1f}" y="{y:.1f}" width="{12 * s:.1f}" height="{3 * s:.1f}" fill="#558B2F"/>'
                              for y in [top + j * 40 * s for j in range(1, int((base - top) / (40 * s)))])
                    + f'<path d="M{bx:.1f} {top + 30 * s:.1f} q{22 * s:.1f} {-14 * s:.1f} {40 * s:.1f} {-6 * s:.1f} q{-20 * s:.1f} {10 * s:.1f} {-40 * s:.1f} {6 * s:.1f} Z" fill="#8BC34A"/>'
                    + f'<path d="M{bx:.1f} {top + 70 * s:.1f} q{-22 * s:.1f} {-14 * s:.1f} {-40 * s:.1f} {-6 * s:.1f} q{20 * s:.1f} {10 * s:.1f} {40 * s:.1f} {6 * s:.1f} Z" fill="#9CCC65"/>')
        return out
    if kind == "gum":
        return (f'<path d="M{x:.1f} {base:.1f} Q{x - 4 * s:.1f} {base - 60 * s:.1f} {x + 6 * s:.1f} {base - 110 * s:.1f}" '
                f'stroke="#E8E0D0" stroke-width="{10 * s:.1f}" fill="none" stroke-linecap="round"/>'
                + "".join(f'<ellipse cx="{x + dx * s:.1f}" cy="{base - dy * s:.1f}" rx="{rx * s:.1f}" ry="{ry * s:.1f}" fill="{c}"/>'
                          for dx, dy, rx, ry, c in [(-20, 112, 34, 20, "#7FA88A"), (24, 120, 30, 18, "#8DB596"),
                                                    (2, 140, 36, 22, "#9BC3A2")]))
    if kind == "oak":
        return (f'<rect x="{x - 8 * s:.1f}" y="{base - 60 * s:.1f}" width="{16 * s:.1f}" height="{60 * s:.1f}" rx="4" fill="{trunk}"/>'
                + "".join(f'<circle cx="{x + dx * s:.1f}" cy="{base - dy * s:.1f}" r="{r * s:.1f}" fill="{c}"/>'
                          for dx, dy, r, c in [(-24, 80, 30, "#3F9A3C"), (24, 82, 30, "#3F9A3C"), (0, 108, 36, "#4CAF50"),
                                               (-10, 100, 14, "#66BB6A")]))
    # "flowers": a big sunflower for the pet corner
    petals = "".join(f'<ellipse cx="{x:.1f}" cy="{base - 150 * s - 22 * s:.1f}" rx="{8 * s:.1f}" ry="{18 * s:.1f}" fill="#FFCA28" '
                     f'transform="rotate({a} {x:.1f} {base - 150 * s:.1f})"/>' for a in range(0, 360, 30))
    return (f'<path d="M{x:.1f} {base:.1f} L{x:.1f} {base - 150 * s:.1f}" stroke="#43A047" stroke-width="{7 * s:.1f}"/>'
            f'<ellipse cx="{x + 16 * s:.1f}" cy="{base - 70 * s:.1f}" rx="{18 * s:.1f}" ry="{8 * s:.1f}" fill="#66BB6A"/>'
            f'{petals}<circle cx="{x:.1f}" cy="{base - 150 * s:.1f}" r="{14 * s:.1f}" fill="#8D5524"/>')


def _flower(x, y, rng):
    colour = rng.choice(["#FF6B8B", "#FFD93B", "#FFFFFF", "#B388FF", "#FF8A50", "#4FC3F7"])
    petals = "".join(f'<circle cx="{x + 7 * math.cos(math.radians(a)):.1f}" cy="{y + 7 * math.sin(math.radians(a)):.1f}" r="6" fill="{colour}"/>'
                     for a in range(0, 360, 72))
    return (f'<path d="M{x:.1f} {y:.1f} L{x:.1f} {y + 22:.1f}" stroke="#3E8E2F" stroke-width="3"/>{petals}'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4.5" fill="#FFB300"/>')


def _grass(x, y, colour):
    return (f'<path d="M{x - 10:.1f} {y:.1f} Q{x - 8:.1f} {y - 14:.1f} {x - 14:.1f} {y - 24:.1f} Q{x - 2:.1f} {y - 14:.1f} {x:.1f} {y:.1f} '
            f'Q{x + 2:.1f} {y - 20:.1f} {x + 4:.1f} {y - 30:.1f} Q{x + 8:.1f} {y - 14:.1f} {x + 10:.1f} {y:.1f} Z" fill="{colour}"/>')


def _fence(y):
    posts = "".join(f'<path d="M{x} {y} V{y - 56} L{x + 9} {y - 66} L{x + 18} {y - 56} V{y} Z" fill="#FFFFFF" stroke="#D7B899" stroke-width="2"/>'
                    for x in range(-6, W, 34))
    return (f'<rect x="0" y="{y - 46}" width="{W}" height="9" fill="#FFFFFF" stroke="#D7B899" stroke-width="2"/>'
            f'<rect x="0" y="{y - 22}" width="{W}" height="9" fill="#FFFFFF" stroke="#D7B899" stroke-width="2"/>{posts}')


def _rainbow(rng):
    cx, cy = rng.choice([120, 360]), HORIZON - 10
    colours = ["#FF5252", "#FFA726", "#FFEE58", "#66BB6A", "#42A5F5", "#AB47BC"]
    return "".join(f'<path d="M{cx - r} {cy} A{r} {r} 0 0 1 {cx + r} {cy}" fill="none" stroke="{c}" stroke-width="12" opacity="0.55"/>'
                   for r, c in zip(range(230, 160, -12), colours))


def land(category, seed):
    rng = random.Random(seed)
    sky_top, sky_bottom, far, near, ground_top, ground_bottom, plant = THEMES[category]
    defs = K.linear_gradient("sky", sky_top, sky_bottom) + K.linear_gradient("ground", ground_top, ground_bottom)
    body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
    if category == "Cute":
        body += _rainbow(rng)
    sun_col = rng.choice([0, 3])
    body += _sun(60 + sun_col * 120 + rng.uniform(-10, 10), 64 + rng.uniform(-8, 8))
    for col in range(4):
        if col != sun_col:
            body += _cloud(60 + col * 120 + rng.uniform(-20, 20), 52 + rng.uniform(-16, 24), rng.uniform(0.8, 1.1))
    for _ in range(2):
        body += _bird(rng.uniform(150, 330), rng.uniform(150, 230), rng.uniform(0.8, 1.2))
    if category == "America":
        body += _mountains(rng, far)
    elif category == "Australia":
        body += _rock(rng.choice([130, 350]))
    body += _hills(rng, HORIZON - 40, 90, far if category != "America" else near, 3)
    body += _hills(rng, HORIZON + 10, 60, near, 2)
    body += f'<rect x="0" y="{HORIZON + 20}" width="{W}" height="{H - HORIZON - 20}" fill="url(#ground)"/>'
    body += f'<path d="M0 {HORIZON + 24} Q{W / 4} {HORIZON + 6} {W / 2} {HORIZON + 22} T{W} {HORIZON + 18} V{H} H0 Z" fill="url(#ground)"/>'
    if category == "Cute":
        body += _fence(HORIZON + 30)
    for x in (rng.uniform(40, 80), rng.uniform(400, 440)):
        body += _tree(plant, x, HORIZON + rng.uniform(30, 60), rng.uniform(1.1, 1.4), rng)
    grass = "#5E9E2F" if category not in ("Africa", "Australia") else "#B5872A"
    for col in range(4):
        for _ in range(3):
            body += _grass(col * 120 + rng.uniform(10, 110), rng.uniform(HORIZON + 60, H - 10), grass)
        for _ in range(2):
            body += _flower(col * 120 + rng.uniform(14, 106), rng.uniform(H - 120, H - 30), rng)
    return defs, body


def water(seed, fresh=False):
    rng = random.Random(seed)
    top, bottom = ("#9FE8D0", "#2E8B78") if fresh else ("#8FDCFA", "#1E63B4")
    defs = (K.linear_gradient("sea", top, bottom) + K.linear_gradient("sand", "#F6DFA0", "#E2BC6A")
            + '<linearGradient id="ray" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.45"/>'
              '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>')
    body = f'<rect width="{W}" height="{H}" fill="url(#sea)"/>'
    body += '<path d="M0 26 Q30 14 60 26 T120 26 T180 26 T240 26 T300 26 T360 26 T420 26 T480 26 V0 H0 Z" fill="#FFFFFF" opacity="0.5"/>'
    for col in range(4):
        x = col * 120 + rng.uniform(10, 90)
        body += f'<path d="M{x:.1f} 0 L{x + 40:.1f} 0 L{x + 110:.1f} {H * 0.75:.1f} L{x + 50:.1f} {H * 0.75:.1f} Z" fill="url(#ray)"/>'
    body += f'<path d="M0 {H - 90} Q120 {H - 120} 240 {H - 96} T480 {H - 100} V{H} H0 Z" fill="url(#sand)"/>'
    weeds = ["#2E9E5B", "#44B86C", "#7CCB5A"] if not fresh else ["#2E7D32", "#558B2F", "#8BC34A"]
    for x in (rng.uniform(20, 70), rng.uniform(410, 460), rng.uniform(150, 330)):
        for k in range(3):
            h = rng.uniform(120, 240)
            bx = x + (k - 1) * 14
            body += (f'<path d="M{bx:.1f} {H - 70} q-18 {-h / 4:.1f} 0 {-h / 2:.1f} q18 {-h / 4:.1f} 0 {-h / 2:.1f}" fill="none" '
                     f'stroke="{weeds[k]}" stroke-width="9" stroke-linecap="round"/>')
    for col in range(4):
        for _ in range(3):
            x, y, r = col * 120 + rng.uniform(10, 110), rng.uniform(40, H - 140), rng.uniform(4, 11)
            body += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#FFFFFF" fill-opacity="0.25" stroke="#FFFFFF" '
                     f'stroke-opacity="0.8" stroke-width="2"/><circle cx="{x - r / 3:.1f}" cy="{y - r / 3:.1f}" r="{r / 4:.1f}" fill="#FFFFFF"/>')
    for col in range(4):
        x, y = col * 120 + rng.uniform(20, 100), H - rng.uniform(20, 60)
        if rng.random() < 0.5:
            arms = "".join(f'{"M" if i == 0 else "L"}{x + (16 if i % 2 == 0 else 7) * math.cos(math.radians(i * 36 - 90)):.1f} '
                           f'{y + (16 if i % 2 == 0 else 7) * math.sin(math.radians(i * 36 - 90)):.1f} ' for i in range(10))
            body += f'<path d="{arms}Z" fill="#FF8A65" stroke="#E64A19" stroke-width="2"/>'
        else:
            body += (f'<path d="M{x - 14:.1f} {y + 6:.1f} Q{x:.1f} {y - 22:.1f} {x + 14:.1f} {y + 6:.1f} Z" fill="#FFCCBC" '
                     f'stroke="#E59A80" stroke-width="2"/>')
    return defs, body

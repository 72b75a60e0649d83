"""Small drawings the backgrounds are filled with: things in the sky (clouds, balloons, kites,
butterflies, birds, falling leaves, petals, snow, stars), on the ground (flowers, grass, stones,
mushrooms, bushes, shells, tulips) and under water (fish, bubbles, starfish, shells, pebbles).
Each takes a centre, a size factor and the seeded generator, and returns SVG text with an
outline, so it reads as a shape on any colour and gives every puzzle piece something to show."""
import math

import svgkit as K

O = K.OUTLINE
BRIGHT = ["#FF6B8B", "#FFD93B", "#B388FF", "#FF8A50", "#4FC3F7", "#7CD35C", "#FF5252"]


def _line(colour=O, width=3):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def cloud(x, y, s, rng, fill="#FFFFFF", rim="#8FBFE6"):
    puffs = [(-30, 6, 22), (-8, -8, 28), (18, -2, 24), (36, 8, 18), (4, 10, 22)]
    s *= rng.uniform(0.8, 1.15)
    circles = "".join(f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{r * s:.1f}"/>' for dx, dy, r in puffs)
    return (f'<g fill="{rim}" transform="translate(0 4)">{circles}</g>'
            f'<g fill="{fill}" stroke="{rim}" stroke-width="3">{circles}</g><g fill="{fill}">{circles}</g>'
            f'<ellipse cx="{x - 10 * s:.1f}" cy="{y - 14 * s:.1f}" rx="{10 * s:.1f}" ry="{5 * s:.1f}" fill="#FFFFFF" opacity="0.9"/>')


def balloon(x, y, s, rng):
    c = rng.choice(BRIGHT)
    return (f'<path d="M{x:.1f} {y + 34 * s:.1f} q{-8 * s:.1f} {20 * s:.1f} {4 * s:.1f} {44 * s:.1f}" fill="none" {_line(O, 2)}/>'
            f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{26 * s:.1f}" ry="{32 * s:.1f}" fill="{c}" {_line()}/>'
            f'<path d="M{x - 5 * s:.1f} {y + 36 * s:.1f} h{10 * s:.1f} l{-5 * s:.1f} {-6 * s:.1f} Z" fill="{c}" {_line(O, 2)}/>'
            f'<ellipse cx="{x - 9 * s:.1f}" cy="{y - 12 * s:.1f}" rx="{6 * s:.1f}" ry="{10 * s:.1f}" fill="#FFFFFF" opacity="0.6"/>')


def kite(x, y, s, rng):
    a, b = rng.sample(BRIGHT, 2)
    pts = lambda dx, dy: f"{x + dx * s:.1f},{y + dy * s:.1f}"
    tail = "".join(f'<path d="M{x + (6 * k) * s:.1f} {y + (50 + 16 * k) * s:.1f} l{-6 * s:.1f} {-5 * s:.1f} l{12 * s:.1f} 0 Z" '
                   f'fill="{[a, b][k % 2]}" {_line(O, 2)}/>' for k in range(3))
    return (f'<path d="M{x:.1f} {y + 40 * s:.1f} q{10 * s:.1f} {20 * s:.1f} {0:.1f} {44 * s:.1f}" fill="none" {_line(O, 2)}/>'
            f'<polygon points="{pts(0, -36)} {pts(26, 0)} {pts(0, 40)} {pts(-26, 0)}" fill="{a}" {_line()}/>'
            f'<polygon points="{pts(0, -36)} {pts(26, 0)} {pts(0, 0)}" fill="{b}"/>'
            f'<polygon points="{pts(0, 40)} {pts(-26, 0)} {pts(0, 0)}" fill="{b}"/>'
            f'<path d="M{x:.1f} {y - 36 * s:.1f} V{y + 40 * s:.1f} M{x - 26 * s:.1f} {y:.1f} H{x + 26 * s:.1f}" {_line(O, 2)}/>{tail}')


def butterfly(x, y, s, rng):
    c = rng.choice(BRIGHT)
    wing = lambda side: (f'<ellipse cx="{x + side * 14 * s:.1f}" cy="{y - 8 * s:.1f}" rx="{14 * s:.1f}" ry="{12 * s:.1f}" fill="{c}" {_line()}/>'
                         f'<ellipse cx="{x + side * 11 * s:.1f}" cy="{y + 10 * s:.1f}" rx="{10 * s:.1f}" ry="{9 * s:.1f}" fill="{c}" {_line()}/>'
                         f'<circle cx="{x + side * 15 * s:.1f}" cy="{y - 9 * s:.1f}" r="{4 * s:.1f}" fill="#FFFFFF"/>')
    return (wing(-1) + wing(1) + f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{4 * s:.1f}" ry="{16 * s:.1f}" fill="{O}"/>'
            f'<path d="M{x:.1f} {y - 14 * s:.1f} l{-7 * s:.1f} {-10 * s:.1f} M{x:.1f} {y - 14 * s:.1f} l{7 * s:.1f} {-10 * s:.1f}" '
            f'fill="none" {_line(O, 2)}/>')


def flock(x, y, s, rng, colour=O):
    out = ""
    for dx, dy in [(-26, 6), (0, -10), (24, 8)]:
        bx, by, k = x + dx * s, y + dy * s, s * rng.uniform(0.8, 1.1)
        out += (f'<path d="M{bx - 14 * k:.1f} {by:.1f} Q{bx - 7 * k:.1f} {by - 10 * k:.1f} {bx:.1f} {by:.1f} '
                f'Q{bx + 7 * k:.1f} {by - 10 * k:.1f} {bx + 14 * k:.1f} {by:.1f}" fill="none" {_line(colour, 4)}/>')
    return out


def leaves(x, y, s, rng, colours=("#E8542A", "#F2A22C", "#C8382A", "#F7C84A")):
    out = ""
    for _ in range(4):
        lx, ly, a = x + rng.uniform(-34, 34) * s, y + rng.uniform(-34, 34) * s, rng.uniform(0, 360)
        out += (f'<path d="M0 -14 Q12 -4 0 14 Q-12 -4 0 -14 Z M0 -10 V12" fill="{rng.choice(colours)}" {_line(O, 2)} '
                f'transform="translate({lx:.1f} {ly:.1f}) rotate({a:.0f}) scale({s:.2f})"/>')
    return out


def petals(x, y, s, rng):
    return leaves(x, y, s, rng, ("#FFB7D0", "#FF8FB8", "#FFD6E5"))


def snow(x, y, s, rng):
    out = ""
    for _ in range(4):
        fx, fy, r = x + rng.uniform(-34, 34) * s, y + rng.uniform(-34, 34) * s, rng.uniform(11, 16) * s
        arms = "".join(f'M{fx:.1f} {fy:.1f} L{fx + r * math.cos(math.radians(a)):.1f} {fy + r * math.sin(math.radians(a)):.1f} '
                       for a in range(0, 360, 60))
        out += f'<path d="{arms}" fill="none" {_line("#7FA8CC", 6)}/><path d="{arms}" fill="none" {_line("#FFFFFF", 3)}/><circle cx="{fx:.1f}" cy="{fy:.1f}" r="{r * 0.3:.1f}" fill="#FFFFFF"/>'
    return out


def star(cx, cy, r, colour="#FFD93B", rim=O):
    pts = " ".join(f"{cx + (r if i % 2 == 0 else r * 0.45) * math.cos(math.pi / 2 + i * math.pi / 5):.1f},"
                   f"{cy - (r if i % 2 == 0 else r * 0.45) * math.sin(math.pi / 2 + i * math.pi / 5):.1f}" for i in range(10))
    return f'<polygon points="{pts}" fill="{colour}" {_line(rim, 2)}/>'


def stars(x, y, s, rng):
    return "".join(star(x + rng.uniform(-36, 36) * s, y + rng.uniform(-36, 36) * s, rng.uniform(6, 11) * s, "#FFF3A0", "#C9A227")
                   for _ in range(4))


def flower(x, y, s, rng):
    c = rng.choice(BRIGHT)
    petal = "".join(f'<circle cx="{x + 8 * s * math.cos(math.radians(a)):.1f}" cy="{y + 8 * s * math.sin(math.radians(a)):.1f}" '
                    f'r="{6.5 * s:.1f}" fill="{c}" {_line(O, 1.5)}/>' for a in range(0, 360, 72))
    return (f'<path d="M{x:.1f} {y:.1f} V{y + 26 * s:.1f}" {_line("#2E7D32", 3)}/>'
            f'<ellipse cx="{x + 7 * s:.1f}" cy="{y + 18 * s:.1f}" rx="{7 * s:.1f}" ry="{3.5 * s:.1f}" fill="#4CAF50"/>'
            f'{petal}<circle cx="{x:.1f}" cy="{y:.1f}" r="{5 * s:.1f}" fill="#FFB300" {_line(O, 1.5)}/>')


def flowers(x, y, s, rng):
    return "".join(flower(x + dx * s, y + dy * s, s * rng.uniform(0.8, 1.1), rng) for dx, dy in [(-22, 4), (4, -8), (24, 8)])


def grass(x, y, s, rng, colour="#4E9A2A"):
    out = ""
    for dx in (-16, 0, 16):
        gx, h = x + dx * s, rng.uniform(22, 34) * s
        out += (f'<path d="M{gx - 8 * s:.1f} {y:.1f} Q{gx - 4 * s:.1f} {y - h / 2:.1f} {gx - 10 * s:.1f} {y - h:.1f} '
                f'Q{gx + 2 * s:.1f} {y - h / 2:.1f} {gx + 6 * s:.1f} {y:.1f} Z" fill="{colour}" {_line("#2F6B1A", 2)}/>')
    return out


def dry_grass(x, y, s, rng):
    return grass(x, y, s, rng, "#C9A23A")


def stones(x, y, s, rng):
    out = ""
    for dx, dy, r in [(-16, 4, 14), (10, 0, 18), (30, 8, 10)]:
        c = rng.choice(["#B0AEA8", "#9E9A92", "#C4C0B6"])
        out += (f'<ellipse cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" rx="{r * s:.1f}" ry="{r * 0.7 * s:.1f}" fill="{c}" {_line(O, 2.5)}/>'
                f'<ellipse cx="{x + (dx - r / 3) * s:.1f}" cy="{y + (dy - r / 4) * s:.1f}" rx="{r * 0.35 * s:.1f}" ry="{r * 0.2 * s:.1f}" '
                f'fill="#FFFFFF" opacity="0.6"/>')
    return out


def mushrooms(x, y, s, rng):
    out = ""
    for dx, k in [(-14, 1.0), (14, 0.75)]:
        mx, k = x + dx * s, k * s
        out += (f'<rect x="{mx - 6 * k:.1f}" y="{y - 14 * k:.1f}" width="{12 * k:.1f}" height="{18 * k:.1f}" rx="4" fill="#FFF1DC" {_line(O, 2)}/>'
                f'<path d="M{mx - 20 * k:.1f} {y - 12 * k:.1f} Q{mx:.1f} {y - 44 * k:.1f} {mx + 20 * k:.1f} {y - 12 * k:.1f} Z" '
                f'fill="#E53935" {_line(O, 2.5)}/>'
                f'<circle cx="{mx - 7 * k:.1f}" cy="{y - 22 * k:.1f}" r="{3.5 * k:.1f}" fill="#FFFFFF"/>'
                f'<circle cx="{mx + 6 * k:.1f}" cy="{y - 26 * k:.1f}" r="{3 * k:.1f}" fill="#FFFFFF"/>')
    return out


def bush(x, y, s, rng, colour="#43A047"):
    berries = rng.choice(["#E53935", "#FFFFFF", "#FFD93B"])
    return (f'<path d="M{x - 36 * s:.1f} {y:.1f} Q{x - 44 * s:.1f} {y - 30 * s:.1f} {x - 16 * s:.1f} {y - 34 * s:.1f} '
            f'Q{x - 4 * s:.1f} {y - 56 * s:.1f} {x + 18 * s:.1f} {y - 38 * s:.1f} Q{x + 44 * s:.1f} {y - 34 * s:.1f} {x + 36 * s:.1f} {y:.1f} Z" '
            f'fill="{colour}" {_line("#2F6B1A", 3)}/>'
            + "".join(f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{3.5 * s:.1f}" fill="{berries}" {_line(O, 1)}/>'
                      for dx, dy in [(-18, -18), (4, -30), (20, -14), (-4, -10)]))


def shells(x, y, s, rng):
    out = ""
    for dx, k in [(-14, 1.0), (16, 0.8)]:
        sx, k = x + dx * s, k * s
        ribs = "".join(f'M{sx:.1f} {y + 8 * k:.1f} L{sx + 14 * k * math.cos(math.radians(a)):.1f} {y + 8 * k - 14 * k * math.sin(math.radians(a)):.1f} '
                       for a in (40, 70, 110, 140))
        out += (f'<path d="M{sx - 16 * k:.1f} {y + 6 * k:.1f} Q{sx:.1f} {y - 26 * k:.1f} {sx + 16 * k:.1f} {y + 6 * k:.1f} L{sx:.1f} {y + 10 * k:.1f} Z" '
                f'fill="{rng.choice(["#FFCCBC", "#FFE0B2", "#F8BBD0"])}" {_line("#C07A5A", 2.5)}/>'
                f'<path d="{ribs}" fill="none" {_line("#C07A5A", 1.5)}/>')
    return out


def tulips(x, y, s, rng):
    out = ""
    for dx in (-22, 0, 22):
        c, tx = rng.choice(["#E53935", "#FFD93B", "#FF6B8B", "#AB47BC", "#FF8A50"]), x + dx * s
        out += (f'<path d="M{tx:.1f} {y:.1f} V{y - 30 * s:.1f}" {_line("#2E7D32", 3)}/>'
                f'<path d="M{tx - 9 * s:.1f} {y - 44 * s:.1f} L{tx - 4 * s:.1f} {y - 38 * s:.1f} L{tx:.1f} {y - 46 * s:.1f} '
                f'L{tx + 4 * s:.1f} {y - 38 * s:.1f} L{tx + 9 * s:.1f} {y - 44 * s:.1f} Q{tx + 10 * s:.1f} {y - 24 * s:.1f} {tx:.1f} {y - 26 * s:.1f} '
                f'Q{tx - 10 * s:.1f} {y - 24 * s:.1f} {tx - 9 * s:.1f} {y - 44 * s:.1f} Z" fill="{c}" {_line(O, 2)}/>')
    return out


def cacti(x, y, s, rng):
    return (f'<path d="M{x - 7 * s:.1f} {y:.1f} V{y - 50 * s:.1f} Q{x:.1f} {y - 60 * s:.1f} {x + 7 * s:.1f} {y - 50 * s:.1f} V{y:.1f} Z '
            f'M{x - 7 * s:.1f} {y - 24 * s:.1f} H{x - 18 * s:.1f} V{y - 38 * s:.1f} Q{x - 22 * s:.1f} {y - 44 * s:.1f} {x - 26 * s:.1f} {y - 38 * s:.1f} '
            f'V{y - 18 * s:.1f} H{x - 7 * s:.1f} Z" fill="#5DAA4A" {_line("#2F6B1A", 3)}/>'
            f'<circle cx="{x:.1f}" cy="{y - 56 * s:.1f}" r="{5 * s:.1f}" fill="#FF6B8B" {_line(O, 1.5)}/>')


def fish(x, y, s, rng):
    c, d = rng.choice(BRIGHT), rng.choice([-1, 1])
    return (f'<g transform="translate({x:.1f} {y:.1f}) scale({d * s:.2f} {s:.2f})">'
            f'<path d="M14 0 L30 -12 L30 12 Z" fill="{c}" {_line(O, 2.5)}/>'
            f'<ellipse cx="0" cy="0" rx="20" ry="12" fill="{c}" {_line(O, 2.5)}/>'
            f'<path d="M4 -11 Q8 0 4 11" fill="none" {_line("#FFFFFF", 3)}/>'
            f'<circle cx="-10" cy="-3" r="3.5" fill="#FFFFFF"/><circle cx="-10.5" cy="-3" r="2" fill="{O}"/></g>')


def school(x, y, s, rng):
    return "".join(fish(x + dx * s, y + dy * s, s * 0.8, rng) for dx, dy in [(-24, -14), (20, -4), (-6, 18)])


def bubbles(x, y, s, rng):
    out = ""
    for _ in range(4):
        bx, by, r = x + rng.uniform(-30, 30) * s, y + rng.uniform(-36, 36) * s, rng.uniform(9, 15) * s
        out += (f'<circle cx="{bx:.1f}" cy="{by:.1f}" r="{r:.1f}" fill="none" {_line("#3F86B8", 6)}/>'
                f'<circle cx="{bx:.1f}" cy="{by:.1f}" r="{r:.1f}" fill="#FFFFFF" fill-opacity="0.3" {_line("#FFFFFF", 3)}/>'
                f'<circle cx="{bx - r / 3:.1f}" cy="{by - r / 3:.1f}" r="{r / 3.5:.1f}" fill="#FFFFFF"/>')
    return out


def jelly(x, y, s, rng):
    c = rng.choice(["#F8BBD0", "#E1BEE7", "#FFE0B2"])
    legs = "".join(f'M{x + dx * s:.1f} {y:.1f} q{6 * s:.1f} {12 * s:.1f} 0 {24 * s:.1f} q{-6 * s:.1f} {12 * s:.1f} 0 {22 * s:.1f} '
                   for dx in (-14, -5, 5, 14))
    return (f'<path d="{legs}" fill="none" {_line("#C48BB0", 3)}/>'
            f'<path d="M{x - 24 * s:.1f} {y:.1f} Q{x - 24 * s:.1f} {y - 30 * s:.1f} {x:.1f} {y - 30 * s:.1f} '
            f'Q{x + 24 * s:.1f} {y - 30 * s:.1f} {x + 24 * s:.1f} {y:.1f} Z" fill="{c}" {_line("#9C5C8A", 3)}/>'
            f'<circle cx="{x - 7 * s:.1f}" cy="{y - 12 * s:.1f}" r="{3 * s:.1f}" fill="{O}"/><circle cx="{x + 7 * s:.1f}" cy="{y - 12 * s:.1f}" r="{3 * s:.1f}" fill="{O}"/>')


def starfish(x, y, s, rng):
    arms = "".join(f'{"M" if i == 0 else "L"}{x + (20 if i % 2 == 0 else 8) * s * math.cos(math.radians(i * 36 - 90)):.1f} '
                   f'{y + (20 if i % 2 == 0 else 8) * s * math.sin(math.radians(i * 36 - 90)):.1f} ' for i in range(10))
    return (f'<path d="{arms}Z" fill="{rng.choice(["#FF8A65", "#FFB74D", "#F06292"])}" {_line("#B5462A", 2.5)}/>'
            + "".join(f'<circle cx="{x + 10 * s * math.cos(math.radians(a)):.1f}" cy="{y + 10 * s * math.sin(math.radians(a)):.1f}" '
                      f'r="{1.8 * s:.1f}" fill="#FFFFFF"/>' for a in range(-90, 270, 72)))


def pebbles(x, y, s, rng):
    out = ""
    for _ in range(5):
        c = rng.choice(["#9E9E9E", "#BCAAA4", "#8D6E63", "#CFD8DC"])
        out += (f'<ellipse cx="{x + rng.uniform(-30, 30) * s:.1f}" cy="{y + rng.uniform(-12, 12) * s:.1f}" rx="{rng.uniform(7, 12) * s:.1f}" '
                f'ry="{rng.uniform(5, 8) * s:.1f}" fill="{c}" {_line(O, 2)}/>')
    return out


def lily(x, y, s, rng):
    return (f'<path d="M{x:.1f} {y:.1f} m{-26 * s:.1f} 0 a{26 * s:.1f} {10 * s:.1f} 0 1 0 {52 * s:.1f} 0 '
            f'a{26 * s:.1f} {10 * s:.1f} 0 0 0 {-26 * s:.1f} {-10 * s:.1f} L{x:.1f} {y:.1f} Z" fill="#5DAA4A" {_line("#2F6B1A", 2.5)}/>'
            + flower(x + 8 * s, y - 6 * s, s * 0.8, rng))

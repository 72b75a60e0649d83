"""The big things of a landscape: each category's trees (acacia, baobab, palm, pine, maple,
bamboo, cherry, gum, oak, sunflower) and the landmarks on its horizon (snowy mountains, mesas,
the red rock, pyramids, a pagoda, a castle, a windmill, a barn). Each returns SVG text; trees
stand on (x, base) scaled by s, landmarks stand on the horizon line given."""
import math

import svgkit as K

O = K.OUTLINE
TRUNK = "#8A5A2B"


def _line(colour=O, width=3):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def _blobs(x, base, s, parts, rim):
    """Round leafy crowns: (dx, dy, r, colour) circles with one outline around them all."""
    circles = lambda extra: "".join(f'<circle cx="{x + dx * s:.1f}" cy="{base - dy * s:.1f}" r="{r * s:.1f}" {extra}/>'
                                    for dx, dy, r, _ in parts)
    return (f'<g fill="{rim}" stroke="{rim}" stroke-width="6">{circles("")}</g>'
            + "".join(f'<circle cx="{x + dx * s:.1f}" cy="{base - dy * s:.1f}" r="{r * s:.1f}" fill="{c}"/>' for dx, dy, r, c in parts)
            + "".join(f'<circle cx="{x + (dx - r / 3) * s:.1f}" cy="{base - (dy + r / 3) * s:.1f}" r="{r * 0.3 * s:.1f}" fill="#FFFFFF" opacity="0.25"/>'
                      for dx, dy, r, _ in parts))


def tree(kind, x, base, s, rng):
    if kind == "acacia":
        return (f'<path d="M{x - 5 * s:.1f} {base:.1f} L{x - 3 * s:.1f} {base - 80 * s:.1f} L{x - 28 * s:.1f} {base - 110 * s:.1f} '
                f'M{x + 3 * s:.1f} {base - 80 * s:.1f} L{x + 26 * s:.1f} {base - 112 * s:.1f}" {_line(TRUNK, 9 * s)} fill="none"/>'
                f'<ellipse cx="{x:.1f}" cy="{base - 118 * s:.1f}" rx="{70 * s:.1f}" ry="{18 * s:.1f}" fill="#6E9E34" {_line("#476B1E", 3)}/>'
                f'<ellipse cx="{x - 10 * s:.1f}" cy="{base - 124 * s:.1f}" rx="{48 * s:.1f}" ry="{12 * s:.1f}" fill="#86B845"/>')
    if kind == "baobab":
        return (f'<path d="M{x - 22 * s:.1f} {base:.1f} Q{x - 14 * s:.1f} {base - 60 * s:.1f} {x - 16 * s:.1f} {base - 110 * s:.1f} '
                f'L{x - 40 * s:.1f} {base - 140 * s:.1f} M{x:.1f} {base - 110 * s:.1f} L{x:.1f} {base - 150 * s:.1f} '
                f'M{x + 16 * s:.1f} {base - 110 * s:.1f} L{x + 40 * s:.1f} {base - 138 * s:.1f}" fill="none" {_line("#7A5236", 10 * s)}/>'
                f'<path d="M{x - 24 * s:.1f} {base:.1f} Q{x - 16 * s:.1f} {base - 60 * s:.1f} {x - 18 * s:.1f} {base - 112 * s:.1f} '
                f'H{x + 18 * s:.1f} Q{x + 16 * s:.1f} {base - 60 * s:.1f} {x + 24 * s:.1f} {base:.1f} Z" fill="#9A6B4A" {_line(O, 3)}/>'
                + _blobs(x, base, s, [(-40, 146, 16, "#7FA843"), (0, 158, 18, "#8DB84E"), (40, 144, 16, "#7FA843")], "#4E6E24"))
    if kind == "palm":
        fronds = "".join(f'<path d="M{x + 10 * s:.1f} {base - 150 * s:.1f} q{dx * 0.5 * s:.1f} {-30 * s:.1f} {dx * s:.1f} {dy * s:.1f} '
                         f'q{-dx * 0.4 * s:.1f} {-14 * s:.1f} {-dx * s:.1f} {-dy * s:.1f} Z" fill="#4CAF50" {_line("#2F6B1A", 3)}/>'
                         for dx, dy in [(-70, 20), (-50, 40), (70, 22), (52, 44), (-10, -30), (20, -28)])
        return (f'<path d="M{x:.1f} {base:.1f} Q{x - 6 * s:.1f} {base - 80 * s:.1f} {x + 10 * s:.1f} {base - 150 * s:.1f}" '
                f'fill="none" {_line("#6D4C2F", 14 * s)}/>'
                f'<path d="M{x:.1f} {base:.1f} Q{x - 6 * s:.1f} {base - 80 * s:.1f} {x + 10 * s:.1f} {base - 150 * s:.1f}" '
                f'fill="none" stroke="#B08050" stroke-width="{9 * s:.1f}" stroke-dasharray="{6 * s:.1f} {4 * s:.1f}"/>{fronds}'
                f'<circle cx="{x + 4 * s:.1f}" cy="{base - 142 * s:.1f}" r="{6 * s:.1f}" fill="#6D4C2F"/>'
                f'<circle cx="{x + 16 * s:.1f}" cy="{base - 142 * s:.1f}" r="{6 * s:.1f}" fill="#6D4C2F"/>')
    if kind in ("pine", "snowpine"):
        greens = ["#2F7D4A", "#3A9158", "#47A565"]
        out = f'<rect x="{x - 6 * s:.1f}" y="{base - 30 * s:.1f}" width="{12 * s:.1f}" height="{30 * s:.1f}" fill="{TRUNK}" {_line(O, 2)}/>'
        for k in range(3):
            w, lo, hi = (46 - k * 10) * s, base - (26 + k * 38) * s, base - (88 + k * 38) * s
            out += f'<path d="M{x - w:.1f} {lo:.1f} L{x:.1f} {hi:.1f} L{x + w:.1f} {lo:.1f} Z" fill="{greens[k]}" {_line("#1E5631", 3)}/>'
            if kind == "snowpine":
                out += (f'<path d="M{x - w * 0.45:.1f} {hi + (lo - hi) * 0.45:.1f} L{x:.1f} {hi:.1f} L{x + w * 0.45:.1f} {hi + (lo - hi) * 0.45:.1f} '
                        f'Q{x:.1f} {hi + (lo - hi) * 0.6:.1f} {x - w * 0.45:.1f} {hi + (lo - hi) * 0.45:.1f} Z" fill="#FFFFFF"/>')
        return out
    if kind == "maple":
        colours = rng.sample(["#E8542A", "#F2A22C", "#C8382A", "#F7C84A"], 3)
        return (f'<rect x="{x - 8 * s:.1f}" y="{base - 70 * s:.1f}" width="{16 * s:.1f}" height="{70 * s:.1f}" rx="4" fill="{TRUNK}" {_line(O, 2)}/>'
                + _blobs(x, base, s, [(-28, 88, 30, colours[0]), (28, 90, 30, colours[1]), (0, 118, 36, colours[2]),
                                      (-6, 90, 22, colours[0])], "#8A3A1A"))
    if kind == "cherry":
        blossom = "".join(f'<circle cx="{x + rng.uniform(-50, 50) * s:.1f}" cy="{base - rng.uniform(70, 140) * s:.1f}" r="{4 * s:.1f}" fill="#FFFFFF"/>'
                          for _ in range(14))
        return (f'<path d="M{x:.1f} {base:.1f} Q{x - 4 * s:.1f} {base - 50 * s:.1f} {x + 6 * s:.1f} {base - 80 * s:.1f} M{x + 2 * s:.1f} {base - 60 * s:.1f} '
                f'L{x - 30 * s:.1f} {base - 90 * s:.1f}" fill="none" {_line("#5D4037", 10 * s)}/>'
                + _blobs(x, base, s, [(-34, 100, 28, "#F8A5C2"), (30, 104, 30, "#F48FB1"), (0, 126, 34, "#FBB6CE"),
                                      (-4, 92, 22, "#F8A5C2")], "#C2577F") + blossom)
    if kind == "bamboo":
        out = ""
        for k in range(3):
            bx = x + (k - 1) * 16 * s
            top = base - rng.uniform(200, 300) * s
            out += (f'<rect x="{bx - 5 * s:.1f}" y="{top:.1f}" width="{10 * s:.1f}" height="{base - top:.1f}" rx="4" fill="#7CB342" {_line("#3E6B1F", 2)}/>'
                    + "".join(f'<rect x="{bx - 6 * s:.1f}" y="{y:.1f}" width="{12 * s:.1f}" height="{3 * s:.1f}" fill="#3E6B1F"/>'
                              for y in [top + j * 40 * s for j in range(1, int((base - top) / (40 * s)))])
                    + f'<path d="M{bx:.1f} {top + 30 * s:.1f} q{22 * s:.1f} {-14 * s:.1f} {40 * s:.1f} {-6 * s:.1f} q{-20 * s:.1f} {10 * s:.1f} {-40 * s:.1f} {6 * s:.1f} Z" fill="#8BC34A" {_line("#3E6B1F", 2)}/>'
                    + f'<path d="M{bx:.1f} {top + 70 * s:.1f} q{-22 * s:.1f} {-14 * s:.1f} {-40 * s:.1f} {-6 * s:.1f} q{20 * s:.1f} {10 * s:.1f} {40 * s:.1f} {6 * s:.1f} Z" fill="#9CCC65" {_line("#3E6B1F", 2)}/>')
        return out
    if kind == "gum":
        return (f'<path d="M{x:.1f} {base:.1f} Q{x - 4 * s:.1f} {base - 60 * s:.1f} {x + 6 * s:.1f} {base - 110 * s:.1f}" '
                f'fill="none" {_line("#B8A890", 12 * s)}/>'
                f'<path d="M{x:.1f} {base:.1f} Q{x - 4 * s:.1f} {base - 60 * s:.1f} {x + 6 * s:.1f} {base - 110 * s:.1f}" '
                f'stroke="#F0E8DA" stroke-width="{8 * s:.1f}" fill="none" stroke-linecap="round"/>'
                + _blobs(x, base, s, [(-20, 112, 30, "#7FA88A"), (24, 120, 28, "#8DB596"), (2, 140, 32, "#9BC3A2")], "#4E7A5A"))
    if kind == "oak":
        return (f'<rect x="{x - 8 * s:.1f}" y="{base - 60 * s:.1f}" width="{16 * s:.1f}" height="{60 * s:.1f}" rx="4" fill="{TRUNK}" {_line(O, 2)}/>'
                + _blobs(x, base, s, [(-24, 80, 30, "#3F9A3C"), (24, 82, 30, "#3F9A3C"), (0, 108, 36, "#4CAF50"),
                                      (-10, 100, 14, "#66BB6A")], "#22662A")
                + "".join(f'<circle cx="{x + dx * s:.1f}" cy="{base - dy * s:.1f}" r="{4 * s:.1f}" fill="#E53935" {_line(O, 1)}/>'
                          for dx, dy in [(-24, 84), (18, 96), (4, 120), (30, 74)]))
    # "sunflower", the pet corner's tree
    petals = "".join(f'<ellipse cx="{x:.1f}" cy="{base - 150 * s - 22 * s:.1f}" rx="{8 * s:.1f}" ry="{18 * s:.1f}" fill="#FFCA28" '
                     f'stroke="#E59400" stroke-width="2" transform="rotate({a} {x:.1f} {base - 150 * s:.1f})"/>' for a in range(0, 360, 30))
    return (f'<path d="M{x:.1f} {base:.1f} L{x:.1f} {base - 150 * s:.1f}" stroke="#43A047" stroke-width="{7 * s:.1f}"/>'
            f'<ellipse cx="{x + 16 * s:.1f}" cy="{base - 70 * s:.1f}" rx="{18 * s:.1f}" ry="{8 * s:.1f}" fill="#66BB6A" {_line("#2F6B1A", 2)}/>'
            f'{petals}<circle cx="{x:.1f}" cy="{base - 150 * s:.1f}" r="{14 * s:.1f}" fill="#8D5524" {_line(O, 2)}/>')


def snowy_peaks(rng, horizon, colour, count=3, flat_top=False):
    out = ""
    for i in range(count):
        x = 80 + i * (320 / max(1, count - 1)) + rng.uniform(-30, 30) if count > 1 else 240
        h = rng.uniform(120, 180)
        top = horizon - 40 - h
        half = 130
        if flat_top:
            out += (f'<path d="M{x - half - 40:.1f} {horizon - 20} L{x - 30:.1f} {top:.1f} L{x + 30:.1f} {top:.1f} L{x + half + 40:.1f} {horizon - 20} Z" '
                    f'fill="{colour}" {_line("#5E4A6E", 3)}/>'
                    f'<path d="M{x - 52:.1f} {top + 34:.1f} L{x - 30:.1f} {top:.1f} L{x + 30:.1f} {top:.1f} L{x + 52:.1f} {top + 34:.1f} '
                    f'L{x + 24:.1f} {top + 24:.1f} L{x:.1f} {top + 38:.1f} L{x - 24:.1f} {top + 24:.1f} Z" fill="#FFFFFF" {_line("#9FB7D0", 2)}/>')
        else:
            out += (f'<path d="M{x - half:.1f} {horizon - 20} L{x:.1f} {top:.1f} L{x + half:.1f} {horizon - 20} Z" fill="{colour}" {_line("#5E4A6E", 3)}/>'
                    f'<path d="M{x - 34:.1f} {top + 40:.1f} L{x:.1f} {top:.1f} L{x + 34:.1f} {top + 40:.1f} L{x + 14:.1f} {top + 32:.1f} '
                    f'L{x:.1f} {top + 44:.1f} L{x - 14:.1f} {top + 32:.1f} Z" fill="#FFFFFF" {_line("#9FB7D0", 2)}/>')
    return out


def red_rock(x, horizon):
    return (f'<path d="M{x - 120} {horizon - 12} Q{x - 110} {horizon - 92} {x - 40} {horizon - 98} L{x + 60} {horizon - 96} '
            f'Q{x + 118} {horizon - 86} {x + 126} {horizon - 12} Z" fill="#C9562B" {_line("#7A2E14", 3)}/>'
            f'<path d="M{x - 70} {horizon - 90} Q{x - 60} {horizon - 50} {x - 72} {horizon - 14} M{x + 20} {horizon - 96} '
            f'Q{x + 30} {horizon - 50} {x + 18} {horizon - 14}" fill="none" stroke="#A8431F" stroke-width="4"/>')


def mesa(x, horizon, w=150, h=110):
    return (f'<path d="M{x - w / 2 - 30:.1f} {horizon - 10} L{x - w / 2:.1f} {horizon - h} H{x + w / 2:.1f} L{x + w / 2 + 30:.1f} {horizon - 10} Z" '
            f'fill="#D9774A" {_line("#8A3A1A", 3)}/>'
            f'<path d="M{x - w / 2 - 8:.1f} {horizon - h * 0.6:.1f} H{x + w / 2 + 8:.1f} M{x - w / 2 - 18:.1f} {horizon - h * 0.3:.1f} '
            f'H{x + w / 2 + 18:.1f}" fill="none" stroke="#B85A32" stroke-width="6"/>')


def pyramids(x, horizon):
    out = ""
    for dx, h in [(-60, 120), (60, 90), (150, 60)]:
        px = x + dx
        out += (f'<path d="M{px - h:.1f} {horizon - 12} L{px:.1f} {horizon - 12 - h:.1f} L{px + h:.1f} {horizon - 12} Z" fill="#E8B860" {_line("#9A6A2A", 3)}/>'
                f'<path d="M{px:.1f} {horizon - 12 - h:.1f} L{px + h:.1f} {horizon - 12} H{px + h * 0.2:.1f} Z" fill="#C9963E"/>')
    return out


def pagoda(x, horizon):
    out = f'<rect x="{x - 8}" y="{horizon - 200}" width="16" height="30" fill="#C62828" {_line(O, 2)}/>'
    for k in range(4):
        y, w = horizon - 30 - k * 44, 70 - k * 12
        out += (f'<rect x="{x - w * 0.6:.1f}" y="{y - 30:.1f}" width="{w * 1.2:.1f}" height="30" fill="#E53935" {_line(O, 2.5)}/>'
                f'<rect x="{x - 8:.1f}" y="{y - 24:.1f}" width="16" height="20" fill="#FFD54F" {_line(O, 1.5)}/>'
                f'<path d="M{x - w - 14:.1f} {y - 26:.1f} Q{x:.1f} {y - 50:.1f} {x + w + 14:.1f} {y - 26:.1f} Q{x:.1f} {y - 36:.1f} {x - w - 14:.1f} {y - 26:.1f} Z" '
                f'fill="#37474F" {_line(O, 2.5)}/>')
    return out


def castle(x, horizon):
    battlements = lambda x0, w, y: "".join(f'<rect x="{x0 + i * w / 5:.1f}" y="{y - 12:.1f}" width="{w / 10:.1f}" height="12" fill="#CFD8DC" {_line(O, 2)}/>'
                                           for i in range(5))
    flag = lambda fx, fy: (f'<path d="M{fx} {fy} V{fy - 36}" {_line(O, 2.5)}/><path d="M{fx} {fy - 36} l26 8 l-26 8 Z" fill="#E53935" {_line(O, 2)}/>')
    return (f'<rect x="{x - 70}" y="{horizon - 120}" width="140" height="110" fill="#B0BEC5" {_line(O, 3)}/>' + battlements(x - 70, 150, horizon - 120)
            + f'<rect x="{x - 100}" y="{horizon - 170}" width="44" height="160" fill="#CFD8DC" {_line(O, 3)}/>' + battlements(x - 100, 50, horizon - 170)
            + f'<rect x="{x + 56}" y="{horizon - 170}" width="44" height="160" fill="#CFD8DC" {_line(O, 3)}/>' + battlements(x + 56, 50, horizon - 170)
            + f'<path d="M{x - 22} {horizon - 10} V{horizon - 60} Q{x} {horizon - 86} {x + 22} {horizon - 60} V{horizon - 10} Z" fill="#6D4C41" {_line(O, 3)}/>'
            + "".join(f'<rect x="{wx - 7}" y="{horizon - 140}" width="14" height="22" rx="7" fill="#37474F"/>' for wx in (x - 78, x + 78))
            + flag(x - 78, horizon - 182) + flag(x + 78, horizon - 182))


def windmill(x, horizon, angle=20):
    sails = "".join(f'<g transform="rotate({angle + a} {x} {horizon - 150})"><rect x="{x - 9}" y="{horizon - 250}" width="18" height="100" '
                    f'fill="#FFF8E7" {_line(O, 2.5)}/><path d="M{x - 9} {horizon - 230} h18 M{x - 9} {horizon - 205} h18 M{x - 9} {horizon - 180} h18" '
                    f'{_line("#BCAAA4", 2)}/></g>' for a in (0, 90, 180, 270))
    return (f'<path d="M{x - 40} {horizon - 10} L{x - 24} {horizon - 150} H{x + 24} L{x + 40} {horizon - 10} Z" fill="#A1887F" {_line(O, 3)}/>'
            f'<path d="M{x - 30} {horizon - 150} L{x} {horizon - 186} L{x + 30} {horizon - 150} Z" fill="#6D4C41" {_line(O, 3)}/>'
            f'<rect x="{x - 12}" y="{horizon - 50}" width="24" height="40" rx="12" fill="#5D4037" {_line(O, 2)}/>'
            f'<rect x="{x - 9}" y="{horizon - 110}" width="18" height="18" fill="#FFE082" {_line(O, 2)}/>{sails}'
            f'<circle cx="{x}" cy="{horizon - 150}" r="8" fill="#5D4037" {_line(O, 2)}/>')


def barn(x, horizon):
    return (f'<rect x="{x - 60}" y="{horizon - 100}" width="120" height="90" fill="#E53935" {_line(O, 3)}/>'
            f'<path d="M{x - 72} {horizon - 96} L{x - 40} {horizon - 140} H{x + 40} L{x + 72} {horizon - 96} Z" fill="#8D6E63" {_line(O, 3)}/>'
            f'<rect x="{x - 24}" y="{horizon - 64}" width="48" height="54" fill="#FFFFFF" {_line(O, 3)}/>'
            f'<path d="M{x - 24} {horizon - 64} L{x + 24} {horizon - 10} M{x + 24} {horizon - 64} L{x - 24} {horizon - 10}" {_line("#E53935", 5)}/>'
            f'<circle cx="{x}" cy="{horizon - 116}" r="12" fill="#FFFFFF" {_line(O, 2.5)}/>')


def beach_sea(horizon, w):
    waves = "".join(f'<path d="M{x} {horizon - 30 + (x // 60 % 2) * 12} q10 -8 20 0 t20 0" fill="none" stroke="#FFFFFF" stroke-width="3" '
                    f'stroke-linecap="round"/>' for x in range(10, w, 60))
    return (f'<rect x="0" y="{horizon - 60}" width="{w}" height="80" fill="#29A3E0"/>'
            f'<path d="M0 {horizon - 60} H{w}" {_line("#1B78B0", 3)}/>{waves}'
            f'<path d="M380 {horizon - 60} l18 -30 l4 30 Z M396 {horizon - 62} l6 -14 l10 14 Z" fill="#FFFFFF" {_line(O, 2)}/>'
            f'<path d="M370 {horizon - 58} h44 l-8 10 h-30 Z" fill="#E53935" {_line(O, 2)}/>')


def sun(x, y, face=True):
    rays = "".join(f'<path d="M{x} {y} L{x + 70 * math.cos(math.radians(a - 7)):.1f} {y + 70 * math.sin(math.radians(a - 7)):.1f} '
                   f'L{x + 70 * math.cos(math.radians(a + 7)):.1f} {y + 70 * math.sin(math.radians(a + 7)):.1f} Z"/>'
                   for a in range(0, 360, 30))
    smile = (f'<circle cx="{x - 11}" cy="{y - 6}" r="4" fill="{O}"/><circle cx="{x + 11}" cy="{y - 6}" r="4" fill="{O}"/>'
             f'<path d="M{x - 13} {y + 8} Q{x} {y + 20} {x + 13} {y + 8}" fill="none" stroke="{O}" stroke-width="3" stroke-linecap="round"/>'
             f'<circle cx="{x - 20}" cy="{y + 6}" r="5" fill="#FF9E7A" opacity="0.7"/><circle cx="{x + 20}" cy="{y + 6}" r="5" fill="#FF9E7A" opacity="0.7"/>')
    return (f'<g fill="#FFE45C" stroke="#F5A623" stroke-width="2">{rays}</g><circle cx="{x}" cy="{y}" r="40" fill="#FFD93B" '
            f'stroke="#F5A623" stroke-width="4"/>' + (smile if face else ""))


def setting_sun(x, horizon):
    bands = "".join(f'<rect x="{x - 90}" y="{horizon - 60 + k * 14}" width="180" height="5" fill="#FFB070" opacity="0.8"/>' for k in range(3))
    return (f'<circle cx="{x}" cy="{horizon - 60}" r="86" fill="#FFE08A" opacity="0.5"/>'
            f'<circle cx="{x}" cy="{horizon - 60}" r="66" fill="#FF8A3D" stroke="#E0581E" stroke-width="4"/>{bands}')


def moon(x, y):
    return (f'<circle cx="{x}" cy="{y}" r="52" fill="#FFF3B0" opacity="0.35"/>'
            f'<path d="M{x + 10} {y - 38} A38 38 0 1 0 {x + 10} {y + 38} A30 30 0 1 1 {x + 10} {y - 38} Z" fill="#FFF3A0" {_line("#C9A227", 3)}/>'
            f'<circle cx="{x - 14}" cy="{y - 4}" r="3.5" fill="{O}"/><path d="M{x - 22} {y + 12} q6 6 12 0" fill="none" {_line(O, 2.5)}/>')

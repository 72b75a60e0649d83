"""Pictures step: the 480 x 640 puzzle pictures (an animal on one of our backgrounds), their
96 x 128 thumbnails, the six 480 x 800 big maps with the thumbnails' places, the world map,
and the catalogue rows that name them (assets/db/dbPuzzle.rows.sql)."""
import os
import shutil
import tempfile

import catalogue as C
import drawings
import maps
import scenery
import svgkit as K
import wildlife
from imaging import STICKER, data_uri, jpeg, magick, size

THUMB_W, THUMB_H = 96, 128
JPEG_QUALITY = 85

def _sprite(ctx, source, tmp):
    """Renders an animal to a large PNG trimmed to its drawing; returns the path."""
    raw = os.path.join(tmp, "raw.png")
    if source[0] == "draw":
        module = drawings if source[1] in drawings.DRAWINGS else wildlife
        K.render(module.svg(source[1]), raw, 1000, 1000)
    else:
        K.render_file(os.path.join(C.CLIPART, source[1]), raw, 1000, 1000)
    out = os.path.join(tmp, "sprite.png")
    magick(ctx, raw, "-trim", "+repage", out)
    if source[-1] == "knockout":
        magick(ctx, out, "-shave", "3x3", "-fuzz", "8%", "-fill", "none", "-draw", "color 0,0 floodfill",
               "-trim", "+repage", out)
    return out


def _placement(scene, w, h):
    box_w, box_h, cy, bottom = {"land": (400, 410, None, 598), "sky": (420, 360, 300, None),
                                "sea": (430, 400, 320, None), "fresh": (420, 380, 320, None)}[scene]
    scale = min(box_w / w, box_h / h)
    sw, sh = w * scale, h * scale
    x = (scenery.W - sw) / 2
    y = bottom - sh if bottom else cy - sh / 2
    return x, y, sw, sh


def animal_svg(sprite, x, y, w, h):
    """The animal as a sticker in the box (x, y, w, h), to put in a picture."""
    return (f'<g filter="url(#sticker)"><image x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" '
            f'preserveAspectRatio="none" xlink:href="{data_uri(sprite)}"/></g>')


def picture_svg(ctx, category, name, scene, sprite, level, mode):
    """The puzzle picture of level (from 1) with grid code mode: the animal on a background
    whose variation follows the level and whose props fill every piece of the grid."""
    w, h = size(ctx, sprite)
    x, y, sw, sh = _placement(scene, w, h)
    seed = f"{category}/{name}"
    grid = (mode // 10, mode % 10)
    if scene in ("sea", "fresh"):
        defs, body = scenery.water(seed, scene == "fresh", level - 1, grid)
    else:
        defs, body = scenery.land(category, seed, level - 1, grid)
        if scene == "land":
            body += (f'<ellipse cx="{scenery.W / 2}" cy="{y + sh - 4:.1f}" rx="{sw * 0.42:.1f}" ry="18" '
                     'fill="#000000" opacity="0.16"/>')
    return K.svg_document(scenery.W, scenery.H, body + animal_svg(sprite, x, y, sw, sh), defs + STICKER)


def make_thumb(ctx, picture, out):
    magick(ctx, picture, "-resize", f"{THUMB_W - 6}x{THUMB_H - 6}!", "-bordercolor", "#FFFFFF", "-border", "3",
            "-strip", "-quality", "90", out)


def rows_sql(layout):
    lines = ["-- The game's catalogue: the six categories and their puzzles in level order, and the",
             "-- category of the player's own photos, which starts empty.",
             "-- Written by tools/content/step_pictures.py from tools/content/catalogue.py; do not edit by hand.",
             "-- Thumbnail places (ThumbPx, ThumbPy) are the top-left corners on the 480 x 800 screen.", ""]
    q = lambda text: "'" + text.replace("'", "''") + "'"
    lines.append("INSERT INTO tblCategory (_id, FolderPath, ImagePath, ThumbPath, ThumbPx, ThumbPy, EngName, "
                 "EngDescription, IsLock, ClearLevelNo) VALUES")
    # A category's own picture and thumbnail are those of its first level (stored, not shown).
    first = {name: C.stem(C.ANIMALS[name][0][0]) for _, name, _ in C.CATEGORIES}
    cats = [f"  ({cid}, {q('gfx/' + name + '/')}, {q(first[name] + '.jpg')}, {q(first[name] + '_s.jpg')}, 0, 0, "
            f"{q(name)}, {q(desc)}, {0 if name in ('Cute', 'Africa') else 1}, 0)" for cid, name, desc in C.CATEGORIES]
    cid, name, desc = C.PHOTOS
    cats.append(f"  ({cid}, {q('gfx/' + name + '/')}, '', '', 0, 0, {q(name)}, {q(desc)}, 0, 0)")
    lines.append(",\n".join(cats) + ";")
    for cid, cat, _ in C.CATEGORIES:
        animals = C.ANIMALS[cat]
        lines += ["", f"-- {cat}", "INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, "
                  "ThumbPy, HintTimes, Mode, CategoryID, LevelNo) VALUES"]
        rows = []
        for level, ((name, _, _, desc), mode, (px, py)) in enumerate(zip(animals, C.modes(len(animals)), layout[cat]), 1):
            s = C.stem(name)
            rows.append(f"  ({q(name)}, {q(desc)}, {q(s + '.jpg')}, {q(s + '_s.jpg')}, {px}, {py}, {C.HINTS[mode]}, "
                        f"{mode}, {cid}, {level})")
        lines.append(",\n".join(rows) + ";")
    return "\n".join(lines) + "\n"


def run(ctx):
    # Start from empty folders, so a picture dropped from the catalogue leaves no stale file.
    for folder in [cat for _, cat, _ in C.CATEGORIES] + ["BigMap"]:
        shutil.rmtree(os.path.join(ctx.assets, "gfx", folder), ignore_errors=True)
    layout = {}
    with tempfile.TemporaryDirectory() as tmp:
        for _, cat, _ in C.CATEGORIES:
            animals = C.ANIMALS[cat]
            for level, ((name, source, scene, _), mode) in enumerate(zip(animals, C.modes(len(animals))), 1):
                sprite = _sprite(ctx, source, tmp)
                png = os.path.join(tmp, "picture.png")
                K.render(picture_svg(ctx, cat, name, scene, sprite, level, mode), png)
                picture = ctx.asset("gfx", cat, C.stem(name) + ".jpg")
                jpeg(ctx, png, picture, JPEG_QUALITY)
                make_thumb(ctx, picture, ctx.asset("gfx", cat, C.stem(name) + "_s.jpg"))
            layout[cat] = maps.thumb_places(len(C.ANIMALS[cat]))
            maps.big_map(ctx, cat, layout[cat], tmp)
        maps.photo_board(ctx, tmp)
        maps.world_map(ctx, tmp)
    with open(ctx.asset("db", "dbPuzzle.rows.sql"), "w", encoding="utf-8") as out:
        out.write(rows_sql(layout))


def credits(ctx):
    rows = []
    tool = "composed by `tools/content/step_pictures.py` (librsvg, ImageMagick)"
    for _, cat, _ in C.CATEGORIES:
        for name, source, scene, _ in C.ANIMALS[cat]:
            s = C.stem(name)
            if source[0] == "draw":
                module = "drawings" if source[1] in drawings.DRAWINGS else "wildlife"
                origin = f"our own drawing `{source[1]}` (tools/content/{module}.py) on our own background"
                licence = "ours, as the game"
            else:
                origin = f"Debian package openclipart-svg, drawing `{source[1]}`, on our own background"
                licence = "public domain (Open Clip Art Library dedication); background ours"
            rows.append((f"gfx/{cat}/{s}.jpg", origin, licence, tool))
            rows.append((f"gfx/{cat}/{s}_s.jpg", f"thumbnail of gfx/{cat}/{s}.jpg", licence, tool))
    rows += maps.credits()
    rows.append(("db/dbPuzzle.rows.sql", "the catalogue in tools/content/catalogue.py; animal facts in our own words",
                 "ours, as the game", "written by `tools/content/step_pictures.py`"))
    return "Puzzle pictures, thumbnails, maps and catalogue rows", rows

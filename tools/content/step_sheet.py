"""Contact sheet step: every puzzle picture in level order, one row per category, labelled,
with the big maps and the world map below, as one PNG (docs/contact-sheet.png) for review;
and every piece of one 4 x 5 picture, apart and shuffled as a child sees them on the board
(docs/pieces-sheet.png), to judge whether each can be told from the others."""
import os
import random
import subprocess
import tempfile

import catalogue as C

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
MONTAGE = "/usr/bin/montage-im6.q16"
PIECES_OF = ("Europe", "Red Deer")  # a level-10 picture, played at 4 x 5


def run(ctx):
    gfx = os.path.join(ctx.assets, "gfx")
    with tempfile.TemporaryDirectory() as tmp:
        rows = []
        for _, cat, _ in C.CATEGORIES:
            files = [os.path.join(gfx, cat, C.stem(name) + ".jpg") for name, *_ in C.ANIMALS[cat]]
            labels = [f"{cat} {level}: {name}" for level, (name, *_) in enumerate(C.ANIMALS[cat], 1)]
            row = os.path.join(tmp, f"{cat}.png")
            args = [MONTAGE, "-font", FONT, "-pointsize", "11", "-background", "#FFFFFF"]
            for f, label in zip(files, labels):
                args += ["-label", label, f]
            subprocess.run(args + ["-tile", f"{len(files)}x1", "-geometry", "120x160+4+4", row], check=True)
            rows.append(row)
        maps = [os.path.join(gfx, "BigMap", cat + ".jpg") for _, cat, _ in C.CATEGORIES]
        maps.append(os.path.join(gfx, "ui", "WorldMap.jpg"))
        map_row = os.path.join(tmp, "maps.png")
        args = [MONTAGE, "-font", FONT, "-pointsize", "11", "-background", "#FFFFFF"]
        for f in maps:
            args += ["-label", os.path.relpath(f, ctx.assets), f]
        subprocess.run(args + ["-tile", f"{len(maps)}x1", "-geometry", "120x200+4+4", map_row], check=True)
        pieces_sheet(ctx, tmp)
        out = os.path.join(ctx.root, "docs", "contact-sheet.png")
        subprocess.run([ctx.convert, *rows, map_row, "-background", "#FFFFFF", "-gravity", "west", "-append",
                        "-strip", "-depth", "8", "-colors", "255", "-define", "png:exclude-chunks=date,time", out], check=True)


def pieces_sheet(ctx, tmp):
    category, name = PIECES_OF
    picture = os.path.join(ctx.assets, "gfx", category, C.stem(name) + ".jpg")
    subprocess.run([ctx.convert, picture, "-crop", "4x5@", "+repage", os.path.join(tmp, "piece-%02d.png")], check=True)
    pieces = sorted(f for f in os.listdir(tmp) if f.startswith("piece-"))
    random.Random("pieces").shuffle(pieces)
    out = os.path.join(ctx.root, "docs", "pieces-sheet.png")
    subprocess.run([MONTAGE, *[os.path.join(tmp, f) for f in pieces], "-tile", "4x5", "-geometry", "+6+6",
                    "-background", "#FFFFFF", "-strip", "-define", "png:exclude-chunks=date,time", out], check=True)

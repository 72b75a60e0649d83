"""Credits step: writes assets/CREDITS.md from what each step says it made, so every
shipped file is named with its package, source and licence (the content check reads it)."""
import importlib
import os

import build

HEAD = """# Credits

Every file under `assets/` is listed here with where it comes from and its licence. Files
made by our own tools are ours, released with the game. `tools/content/build.sh` regenerates
this file together with the content (see docs/content.md); do not edit it by hand.
"""

# Files made outside the pipeline: (file, or a folder ending in "/" for all files below it,
# source, licence, made by). Add a row here for a new one and run `build.sh credits`.
WRITTEN_FOR_THE_GAME = [
    ("db/dbPuzzle.schema.sql", "written for this game", "ours, as the game", "hand-written"),
    ("Language/", "the game's texts, written for this game", "ours, as the game", "hand-written"),
]


def _table(title, rows):
    lines = [f"\n## {title}\n\n| File | Source | Licence | Made by |\n|---|---|---|---|\n"]
    lines += [f"| `{file}` | {source} | {licence} | {tool} |\n" for file, source, licence, tool in rows]
    return "".join(lines)


def run(ctx):
    parts = [HEAD, _table("Files written for this game", WRITTEN_FOR_THE_GAME)]
    for step in build.STEPS:
        module = importlib.import_module(f"step_{step}")
        if hasattr(module, "credits"):
            title, rows = module.credits(ctx)
            if rows:
                parts.append(_table(title, rows))
    with open(os.path.join(ctx.assets, "CREDITS.md"), "w", encoding="utf-8") as out:
        out.write("".join(parts))

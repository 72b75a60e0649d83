"""Credits step: writes assets/CREDITS.md from what each step says it made, so every
shipped file is named with its package, source and licence (the content check reads it)."""
import importlib
import os

import build

HEAD = """# Credits

Every file under `assets/` is listed here with where it comes from and its licence. Files
made by our own tools are ours, released with the game. `tools/content/build.sh` regenerates
this file together with the content (see docs/content.md); do not edit it by hand.

Files written for this game:

| File | Source | Licence | Made by |
|---|---|---|---|
| `db/dbPuzzle.schema.sql` | written for this game | ours, as the game | hand-written |
| `Language/` | the game's texts, written for this game | ours, as the game | hand-written |
"""


def run(ctx):
    lines = [HEAD]
    for step in build.STEPS:
        module = importlib.import_module(f"step_{step}")
        if not hasattr(module, "credits"):
            continue
        title, rows = module.credits(ctx)
        if not rows:
            continue
        lines.append(f"\n## {title}\n\n| File | Source | Licence | Made by |\n|---|---|---|---|\n")
        for file, source, licence, tool in rows:
            lines.append(f"| `{file}` | {source} | {licence} | {tool} |\n")
    with open(os.path.join(ctx.assets, "CREDITS.md"), "w", encoding="utf-8") as out:
        out.write("".join(lines))

"""Driver of the content pipeline: runs the named steps (or all) in order.

Each step is a module beside this file with a run(ctx) function; build.sh installs the
tools and calls this with the repository root.
"""
import argparse
import importlib
import os
import sys

STEPS = ["fonts", "art", "sound", "voice", "feedback", "pictures", "scenes", "sheet", "credits"]


class Context:
    """What every step needs: where the repository is and the tools by path."""

    def __init__(self, root):
        self.root = root
        self.assets = os.path.join(root, "assets")
        self.here = os.path.dirname(os.path.abspath(__file__))
        self.convert = os.environ.get("CONTENT_CONVERT", "/usr/bin/convert-im6.q16")
        self.rsvg = os.environ.get("CONTENT_RSVG", "/usr/bin/rsvg-convert")
        self.sox = os.environ.get("CONTENT_SOX", "/usr/bin/sox")
        self.oggenc = os.environ.get("CONTENT_OGGENC", "/usr/bin/oggenc")
        self.rscript = os.environ.get("CONTENT_RSCRIPT", "/usr/bin/Rscript")
        self.text2wave = os.environ.get("CONTENT_TEXT2WAVE", "/usr/bin/text2wave")
        self.espeak = os.environ.get("CONTENT_ESPEAK", "/usr/bin/espeak-ng")
        self.kakasi = os.environ.get("CONTENT_KAKASI", "/usr/bin/kakasi")

    def asset(self, *parts):
        path = os.path.join(self.assets, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path


def main():
    parser = argparse.ArgumentParser(description="Regenerate the game's content under assets/.")
    parser.add_argument("--root", required=True)
    parser.add_argument("steps", nargs="*", help="any of: " + " ".join(STEPS))
    args = parser.parse_args()
    unknown = [s for s in args.steps if s not in STEPS]
    if unknown:
        parser.error("unknown step: " + " ".join(unknown))
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    ctx = Context(os.path.abspath(args.root))
    for step in args.steps or STEPS:
        print(f"content: {step}", flush=True)
        importlib.import_module(f"step_{step}").run(ctx)


if __name__ == "__main__":
    main()

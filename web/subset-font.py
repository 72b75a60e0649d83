#!/usr/bin/env python3
"""Cuts the CJK face to the characters the game can show: every character of the given text
files (language tables, catalogue rows, sources) plus printable ASCII.
Usage: subset-font.py FONT.ttc OUT.ttf TEXT_FILE..."""
import sys

from fontTools import subset


def main() -> int:
    font_path, out_path, *text_paths = sys.argv[1:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in text_paths:
        with open(path, encoding="utf-8", errors="ignore") as f:
            chars.update(f.read())
    options = subset.Options()
    options.font_number = 0
    options.layout_features = ["*"]
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(c for c in chars if c.isprintable())))
    subsetter.subset(font)
    subset.save_font(font, out_path, options)
    return 0


if __name__ == "__main__":
    sys.exit(main())

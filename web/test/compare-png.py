#!/usr/bin/env python3
"""Compares two pictures of the same size: prints the mean difference per channel (0-255) and
the share of pixels that differ by more than 16 in any channel, in per cent.
Usage: compare-png.py A.png B.png"""
import sys

from PIL import Image, ImageChops


def main() -> int:
    a = Image.open(sys.argv[1]).convert("RGB")
    b = Image.open(sys.argv[2]).convert("RGB")
    if a.size != b.size:
        print(f"255 100 (sizes differ: {a.size} and {b.size})")
        return 0
    diff = ImageChops.difference(a, b)
    pixels = list(diff.getdata())
    mean = sum(sum(p) for p in pixels) / (3 * len(pixels))
    far = sum(1 for p in pixels if max(p) > 16) * 100 / len(pixels)
    print(f"{mean:.3f} {far:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

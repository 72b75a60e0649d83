"""Raster helpers of the content pipeline around ImageMagick: sizes, JPEG output without
metadata (so reruns give the same bytes), PNGs as data URIs for composing in SVG, and the
"sticker" filter that gives every animal and land shape its white rim and soft shadow."""
import base64
import subprocess

import svgkit as K

STICKER = (
    '<filter id="sticker" x="-15%" y="-15%" width="130%" height="135%">'
    '<feMorphology in="SourceAlpha" operator="dilate" radius="2" result="thin"/>'
    f'<feFlood flood-color="{K.OUTLINE}"/><feComposite in2="thin" operator="in" result="line"/>'
    '<feMorphology in="SourceAlpha" operator="dilate" radius="8" result="fat"/>'
    '<feFlood flood-color="#FFFFFF"/><feComposite in2="fat" operator="in" result="rim"/>'
    '<feGaussianBlur in="fat" stdDeviation="5"/><feOffset dy="7" result="blur"/>'
    '<feFlood flood-color="#000000" flood-opacity="0.28"/><feComposite in2="blur" operator="in" result="shadow"/>'
    '<feMerge><feMergeNode in="shadow"/><feMergeNode in="rim"/><feMergeNode in="line"/>'
    '<feMergeNode in="SourceGraphic"/></feMerge></filter>'
    '<filter id="white"><feColorMatrix type="matrix" values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0"/></filter>'
)


def magick(ctx, *args):
    subprocess.run([ctx.convert, *args], check=True)


def size(ctx, path):
    out = subprocess.run([ctx.convert, path, "-format", "%w %h", "info:"], check=True,
                         capture_output=True, text=True).stdout.split()
    return int(out[0]), int(out[1])


def data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def jpeg(ctx, png, out, quality):
    magick(ctx, png, "-strip", "-sampling-factor", "2x2", "-quality", str(quality), out)

"""Small SVG toolkit of the content pipeline: the shared palette, shapes of the UI style
(glossy round buttons, panels, icons) and rendering of SVG text to PNG through librsvg.
Every picture step builds SVG text with these helpers, so the art keeps one look."""
import os
import subprocess
import tempfile

# Child-friendly palette: (light, dark) pairs for the vertical gradients of buttons.
PALETTE = {
    "green": ("#8BE04E", "#2E9E3A"),
    "blue": ("#6EC6FF", "#1E6FD0"),
    "orange": ("#FFC15A", "#F0760F"),
    "pink": ("#FF8FC0", "#D6327A"),
    "purple": ("#C48BF0", "#7A3AC2"),
    "yellow": ("#FFE66B", "#F2A60C"),
    "teal": ("#5FE3D6", "#0E9A9A"),
    "red": ("#FF7B6B", "#D62B2B"),
    "grey": ("#D5D9DE", "#8A939C"),
}
OUTLINE = "#3B2A1A"  # warm dark brown for outlines and icon strokes
CREAM = "#FFF8E7"


def svg_document(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f"<defs>{defs}</defs>{body}</svg>")


def linear_gradient(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial_gradient(gid, inner, outer, cx=0.5, cy=0.5, r=0.5):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>')


def soft_shadow_filter(fid, blur=3, dy=3, opacity=0.35):
    return (f'<filter id="{fid}" x="-20%" y="-20%" width="140%" height="150%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
            f'<feOffset dy="{dy}" result="b"/><feComponentTransfer><feFuncA type="linear" slope="{opacity}"/>'
            f'</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def render(svg_text, out_path, width=None, height=None):
    """Renders SVG text to a PNG file with librsvg; the size defaults to the document's."""
    rsvg = os.environ.get("CONTENT_RSVG", "/usr/bin/rsvg-convert")
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as tmp:
        tmp.write(svg_text)
        name = tmp.name
    try:
        args = [rsvg, name, "-o", out_path]
        if width:
            args[1:1] = ["-w", str(width)]
        if height:
            args[1:1] = ["-h", str(height)]
        subprocess.run(args, check=True)
    finally:
        os.unlink(name)


def render_file(svg_path, out_path, width, height):
    """Renders an SVG file into a box of width x height, keeping its aspect ratio."""
    rsvg = os.environ.get("CONTENT_RSVG", "/usr/bin/rsvg-convert")
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    subprocess.run([rsvg, "-w", str(width), "-h", str(height), "--keep-aspect-ratio",
                    svg_path, "-o", out_path], check=True)

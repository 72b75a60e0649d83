"""Fonts step: copies the Latin and the CJK font from their Debian packages into
assets/fonts/, each with its licence terms beside it (the engine's text rendering loads them)."""
import shutil

FONTS = [
    # (installed font, shipped name, licence texts joined into NAME.LICENSE)
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf",
     ["/usr/share/doc/fonts-dejavu-core/copyright"]),
    ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "wqy-microhei.ttc",
     ["/usr/share/doc/fonts-wqy-microhei/copyright", "/usr/share/common-licenses/Apache-2.0"]),
]


def font_terms(copyright_text):
    """The parts of a Debian machine-readable copyright file that cover the font itself: the
    header (without its format line), the stanzas of the upstream files and the licence texts
    they name. The stanzas of Debian's own packaging files are left out."""
    stanzas = [p for p in copyright_text.split("\n\n") if p.strip()]
    field = lambda stanza, name: next((line[len(name) + 1:].strip() for line in stanza.splitlines()
                                       if line.startswith(name + ":")), None)
    header = "\n".join(line for line in stanzas[0].splitlines() if not line.startswith("Format:"))
    files = [p for p in stanzas[1:] if field(p, "Files") and not field(p, "Files").startswith("debian/")]
    named = {name.strip() for p in files for name in field(p, "License").split(" or ")}
    texts = [p for p in stanzas[1:] if not field(p, "Files") and field(p, "License") in named]
    return "\n\n".join([header] + files + texts) + "\n"


def run(ctx):
    for source, name, licences in FONTS:
        shutil.copyfile(source, ctx.asset("fonts", name))
        with open(ctx.asset("fonts", name.rsplit(".", 1)[0] + ".LICENSE"), "w", encoding="utf-8") as out:
            for i, licence in enumerate(licences):
                with open(licence, encoding="utf-8") as text:
                    body = text.read()
                if i:
                    out.write("\n" + "=" * 72 + "\n" + f"Full text of {licence.rsplit('/', 1)[1]}:\n\n" + body)
                else:
                    out.write(font_terms(body))


def credits(ctx):
    rows = [
        ("fonts/DejaVuSans.ttf", "Debian package fonts-dejavu-core, DejaVuSans.ttf",
         "Bitstream Vera licence; DejaVu changes public domain (text in fonts/DejaVuSans.LICENSE)",
         "copied by `tools/content/step_fonts.py`"),
        ("fonts/DejaVuSans.LICENSE", "Debian package fonts-dejavu-core, the font's terms from its copyright file",
         "licence text of the font", "copied by `tools/content/step_fonts.py`"),
        ("fonts/wqy-microhei.ttc", "Debian package fonts-wqy-microhei, wqy-microhei.ttc",
         "Apache-2.0 (or GPL-3+ with font exception); texts in fonts/wqy-microhei.LICENSE",
         "copied by `tools/content/step_fonts.py`"),
        ("fonts/wqy-microhei.LICENSE", "Debian package fonts-wqy-microhei, the font's terms from its copyright file, and "
         "base-files' Apache-2.0 text", "licence text of the font", "copied by `tools/content/step_fonts.py`"),
    ]
    return "Fonts", rows

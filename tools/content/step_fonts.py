"""Fonts step: copies the Latin and the CJK font from their Debian packages into
assets/fonts/, each with its licence text beside it (the engine's text rendering loads them)."""
import shutil

FONTS = [
    # (installed font, shipped name, licence texts joined into NAME.LICENSE)
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf",
     ["/usr/share/doc/fonts-dejavu-core/copyright"]),
    ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "wqy-microhei.ttc",
     ["/usr/share/doc/fonts-wqy-microhei/copyright", "/usr/share/common-licenses/Apache-2.0"]),
]


def run(ctx):
    for source, name, licences in FONTS:
        shutil.copyfile(source, ctx.asset("fonts", name))
        with open(ctx.asset("fonts", name.rsplit(".", 1)[0] + ".LICENSE"), "w", encoding="utf-8") as out:
            for i, licence in enumerate(licences):
                if i:
                    out.write("\n" + "=" * 72 + "\n" + f"Full text of {licence.rsplit('/', 1)[1]}:\n\n")
                with open(licence, encoding="utf-8") as text:
                    out.write(text.read())


def credits(ctx):
    rows = [
        ("fonts/DejaVuSans.ttf", "Debian package fonts-dejavu-core, DejaVuSans.ttf",
         "Bitstream Vera licence; DejaVu changes public domain (text in fonts/DejaVuSans.LICENSE)",
         "copied by `tools/content/step_fonts.py`"),
        ("fonts/DejaVuSans.LICENSE", "Debian package fonts-dejavu-core, copyright file",
         "licence text of the font", "copied by `tools/content/step_fonts.py`"),
        ("fonts/wqy-microhei.ttc", "Debian package fonts-wqy-microhei, wqy-microhei.ttc",
         "Apache-2.0 (or GPL-3+ with font exception); texts in fonts/wqy-microhei.LICENSE",
         "copied by `tools/content/step_fonts.py`"),
        ("fonts/wqy-microhei.LICENSE", "Debian package fonts-wqy-microhei, copyright file and "
         "base-files' Apache-2.0 text", "licence text of the font", "copied by `tools/content/step_fonts.py`"),
    ]
    return "Fonts", rows

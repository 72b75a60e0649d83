#!/usr/bin/env bash
# Regenerates everything under assets/ that the game ships (fonts, UI art, sounds, voice, puzzle
# pictures, thumbnails, maps, catalogue rows, contact sheet) from Debian packages and our own
# generators. Installs the tools it needs itself; the game's own build never needs them.
#   bash tools/content/build.sh [step...]     steps: see STEPS in build.py (default: all)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

packages=(
  fonts-dejavu-core fonts-wqy-microhei openclipart-svg librsvg2-bin imagemagick
  sox libsox-fmt-all vorbis-tools python3 r-cran-rnaturalearthdata
  festival festvox-us-slt-hts espeak-ng kakasi
)
bash "$root/scripts/install-packages.sh" "${packages[@]}"

# The Debian tools by their own paths, so a wrapper earlier on PATH cannot change the output.
export CONTENT_CONVERT=/usr/bin/convert-im6.q16
export CONTENT_RSVG=/usr/bin/rsvg-convert
export CONTENT_SOX=/usr/bin/sox
export CONTENT_OGGENC=/usr/bin/oggenc
export CONTENT_RSCRIPT=/usr/bin/Rscript
export CONTENT_TEXT2WAVE=/usr/bin/text2wave
export CONTENT_ESPEAK=/usr/bin/espeak-ng
export CONTENT_KAKASI=/usr/bin/kakasi
exec /usr/bin/python3 -B "$here/build.py" --root "$root" "$@"

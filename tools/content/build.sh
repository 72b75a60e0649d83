#!/usr/bin/env bash
# Regenerates everything under assets/ that the game ships (fonts, UI art, sounds, puzzle
# pictures, thumbnails, maps, catalogue rows, contact sheet) from Debian packages and our own
# generators. Installs the tools it needs itself; the game's own build never needs them.
#   bash tools/content/build.sh [step...]     steps: see STEPS in build.py (default: all)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"

packages=(
  fonts-dejavu-core fonts-wqy-microhei openclipart-svg librsvg2-bin imagemagick
  sox libsox-fmt-all vorbis-tools python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "content: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Debian tools by their own paths, so a wrapper earlier on PATH cannot change the output.
export CONTENT_CONVERT=/usr/bin/convert-im6.q16
export CONTENT_RSVG=/usr/bin/rsvg-convert
export CONTENT_SOX=/usr/bin/sox
export CONTENT_OGGENC=/usr/bin/oggenc
exec /usr/bin/python3 -B "$here/build.py" --root "$root" "$@"

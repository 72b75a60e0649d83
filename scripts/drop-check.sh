#!/usr/bin/env bash
# Drops files on the game's real X window on a virtual screen (Xvfb), as a file manager does
# (XDND, scripts/xdnd_drop.py): two pictures (one with spaces in its name), a text file and a
# folder, on the screen of "My photos". The two pictures must become its levels and the toast
# must name the two others; the window is saved as OUTDIR/drop.png to look at.
# Usage: bash scripts/drop-check.sh [OUTDIR]   (default: build/drop-check)
# Installs xvfb, xdotool, imagemagick and python3-xlib when missing (the tests do not need them).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/drop-check}
mkdir -p "$out"
bash scripts/install-packages.sh xvfb xauth xdotool imagemagick python3-xlib
program=${PROGRAM:-build/default/src/app/animal-swap}
[ -x "$program" ] || { echo "drop-check: build first (cmake --build --preset default)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/photos/A folder"
cp assets/gfx/Cute/Puppy.jpg "$work/photos/Our dog.jpg"
cp assets/gfx/Cute/Kitten.jpg "$work/photos/Mittens.jpg"
echo "milk, eggs" > "$work/photos/notes.txt"
printf 'wait 0.5\ntap /Canvas/ButtonPlay\nwait 0.5\ntap /Canvas/Button (6)\n' > "$work/open.txt"

xvfb-run -a -s "-screen 0 1080x1920x24" bash -c '
  set -euo pipefail
  program=$1 out=$2 work=$3
  SDL_AUDIODRIVER=dummy "$program" --data-dir "$work/data" --script "$work/open.txt" \
    2>"$out/stderr.txt" &
  pid=$!
  wid=$(xdotool search --sync --onlyvisible --name "Animal Swap" | head -1)
  sleep 2
  p="$work/photos"
  /usr/bin/python3 scripts/xdnd_drop.py "$wid" "$p/Our dog.jpg" "$p/notes.txt" "$p/Mittens.jpg" "$p/A folder"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/drop.png"
  kill -TERM "$pid"
  wait "$pid"
' _ "$program" "$out" "$work"
"$program" pack list --data-dir "$work/data" > "$out/levels.txt"
grep -q "My photos level 1: Our dog" "$out/levels.txt"
grep -q "My photos level 2: Mittens" "$out/levels.txt"
test "$(wc -l < "$out/levels.txt")" -eq 2
grep -q "left out .*notes.txt' is not a JPEG or PNG picture" "$out/stderr.txt"
grep -q "left out .*A folder' is a folder" "$out/stderr.txt"
echo "drop-check: ok (the window as it showed: $out/drop.png)"

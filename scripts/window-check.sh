#!/usr/bin/env bash
# Opens the game in a real X window on a virtual screen (Xvfb), clicks its button and drags
# its picture with xdotool, widens the window to show the letterbox, and saves what the X
# server shows. For looking at the windowed game on a machine without a display.
# Usage: bash scripts/window-check.sh [OUTDIR]   (default: build/window-check)
# Installs xvfb, xdotool and imagemagick when missing (they are not needed by the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/window-check}
mkdir -p "$out"
bash scripts/install-packages.sh xvfb xauth xdotool imagemagick
program=${PROGRAM:-build/default/src/app/animal-swap}
[ -x "$program" ] || { echo "window-check: build first (cmake --build --preset default)"; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

xvfb-run -a -s "-screen 0 1080x1920x24" bash -c '
  set -euo pipefail
  program=$1 out=$2 data=$3
  SDL_AUDIODRIVER=dummy "$program" --scene SceneSandbox --data-dir "$data" 2>"$out/stderr.txt" &
  pid=$!
  wid=$(xdotool search --sync --onlyvisible --name "Animal Swap" | head -1)
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "window $WIDTH x $HEIGHT" > "$out/geometry.txt"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/1-start.png"
  # the button, at (240, 575) of the 480 x 800 layout
  xdotool mousemove --window "$wid" $((WIDTH * 240 / 480)) $((HEIGHT * 575 / 800)) click 1
  sleep 0.5
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/2-clicked.png"
  # drag the picture from (240, 390) to (120, 700)
  xdotool mousemove --window "$wid" $((WIDTH * 240 / 480)) $((HEIGHT * 390 / 800)) mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$wid" $((WIDTH * (240 - 20 * step) / 480)) $((HEIGHT * (390 + 52 * step) / 800))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/3-dragged.png"
  xdotool windowsize "$wid" 900 800
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/4-wide.png"
  kill -TERM "$pid"
  wait "$pid"
  echo "exit $?" >> "$out/geometry.txt"
' _ "$program" "$out" "$data"
cat "$out/geometry.txt"
echo "window-check: pictures in $out"

#!/usr/bin/env bash
# Peak memory and time of a whole play-through of the program from a fresh data folder:
# menu, every category's ten levels in chain order (each solved with the development button
# and a tap on a piece), the ending typed out, back to the menu. Headless, and in a window
# on whatever video driver is set (run it under xvfb-run for a real X window).
# Usage: bash bench/game/nav_playthrough.sh [PROGRAM]   (default: the release build)
set -euo pipefail
cd "$(dirname "$0")/../.."
program=${1:-build/release/src/app/animal-swap}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

bash bench/game/playthrough_script.sh "$work/ending.txt" > "$work/play.txt"

for mode in --headless ""; do
  rm -rf "$work/data" "$work/ending.txt"
  /usr/bin/time -o "$work/usage" -f "%M %e" "$program" $mode --dev --data-dir "$work/data" \
    --script "$work/play.txt" >/dev/null 2>"$work/err.txt" || { cat "$work/err.txt"; exit 1; }
  grep -q 'TextEnd.*never end' "$work/ending.txt" || { echo "the play-through did not reach the ending"; exit 1; }
  read -r kb seconds < <(tail -1 "$work/usage")
  echo "play-through ${mode:-window (${SDL_VIDEODRIVER:-default driver})}: peak memory $((kb / 1024)) MB, ${seconds} s"
done

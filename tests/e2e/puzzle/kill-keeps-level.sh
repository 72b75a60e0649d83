#!/bin/bash
# A level cleared and the program killed at once (SIGKILL) is still cleared in the next run:
# the first run solves the first puzzle (development button) and releases a piece, which
# records the level; once the frame after it has been dumped, the run is killed. The second
# run opens the puzzle scene, which shows the next level to play.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../kill-helpers.sh"
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cat > "$work/clear.txt" <<STEPS
frames 3
click 348 61
click 240 400
frames 2
dump $work/cleared.txt
wait 100000
STEPS
signal_once_dumped KILL "$work/cleared.txt" "$work/run1.log" \
  "$program" --headless --dev --scene SceneGame --data-dir "$work/data" --script "$work/clear.txt"
grep -q 'TextCurrentAndTotal.*"1/10"' "$work/cleared.txt" || { echo "first run did not play level 1"; cat "$work/run1.log"; exit 1; }

printf 'frames 3\ndump %s/next.txt\nquit\n' "$work" > "$work/look.txt"
"$program" --headless --scene SceneGame --data-dir "$work/data" --script "$work/look.txt" > "$work/run2.log" 2>&1
if grep -q 'TextCurrentAndTotal.*"2/10"' "$work/next.txt"; then
  echo "kill-keeps-level: ok"
else
  echo "kill-keeps-level: the cleared level was lost"; grep TextCurrentAndTotal "$work/next.txt"; exit 1
fi

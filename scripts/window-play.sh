#!/usr/bin/env bash
# Plays the "Cute" levels (every grid: 3 x 3, 3 x 4, 4 x 4, 4 x 5) in a real X window on a
# virtual screen (Xvfb) with the mouse, from a fresh data folder: menu -> Play -> map -> Cute ->
# level 1, solves each board by dragging its pieces with xdotool, goes on with the next button,
# then returns to the category and the map. Saves what the X server shows after every step.
# Usage: [LEVELS=N] bash scripts/window-play.sh [OUTDIR] [SEED]
#        (defaults: all 10 levels, build/window-play, seed 7)
# Installs xvfb, xdotool and imagemagick when missing (they are not needed by the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/window-play}
seed=${2:-7}
mkdir -p "$out"
bash scripts/install-packages.sh xvfb xauth xdotool imagemagick
program=${PROGRAM:-build/default/src/app/animal-swap}
[ -x "$program" ] || { echo "window-play: build first (cmake --build --preset default)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/headless" "$work/window"

# Design points of the controls on the way (480 x 800 layout).
play="240 320" cute="130 300" level1="84 160" back="48 40" next="432 760" detailBack="60 744"
levels=${LEVELS:-10}

# The drags that solve the board dumped in FILE: "X1 Y1 X2 Y2" design points, one a line. The
# board is 480 x 640 from y = 80; ImagePieceRC belongs at row R (counted from the bottom) and
# column C. A piece dropped on another swaps the two, so each drag brings one piece home. The
# pieces in play are those of the size of ImagePiece11; the others are hidden.
solve() {
  awk '
    /\/GroupImage\/ImagePiece[0-9][0-9] active/ {
      split($1, path, "ImagePiece"); id = path[2]
      n = split($0, f, " "); for (i = 1; i <= n; ++i) if (f[i] == "rect") break
      x[id] = f[i+1]; y[id] = f[i+2]; w[id] = f[i+3]; h[id] = f[i+4]
    }
    END {
      pw = w["11"]; ph = h["11"]
      for (id in x) {
        if (w[id] != pw || h[id] != ph) continue
        col = int(x[id] / pw + 0.5); row = int((720 - y[id] - ph) / ph + 0.5)
        slot = row * 10 + col
        at[slot] = id; cx[slot] = x[id] + pw / 2; cy[slot] = y[id] + ph / 2
        home[id] = (substr(id, 1, 1) - 1) * 10 + substr(id, 2, 1) - 1
      }
      for (s in at) where[at[s]] = s
      for (id in home) {
        target = home[id]
        if (where[id] == target) continue
        from = where[id]; other = at[target]
        printf "%d %d %d %d\n", cx[from], cy[from], cx[target], cy[target]
        at[target] = id; where[id] = target; at[from] = other; where[other] = from
      }
    }' "$1"
}

# 1. Each level's shuffled board, as the window will show it: a headless run with the same seed
#    replays the taps and the drags of the levels before (the shuffles draw the same numbers).
{
  echo "frames 5"
  echo "click $play"; echo "wait 1"; echo "click $cute"; echo "wait 1"; echo "click $level1"
  echo "wait 1.5"
} >"$work/steps.txt"
for level in $(seq 1 "$levels"); do
  mkdir -p "$work/headless$level"
  { cat "$work/steps.txt"; echo "dump $work/board$level.txt"; } >"$work/script.txt"
  "$program" --headless --seed "$seed" --data-dir "$work/headless$level" \
    --script "$work/script.txt" 2>"$out/headless-stderr.txt"
  solve "$work/board$level.txt" >"$out/drags$level.txt"
  echo "window-play: level $level, $(wc -l <"$out/drags$level.txt") drags (seed $seed)"
  while read -r x1 y1 x2 y2; do echo "drag $x1 $y1 $x2 $y2 8"; done <"$out/drags$level.txt" \
    >>"$work/steps.txt"
  { echo "wait 1"; echo "click $next"; echo "wait 1.5"; } >>"$work/steps.txt"
done

# 3. The same play in a window, by the mouse.
xvfb-run -a -s "-screen 0 1080x1920x24" bash -c '
  set -euo pipefail
  program=$1 out=$2 data=$3 seed=$4
  shift 4
  read -r -a play <<<"$1"; read -r -a cute <<<"$2"; read -r -a level1 <<<"$3"
  read -r -a back <<<"$4"; read -r -a next <<<"$5"; read -r -a detailBack <<<"$6"; levels=$7
  SDL_AUDIODRIVER=dummy "$program" --seed "$seed" --data-dir "$data" 2>"$out/stderr.txt" &
  pid=$!
  wid=$(xdotool search --sync --onlyvisible --name "Animal Swap" | head -1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "window $WIDTH x $HEIGHT" >"$out/geometry.txt"
  # The 480 x 800 layout is letterboxed into the window.
  scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" "BEGIN { s = w / 480; if (h / 800 < s) s = h / 800; print s }")
  wx() { awk -v v="$1" -v s="$scale" -v w="$WIDTH" "BEGIN { printf \"%d\", (w - 480 * s) / 2 + v * s }"; }
  wy() { awk -v v="$1" -v s="$scale" -v h="$HEIGHT" "BEGIN { printf \"%d\", (h - 800 * s) / 2 + v * s }"; }
  shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/$1.png"; }
  click() { xdotool mousemove --window "$wid" "$(wx "$1")" "$(wy "$2")" click 1; sleep "$3"; }
  drag() {
    xdotool mousemove --window "$wid" "$(wx "$1")" "$(wy "$2")" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
      xdotool mousemove --window "$wid" "$(wx $(($1 + ($3 - $1) * step / 8)))" \
        "$(wy $(($2 + ($4 - $2) * step / 8)))"
      sleep 0.04
    done
    xdotool mouseup 1
    sleep 0.6
  }
  shot 1-menu
  click "${play[@]}" 1.2;   shot 2-map
  click "${cute[@]}" 1.2;   shot 3-cute
  click "${level1[@]}" 1.5
  for level in $(seq 1 "$levels"); do
    shot "level$level-1-shuffled"
    while read -r x1 y1 x2 y2; do drag "$x1" "$y1" "$x2" "$y2"; done <"$out/drags$level.txt"
    sleep 0.3; shot "level$level-2-solved"
    sleep 0.7; click "${next[@]}" 1.5
  done
  shot 4-after-last
  click "${back[@]}" 1.5;   shot 5-cute-cleared
  click "${detailBack[@]}" 1.5; shot 6-map
  kill -TERM "$pid"
  wait "$pid"
  echo "exit $?" >>"$out/geometry.txt"
' _ "$program" "$out" "$work/window" "$seed" "$play" "$cute" "$level1" "$back" "$next" "$detailBack" "$levels"
cat "$out/geometry.txt"
echo "window-play: pictures in $out"

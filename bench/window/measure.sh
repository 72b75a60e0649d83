#!/usr/bin/env bash
# The game in a real X window (Xvfb), side by side with the bare SDL2 program in the same run:
# exec to the first presented frame, SIGTERM to exit, resident memory at start, idle CPU over
# IDLE seconds (menu with music, menu with sound off, a puzzle), CPU per frame of an xdotool
# drag, and the peak memory of a whole play-through. Prints each figure and its ratio to the
# bare program's (bare_window.cpp, built by this script). CPU is read from the kernel's
# per-thread run times, frames from a probe preloaded into both programs (present_probe.cpp).
# Usage: bash bench/window/measure.sh [PROGRAM]   (default build/release/src/app/animal-swap)
# Environment: RUNS (start-ups, default 5), IDLE (seconds, default 20; 0 skips the idle runs),
# DRAG=0 skips the drag, PLAYTHROUGH=0 skips the play-through, GAME_ARGS (extra options for
# the game, e.g. "--renderer accelerated").
set -euo pipefail
cd "$(dirname "$0")/../.."
game=${1:-build/release/src/app/animal-swap}
runs=${RUNS:-5}
idle=${IDLE:-20}
read -r -a game_args <<< "${GAME_ARGS:-}"
[ -x "$game" ] || { echo "measure: build the game first (cmake --preset release && cmake --build --preset release)"; exit 1; }
if [ -z "${BENCH_IN_XVFB:-}" ]; then
  bash scripts/install-packages.sh xvfb xauth xdotool time
  exec xvfb-run -a -s "-screen 0 1080x1920x24" env BENCH_IN_XVFB=1 bash "$0" "$@"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# the bare program and the probe, built as a Release build would be
sdl_flags=$(pkg-config --cflags --libs sdl2)
bare=$work/bare-window
probe=$work/present-probe.so
g++ -std=c++20 -O2 -Wall -Wextra -o "$bare" bench/window/bare_window.cpp $sdl_flags
g++ -std=c++20 -O2 -Wall -Wextra -shared -fPIC -o "$probe" bench/window/present_probe.cpp $sdl_flags -ldl

now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }
# CPU nanoseconds the process's live threads have run
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
field() { awk -v k="$1" '{for (i = 1; i < NF; i++) if ($i == k) print $(i + 1)}' "$work/probe"; }
rss_mb() { awk -v k="$2:" '$1 == k {printf "%.1f\n", $2 / 1024}' /proc/"$1"/status; }
median() { sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }

# start NAME PROGRAM ARGS...: runs it with the probe, waits for its first presented frame
start() {
  rm -f "$work/probe"
  started_us=$(now_us)
  BENCH_PROBE_FILE="$work/probe" LD_PRELOAD="$probe" "${@:2}" >/dev/null 2>>"$work/$1.err" &
  pid=$!
  for _ in $(seq 2000); do
    [ -s "$work/probe" ] && [ "$(field presents)" -gt 0 ] && return 0
    sleep 0.005
  done
  echo "measure: $1 presented no frame"; cat "$work/$1.err"; exit 1
}
stop() {
  local t0 t1
  t0=$(now_us)
  kill -TERM "$pid"
  wait "$pid" || true
  t1=$(now_us)
  pid=""
  quit_ms=$(awk -v d=$((t1 - t0)) 'BEGIN {printf "%.1f", d / 1000}')
  closed_ms=$(awk -v c="$(field closed_us)" -v t="$t0" 'BEGIN {printf "%.1f", (c - t) / 1000}')
}
window_id() { xdotool search --sync --onlyvisible --name "$1" | head -1; }

game_cmd() { echo "$game" --data-dir "$work/data" "${game_args[@]}" "$@"; }

# --- start-up, memory at start, quit
for name in game bare; do
  : > "$work/$name.first"; : > "$work/$name.quit"; : > "$work/$name.closed"; : > "$work/$name.rss"
done
for _ in $(seq "$runs"); do
  for name in game bare; do
    if [ "$name" = game ]; then
      start game $(game_cmd)
      renderer=$(field renderer)
      # the bare program draws with the renderer the game chose
      bare_cmd=(env SDL_RENDER_DRIVER="$renderer" "$bare")
      [ "$renderer" = software ] && bare_cmd=(env SDL_FRAMEBUFFER_ACCELERATION=0 "${bare_cmd[@]:1}")
    else
      start bare "${bare_cmd[@]}"
    fi
    awk -v a="$(field first_us)" -v b="$started_us" 'BEGIN {printf "%.1f\n", (a - b) / 1000}' >> "$work/$name.first"
    sleep 1
    rss_mb "$pid" VmRSS >> "$work/$name.rss"
    stop
    echo "$quit_ms" >> "$work/$name.quit"
    echo "$closed_ms" >> "$work/$name.closed"
  done
done
report() {  # report WHAT UNIT GAME BARE
  printf '%-44s game %8s %-3s bare %8s %-3s ratio %s\n' "$1" "$3" "$2" "$4" "$2" "$(ratio "$3" "$4")"
}
echo "renderer: $renderer (bare program on the same); median of $runs start-ups"
report "exec to first presented frame" ms "$(median < "$work/game.first")" "$(median < "$work/bare.first")"
report "resident memory 1 s after start" MB "$(median < "$work/game.rss")" "$(median < "$work/bare.rss")"
report "SIGTERM to window closed" ms "$(median < "$work/game.closed")" "$(median < "$work/bare.closed")"
report "SIGTERM to exit" ms "$(median < "$work/game.quit")" "$(median < "$work/bare.quit")"

# --- idle: CPU share of one core and frames presented over $idle seconds
idle_run() {  # idle_run NAME PROGRAM ARGS...: prints "percent frames"
  start "$@"
  sleep 2
  local c0 f0 c1 f1
  c0=$(cpu_ns "$pid"); f0=$(field presents)
  sleep "$idle"
  c1=$(cpu_ns "$pid"); f1=$(field presents)
  stop
  awk -v c=$((c1 - c0)) -v s="$idle" -v f=$((f1 - f0)) 'BEGIN {printf "%.3f %d\n", c / (s * 1e7), f}'
}
if [ "$idle" != 0 ]; then
  read -r bare_idle bare_frames < <(idle_run bare "${bare_cmd[@]}")
  read -r menu_idle menu_frames < <(idle_run game $(game_cmd))
  # switch the sound off (kept in the data folder) for the next run
  printf 'frames 3\ntap /Canvas/ButtonSound\nframes 3\nquit\n' > "$work/sound-off.txt"
  "$game" --headless --data-dir "$work/data" --script "$work/sound-off.txt" >/dev/null 2>&1
  read -r quiet_idle quiet_frames < <(idle_run game $(game_cmd))
  read -r puzzle_idle puzzle_frames < <(idle_run game $(game_cmd --scene SceneGame --seed 1))
  echo "idle over $idle s, % of one core (frames presented):"
  printf '  %-42s %7s %% (%s)\n' "bare program" "$bare_idle" "$bare_frames" \
    "menu, music playing" "$menu_idle" "$menu_frames" \
    "menu, sound off" "$quiet_idle" "$quiet_frames" \
    "puzzle, sound off" "$puzzle_idle" "$puzzle_frames"
fi

# --- CPU per frame while a piece is dragged (100 pointer moves, 30 a second)
drag_run() {  # drag_run NAME TITLE PROGRAM ARGS...: prints "ms_per_frame frames"
  start "$1" "${@:3}"
  local wid moves c0 f0 c1 f1
  wid=$(window_id "$2")
  sleep 1
  xdotool mousemove --window "$wid" 240 400 mousedown 1
  sleep 0.3
  moves=()
  for i in $(seq 100); do
    moves+=(mousemove --window "$wid" $((240 - (i % 50) * 2)) $((400 - (i % 50) * 2)) sleep 0.033)
  done
  c0=$(cpu_ns "$pid"); f0=$(field presents)
  xdotool "${moves[@]}"
  sleep 0.1
  c1=$(cpu_ns "$pid"); f1=$(field presents)
  xdotool mouseup 1
  stop
  awk -v c=$((c1 - c0)) -v f=$((f1 - f0)) 'BEGIN {printf "%.3f %d\n", (f > 0 ? c / f / 1e6 : 0), f}'
}
if [ "${DRAG:-1}" != 0 ]; then
  read -r bare_drag bare_drag_frames < <(drag_run bare "Bare SDL" "${bare_cmd[@]}")
  read -r game_drag game_drag_frames < <(drag_run game "Animal Swap" $(game_cmd --scene SceneGame --seed 1))
  report "CPU per dragged frame ($game_drag_frames / $bare_drag_frames frames)" ms "$game_drag" "$bare_drag"
fi

# --- a whole play-through
if [ "${PLAYTHROUGH:-1}" != 0 ]; then
  bash bench/game/playthrough_script.sh "$work/ending.txt" > "$work/play.txt"
  rm -rf "$work/data"
  /usr/bin/time -o "$work/usage" -f "%M %e" "$game" --dev --data-dir "$work/data" "${game_args[@]}" \
    --script "$work/play.txt" >/dev/null 2>"$work/play.err" || { cat "$work/play.err"; exit 1; }
  grep -q 'TextEnd.*never end' "$work/ending.txt" || { echo "the play-through did not reach the ending"; exit 1; }
  read -r kb seconds < <(tail -1 "$work/usage")
  report "peak memory over a play-through (${seconds} s)" MB "$(awk -v k="$kb" 'BEGIN {printf "%.1f", k / 1024}')" "$(median < "$work/bare.rss")"
fi

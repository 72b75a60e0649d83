#!/usr/bin/env bash
# Whole-program start-up: wall time from exec to the end of a run that shows its first frame
# and quits, headless and with a window on SDL's dummy drivers, against the baseline of the
# same program printing its version (process start and dynamic linking only); then the peak
# resident memory of a 10-second (300-frame) sandbox run that ends with a screenshot.
# Usage: bash bench/startup_program.sh [PROGRAM] [RUNS]   (default: the release build, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/src/app/animal-swap}
runs=${2:-20}
script=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$script" "$data"' EXIT
echo "quit" > "$script"

# median wall time in milliseconds of RUNS runs of the command
median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(( (t1 - t0) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}'
}

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
base=$(median_ms "$program" --version)
headless=$(median_ms "$program" --headless --data-dir "$data" --script "$script")
window=$(median_ms "$program" --data-dir "$data" --script "$script")
echo "baseline (--version):           ${base} ms"
echo "headless, to first frame:       ${headless} ms (ratio $(awk "BEGIN {printf \"%.1f\", $headless / $base}"))"
echo "window (dummy), to first frame: ${window} ms (ratio $(awk "BEGIN {printf \"%.1f\", $window / $base}"))"

if [ -x /usr/bin/time ]; then
  printf 'frames 300\nscreenshot %s/peak.png\nquit\n' "$data" > "$script"
  for mode in --headless ""; do
    /usr/bin/time -o "$data/rss" -f %M "$program" $mode --data-dir "$data" --script "$script" >/dev/null 2>&1
    kb=$(tail -1 "$data/rss")
    echo "peak memory ${mode:-window (dummy)}: $((kb / 1024)) MB"
  done
fi

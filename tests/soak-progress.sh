#!/bin/bash
# Starts the real program again and again on one data folder, clears a level in each run
# (the development button solves the puzzle, a click records it), kills most runs with
# SIGKILL at a random moment (now and then in the middle of the save), and now and then starts a
# second copy beside the first. After every run a look at the puzzle scene must show that
# progress never went back, with no stored value that fails to decode and no store kept
# aside. Once all ten levels are cleared it goes on with a fresh folder, so first starts are
# killed too. Usage: soak-progress.sh PROGRAM [RUNS]   (CI runs a few; by hand, try 500)
set -u
program="$1"
runs="${2:-12}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data="$work/data"

printf 'frames 3\nclick 348 61\nclick 240 400\nframes 2\nquit\n' > "$work/clear.txt"
printf 'frames 3\ndump %s/look.txt\nquit\n' "$work" > "$work/look.txt.steps"

start_clearing() {  # $1: log file; prints the pid
  "$program" --headless --dev --scene SceneGame --data-dir "$data" --script "$work/clear.txt" \
    >> "$1" 2>&1 &
  echo $!
}

best=0
folders=1
for run in $(seq "$runs"); do
  first=$(start_clearing "$work/runs.log")
  second=""
  if (( RANDOM % 4 == 0 )); then second=$(start_clearing "$work/runs.log"); fi
  if (( RANDOM % 5 != 0 )); then  # most runs die at a random moment of their 0.2-0.3 s
    sleep "0.$(printf '%03d' $(( RANDOM % 300 )))"
    kill -KILL "$first" $second 2>/dev/null
  fi
  wait "$first" $second 2>/dev/null

  rm -f "$work/look.txt"
  "$program" --headless --scene SceneGame --data-dir "$data" --script "$work/look.txt.steps" \
    > "$work/look.log" 2>&1
  shown=$(grep -o 'TextCurrentAndTotal[^"]*"[0-9]*/' "$work/look.txt" 2>/dev/null \
    | grep -o '"[0-9]*' | tr -d '"')
  if [ -z "$shown" ]; then
    echo "soak-progress: run $run: the puzzle scene did not open"; cat "$work/look.log"; exit 1
  fi
  if (( shown < best )); then
    echo "soak-progress: run $run: progress went back from level $best to $shown"; exit 1
  fi
  best=$shown
  if (( best == 10 )); then  # Cute is done: go on with a fresh folder (and first starts)
    if ls "$data" | grep -q corrupt; then echo "soak-progress: a store was kept aside"; exit 1; fi
    rm -rf "$data"
    best=0
    folders=$(( folders + 1 ))
  fi
  if grep -E -q 'does not decode|kept as|malformed|cannot use' "$work/look.log"; then
    echo "soak-progress: run $run: a stored value was lost"; cat "$work/look.log"; exit 1
  fi
done
if ls "$data" | grep -q corrupt; then
  echo "soak-progress: a store was kept aside as damaged"; ls "$data"; exit 1
fi
echo "soak-progress: ok ($runs runs on $folders data folders)"

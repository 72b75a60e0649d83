#!/bin/bash
# A second windowed start on a data folder whose game window is open brings that window
# forward and ends; headless runs and windows on other folders start as usual, and once the
# first window is closed the folder is free again.
set -u
program="$1"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
printf 'frames 3\ndump %s/started.txt\nwait 3\nquit\n' "$work" > "$work/first.steps"
printf 'frames 2\nquit\n' > "$work/quick.steps"
fail() { echo "second-start: $1"; exit 1; }

"$program" --scene SceneSandbox --data-dir "$work/data" --script "$work/first.steps" \
  > "$work/first.log" 2>&1 &
first=$!
for _ in $(seq 300); do [ -s "$work/started.txt" ] && break; sleep 0.02; done
[ -s "$work/started.txt" ] || fail "the first window did not start"

out=$(timeout 10 "$program" --scene SceneSandbox --data-dir "$work/data" --script "$work/quick.steps" 2>&1)
[ $? -eq 0 ] || fail "the second start did not end cleanly"
grep -q "already open on this data folder" <<< "$out" || fail "the second start opened a window: $out"
for _ in $(seq 100); do grep -q "the window comes forward" "$work/data/animal-swap.log" && break; sleep 0.02; done
grep -q "the window comes forward" "$work/data/animal-swap.log" || fail "the first window was not asked"

out=$(timeout 10 "$program" --headless --scene SceneSandbox --data-dir "$work/data" \
  --script "$work/quick.steps" 2>&1)
[ $? -eq 0 ] && ! grep -q "already open" <<< "$out" || fail "a headless run was turned away"
out=$(timeout 10 "$program" --scene SceneSandbox --data-dir "$work/other" \
  --script "$work/quick.steps" 2>&1)
[ $? -eq 0 ] && ! grep -q "already open" <<< "$out" || fail "a window on another folder was turned away"

wait "$first"
out=$(timeout 10 "$program" --scene SceneSandbox --data-dir "$work/data" --script "$work/quick.steps" 2>&1)
[ $? -eq 0 ] && ! grep -q "already open" <<< "$out" || fail "the folder stayed taken after the window closed"
echo "second-start: ok"

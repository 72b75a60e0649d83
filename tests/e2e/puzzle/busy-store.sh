#!/bin/bash
# Another process keeps the preferences store locked (a second copy saving, a backup tool,
# a stopped process) for longer than SQLite's usual wait: the game must wait for it, never
# take it for a damaged file, and a save made while it stays locked must reach the disk
# later and be told to the player once.
set -u
program="$1"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data="$work/data"
store="$data/preferences.sqlite"

start_lock() {  # $1: seconds to hold it; $2: a file whose first bytes start it (or none)
  rm -f "$work/locked"
  python3 - "$store" "$1" "$work/locked" "${2:-}" <<'PY' &
import os, sqlite3, sys, time
store, seconds, locked, trigger = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4]
# started before the moment it waits for, so that its own start-up does not count
while trigger and not (os.path.exists(trigger) and os.path.getsize(trigger) > 0):
    time.sleep(0.005)
db = sqlite3.connect(store, isolation_level=None)
db.execute("BEGIN EXCLUSIVE")
open(locked, "w").close()
time.sleep(seconds)
db.execute("COMMIT")
PY
}

held() {  # returns once the lock is held
  for _ in $(seq 500); do [ -e "$work/locked" ] && return; sleep 0.02; done
  echo "busy-store: could not lock the store"; exit 1
}

next_level() {  # the level the puzzle scene offers, as "N/10"
  printf 'frames 3\ndump %s/look.txt\nquit\n' "$work" > "$work/look.steps"
  "$program" --headless --scene SceneGame --data-dir "$data" --script "$work/look.steps" \
    > "$work/look.log" 2>&1
  grep -o 'TextCurrentAndTotal[^"]*"[0-9]*/10' "$work/look.txt" | grep -o '[0-9]*/10'
}

printf 'frames 3\nclick 348 61\nclick 240 400\nframes 2\nquit\n' > "$work/clear.steps"
"$program" --headless --dev --scene SceneGame --data-dir "$data" --script "$work/clear.steps" \
  > "$work/run1.log" 2>&1
[ "$(next_level)" = "2/10" ] || { echo "busy-store: the first clear was not saved"; exit 1; }

start_lock 3
held
shown="$(next_level)"
if [ "$shown" != "2/10" ] || ls "$data" | grep -q corrupt; then
  echo "busy-store: a store locked for 3 s was taken for a damaged one (offered $shown)"
  ls "$data"; cat "$work/look.log"; exit 1
fi
wait

# A window (real time): the store is locked once the game runs; the save waits 2 s, fails
# and is told after the "Excellent" toast; the lock goes; quitting saves it.
printf 'frames 3\ndump %s/started.txt\nwait 1\nclick 348 61\nclick 240 400\nframes 2\nwait 3.4\ndump %s/told.txt\nwait 0.5\nquit\n' \
  "$work" "$work" > "$work/busy.steps"
start_lock 3.5 "$work/started.txt"
"$program" --dev --scene SceneGame --data-dir "$data" --script "$work/busy.steps" \
  > "$work/run2.log" 2>&1 &
game=$!
held
wait "$game"
grep -q "could not be saved" "$work/told.txt" \
  || { echo "busy-store: the failed save was not told"; cat "$work/run2.log"; exit 1; }
shown="$(next_level)"
if [ "$shown" = "3/10" ]; then
  echo "busy-store: ok"
else
  echo "busy-store: the save made while the store was locked was lost (offered $shown)"
  grep -v '^info' "$work/run2.log"; exit 1
fi

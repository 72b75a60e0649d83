#!/bin/bash
# Quitting ends the program cleanly and keeps what was saved: the menu's close button, once
# its question is answered, ends a run that would otherwise wait for hours; Escape ends one
# at once; and SIGTERM ends a waiting run with exit code 0.
# Each run flips the sound switch; the stored option shows both flips reached the disk.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../kill-helpers.sh"
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
key="Assets.Scripts.AView.Pref.PreferencesGameOptions.IsSoundOn"
stored() {
  python3 -c 'import sqlite3,sys; r=sqlite3.connect(sys.argv[1]).execute("select value from prefs where key=?",(sys.argv[2],)).fetchone(); print(r[0] if r else "none")' \
    "$work/data/preferences.sqlite" "$key"
}

printf 'frames 3\ntap /Canvas/ButtonSound\nframes 2\ntap /Canvas/ButtonCloseApp\nframes 2\ntap /Canvas/PanelYesNo/GroupBack/ImageFrame/ButtonYes\nwait 100000\n' > "$work/close.txt"
timeout 30 "$program" --headless --data-dir "$work/data" --script "$work/close.txt" > "$work/run1.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { echo "the close button did not end the run (exit $rc)"; cat "$work/run1.log"; exit 1; }
[ "$(stored)" = "0" ] || { echo "sound off was not stored: $(stored)"; exit 1; }

printf 'frames 3\nkey Escape\nwait 100000\n' > "$work/escape.txt"
timeout 30 "$program" --headless --data-dir "$work/data" --script "$work/escape.txt" > "$work/run0.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { echo "Escape did not end the run (exit $rc)"; cat "$work/run0.log"; exit 1; }

printf 'frames 3\ntap /Canvas/ButtonSound\nframes 2\ndump %s\nwait 100000\n' "$work/shown.txt" > "$work/wait.txt"
signal_once_dumped TERM "$work/shown.txt" "$work/run2.log" \
  "$program" --headless --data-dir "$work/data" --script "$work/wait.txt"
rc=$?
[ "$rc" -eq 0 ] || { echo "SIGTERM did not end the run cleanly (exit $rc)"; cat "$work/run2.log"; exit 1; }
[ "$(stored)" = "1" ] || { echo "sound on was not stored: $(stored)"; exit 1; }
echo "quit-cleanly: ok"

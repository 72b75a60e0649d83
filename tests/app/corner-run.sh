#!/usr/bin/env bash
# The grown-ups' corner end to end: a run opens it by holding its button, turns the music down
# and chooses Japanese, and is killed (SIGKILL) right after; the next run, under a Traditional
# Chinese locale, shows the menu in Japanese and the music at 80 %; --language still wins.
# Usage: corner-run.sh PROGRAM
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/kill-helpers.sh"
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
open_corner="press 424 232
wait 2.3
release 424 232
frames 3"
cat > "$work/change.txt" <<STEPS
frames 3
$open_corner
tap /Canvas/ButtonMusicDown
tap /Canvas/ButtonLanguage (ja)
frames 2
dump $work/changed.txt
wait 100000
STEPS
signal_once_dumped KILL "$work/changed.txt" "$work/run1.log" \
  env LANG=zh_TW.UTF-8 "$program" --headless --data-dir "$work/data" --script "$work/change.txt"
grep -q 'TextTitle active .* text "おとなの コーナー"' "$work/changed.txt" \
  || { echo "the first run did not reach the corner in Japanese"; cat "$work/run1.log"; exit 1; }

cat > "$work/look.txt" <<STEPS
frames 3
dump $work/menu.txt
$open_corner
dump $work/corner.txt
quit
STEPS
env LANG=zh_TW.UTF-8 "$program" --headless --data-dir "$work/data" --script "$work/look.txt" \
  > "$work/run2.log" 2>&1
grep -q 'ButtonOptions/Text active .* text "オプション"' "$work/menu.txt" \
  || { echo "the chosen language did not win over the locale"; grep ButtonOptions/Text "$work/menu.txt"; exit 1; }
grep -q 'TextMusicVolume active .* text "80 %"' "$work/corner.txt" \
  || { echo "the music volume was lost"; grep TextMusicVolume "$work/corner.txt"; exit 1; }
"$program" --headless --data-dir "$work/data" --script "$work/look.txt" --language en > "$work/run3.log" 2>&1
grep -q 'ButtonOptions/Text active .* text "Options"' "$work/menu.txt" \
  || { echo "--language did not win over the chosen language"; grep ButtonOptions/Text "$work/menu.txt"; exit 1; }
echo "corner-run: ok"

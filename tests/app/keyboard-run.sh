#!/usr/bin/env bash
# Keyboard play end to end, by `key` steps: Tab puts the focus ring on the scene's picture
# to drag, then on its button,
# and Return presses it as a click would (the sandbox's button shows its toast); on the
# puzzle board Return picks the focused piece, an arrow chooses its target and Return swaps
# the two as a drag would.
# Usage: keyboard-run.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/script.txt" <<STEPS
dump $work/before.txt
key Tab
dump $work/first.txt
key Tab
dump $work/focused.txt
key Return
wait 0.3
dump $work/pressed.txt
quit
STEPS
"$program" --headless --scene SceneSandbox --data-dir "$work/data" --script "$work/script.txt"
if grep -q FocusRing "$work/before.txt"; then echo "a ring before any key"; exit 1; fi
grep -q '/FocusRing/Bar active' "$work/first.txt" || { echo "no ring"; exit 1; }
if grep -q 'ButtonPlay/FocusRing' "$work/first.txt"; then echo "not in reading order"; exit 1; fi
grep -q '^/Canvas/ButtonPlay/FocusRing/Bar active' "$work/focused.txt" || { echo "no ring"; exit 1; }
grep -q 'TextMessage active .* text ""' "$work/focused.txt"
grep -q 'TextMessage active .* text "Hello!' "$work/pressed.txt" || { echo "Return pressed nothing"; exit 1; }

# the board: Down twice reaches the first piece below the return button
cat > "$work/board.txt" <<STEPS
wait 1
key Down
key Down
key Return
key Right
dump $work/picked.txt
key Return
wait 0.5
dump $work/swapped.txt
quit
STEPS
"$program" --headless --scene SceneGame --seed 3 --data-dir "$work/data2" --script "$work/board.txt"
rect() { grep "^/Canvas/GroupImage/$1 " "$2" | sed 's/.* rect //'; }
picked=$(grep -o 'ImagePiece[0-9]*/PickRing' "$work/picked.txt" | cut -d/ -f1 | sort -u)
target=$(grep -o 'ImagePiece[0-9]*/FocusRing' "$work/picked.txt" | cut -d/ -f1 | sort -u)
test -n "$picked" && test -n "$target" && test "$picked" != "$target" || { echo "no pick"; exit 1; }
test "$(rect "$picked" "$work/swapped.txt")" = "$(rect "$target" "$work/picked.txt")" || { echo "no swap"; exit 1; }
test "$(rect "$target" "$work/swapped.txt")" = "$(rect "$picked" "$work/picked.txt")"
if grep -q PickRing "$work/swapped.txt"; then echo "the pick outlived the swap"; exit 1; fi
echo "keyboard-run: ok"

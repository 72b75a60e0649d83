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
# The rings draw above everything, on their own canvases; their "Area" has the rectangle of
# what they mark.
rect() { grep "^$1 " "$2" | sed 's/.* rect //'; }
if grep -q FocusRing "$work/before.txt"; then echo "a ring before any key"; exit 1; fi
grep -q '^/FocusRing/Area/Bar active' "$work/first.txt" || { echo "no ring"; exit 1; }
play=$(rect /Canvas/ButtonPlay "$work/first.txt")
if [ "$(rect /FocusRing/Area "$work/first.txt")" = "$play" ]; then echo "not in reading order"; exit 1; fi
test "$(rect /FocusRing/Area "$work/focused.txt")" = "$play" || { echo "no ring on Play"; exit 1; }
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
# the piece whose rectangle a ring's area has
marked() {
  local at
  at=$(rect "/$1/Area" "$2")
  grep "^/Canvas/GroupImage/ImagePiece[0-9]* .* rect $at\$" "$2" | cut -d' ' -f1 | cut -d/ -f4
}
picked=$(marked PickRing "$work/picked.txt")
target=$(marked FocusRing "$work/picked.txt")
piece() { rect "/Canvas/GroupImage/$1" "$2"; }
test -n "$picked" && test -n "$target" && test "$picked" != "$target" || { echo "no pick"; exit 1; }
test "$(piece "$picked" "$work/swapped.txt")" = "$(piece "$target" "$work/picked.txt")" || { echo "no swap"; exit 1; }
test "$(piece "$target" "$work/swapped.txt")" = "$(piece "$picked" "$work/picked.txt")"
if grep -q PickRing "$work/swapped.txt"; then echo "the pick outlived the swap"; exit 1; fi
echo "keyboard-run: ok"

#!/usr/bin/env bash
# Keyboard play end to end, by `key` steps: Tab puts the focus ring on the scene's button,
# and Return presses it as a click would (the sandbox's button shows its toast).
# Usage: keyboard-run.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/script.txt" <<STEPS
dump $work/before.txt
key Tab
dump $work/focused.txt
key Return
wait 0.3
dump $work/pressed.txt
quit
STEPS
"$program" --headless --scene SceneSandbox --data-dir "$work/data" --script "$work/script.txt"
if grep -q FocusRing "$work/before.txt"; then echo "a ring before any key"; exit 1; fi
grep -q '^/Canvas/ButtonPlay/FocusRing/Bar active' "$work/focused.txt" || { echo "no ring"; exit 1; }
grep -q 'TextMessage active .* text ""' "$work/focused.txt"
grep -q 'TextMessage active .* text "Hello!' "$work/pressed.txt" || { echo "Return pressed nothing"; exit 1; }
echo "keyboard-run: ok"

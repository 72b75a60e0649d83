#!/bin/bash
# Makes the navigation scenes' screenshots in docs/screenshots/ from a windowed run under a
# virtual X screen: the menu, the map with a refused continent, Cute's detail after two
# cleared levels, the how-to and the finished ending. Usage: take-screenshots.sh PROGRAM
program="$1"
source "$(dirname "$0")/../window-shots.sh"

cat > "$work/walk.txt" <<STEPS
frames 3
screenshot $out/menu.png
tap /Canvas/ButtonPlay
frames 3
tap /Canvas/Button (4)
wait 0.4
screenshot $out/map.png
wait 4.5
tap /Canvas/Button (0)
frames 3
tap /Canvas/ViewNewest
frames 3
tap /Canvas/Button (1)
click 240 400
tap /Canvas/ButtonReturn
frames 3
tap /Canvas/ViewNewest
frames 3
tap /Canvas/Button (1)
click 240 400
tap /Canvas/ButtonReturn
frames 3
screenshot $out/map-detail.png
tap /Canvas/ButtonReturn
frames 2
tap /Canvas/ButtonReturn
frames 2
tap /Canvas/ButtonHowTo
frames 3
screenshot $out/howto.png
quit
STEPS
printf 'wait 35.5\nscreenshot %s/ending.png\nquit\n' "$out" > "$work/ending.txt"

in_window "$program" --dev --data-dir "$work/data" --script "$work/walk.txt"
in_window "$program" --scene SceneEnding --data-dir "$work/data" \
  --script "$work/ending.txt"
echo "take-screenshots: ok"

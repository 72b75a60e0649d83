#!/bin/bash
# Makes the screenshots of the play's answers in docs/screenshots/ from a windowed run under a
# virtual X screen: a piece lifted mid-drag over its target cell, the sparkle of a piece come
# home, the celebration at three moments, the resting eye, the quit question, the locked
# place pointing the way, and the badges of cleared levels and a finished place.
# Usage: take-screenshots.sh PROGRAM
program="$1"
source "$(dirname "$0")/../window-shots.sh"

# Level 1 of Cute is 3 x 3: its cells' centres are at x 80, 240, 400 and y 186, 400, 613.
# Solved by the development button, then three pieces of the top row are moved round so that
# one drag brings one of them home and the last brings all home.
cat > "$work/look.txt" <<STEPS
frames 3
press 80 613
move 120 560
move 180 420
move 215 350
wait 0.1
screenshot $out/puzzle-drag-lift.png
release 215 350
frames 3
tap /Canvas/ButtonViewHint
click 240 400
tap /Canvas/ButtonViewHint
click 240 400
tap /Canvas/ButtonViewHint
click 240 400
tap /Canvas/ButtonViewHint
wait 0.3
screenshot $out/puzzle-eye-resting.png
quit
STEPS
cat > "$work/play.txt" <<STEPS
frames 3
tap /Canvas/Button (1)
drag 80 186 240 186
drag 240 186 400 186
drag 80 186 240 186 6
wait 0.12
screenshot $out/puzzle-home-sparkle.png
wait 0.8
drag 80 186 400 186 6
wait 0.1
screenshot $out/celebration-start.png
wait 0.6
screenshot $out/celebration-middle.png
wait 1.0
screenshot $out/celebration-end.png
quit
STEPS

# From the menu: the quit question; on the map a locked place pointing the way; Cute played
# through with the development button (every level cleared), then its detail and the map.
{
  printf 'frames 3\ntap /Canvas/ButtonCloseApp\nframes 3\nscreenshot %s/menu-quit.png\n' "$out"
  printf 'tap /Canvas/PanelYesNo/GroupBack/ImageFrame/ButtonNo\nframes 2\n'
  printf 'tap /Canvas/ButtonPlay\nframes 3\ntap /Canvas/Button (4)\nwait 0.45\n'
  printf 'screenshot %s/map-locked-pulse.png\nwait 4.5\n' "$out"
  printf 'tap /Canvas/Button (0)\nframes 3\ntap /Canvas/ViewNewest\nframes 3\n'
  for _ in $(seq 10); do
    printf 'tap /Canvas/Button (1)\nclick 200 380\nwait 0.2\ntap /Canvas/ButtonNext\nframes 2\n'
  done
  printf 'tap /Canvas/ButtonReturn\nframes 3\nscreenshot %s/map-detail-badges.png\n' "$out"
  printf 'tap /Canvas/ButtonReturn\nframes 3\nscreenshot %s/map-badges.png\nquit\n' "$out"
} > "$work/walk.txt"

in_window "$program" --seed 7 --scene SceneGame \
  --data-dir "$work/data0" --script "$work/look.txt"
in_window "$program" --dev --seed 7 --scene SceneGame \
  --data-dir "$work/data" --script "$work/play.txt"
in_window "$program" --dev --seed 7 --data-dir "$work/data2" \
  --script "$work/walk.txt"
echo "take-screenshots: ok"

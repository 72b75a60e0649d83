#!/usr/bin/env bash
# Prints the script of a whole play-through from a fresh data folder: menu, every category's
# ten levels in chain order (each solved with the development button and a tap on a piece),
# the ending typed out and dumped to DUMP_FILE, back to the menu, quit. Needs --dev.
# Usage: bash bench/game/playthrough_script.sh DUMP_FILE > play.txt
set -euo pipefail
dump=$1
echo "frames 3"
echo "tap /Canvas/ButtonPlay"
echo "frames 3"
for button in 0 1 2 3 4 5; do
  echo "tap /Canvas/Button ($button)"
  echo "frames 3"
  for _ in $(seq 10); do
    echo "tap /Canvas/ViewNewest"
    echo "frames 3"
    echo "tap /Canvas/Button (1)"
    echo "click 240 400"
    echo "tap /Canvas/ButtonReturn"
    echo "frames 3"
  done
  echo "tap /Canvas/ButtonReturn"
  echo "frames 3"
done
echo "tap /Canvas/ButtonReturn"
echo "frames 3"
echo "tap /Canvas/ButtonEnding"
echo "wait 36"
echo "dump $dump"
echo "tap /Canvas/ButtonReturn"
echo "frames 3"
echo "quit"

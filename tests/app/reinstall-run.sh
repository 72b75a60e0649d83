#!/usr/bin/env bash
# A player's data survives installs: the game is installed into ~/.local (whose share/ also
# holds the default data folder), played (a level cleared), given a photo level, installed
# again, then a newer release is installed, one whose catalogue gains a Cute puzzle and
# changes another. No install may change a file in the data folder; after the newer release
# starts, the progress, the device id and the own level are all there, behind the new puzzle.
# Usage: reinstall-run.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME
prefix=$HOME/.local
data=$HOME/.local/share/animal-swap
program=$prefix/bin/animal-swap
shipped=$prefix/share/games/animal-swap/dbPuzzle.db

snapshot() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
catalogue() {  # catalogue() DB SQL: one "a|b" line per row
  python3 -c 'import sqlite3, sys
for row in sqlite3.connect(sys.argv[1]).execute(sys.argv[2]): print("|".join(map(str, row)))' "$@"
}
next_level() {  # the puzzle scene's "level/total" text for the next level to play
  printf 'frames 3\ndump %s/next.txt\nquit\n' "$work" >"$work/look.txt"
  "$program" --headless --scene SceneGame --script "$work/look.txt" >/dev/null
  grep -o 'TextCurrentAndTotal.*"[0-9]*/[0-9]*"' "$work/next.txt" | grep -o '"[0-9]*/[0-9]*"'
}

cmake --install "$build" --prefix "$prefix" >/dev/null
# play: the first level of Cute cleared (development button), then a photo level added
printf 'frames 3\nclick 348 61\nclick 240 400\nframes 5\nquit\n' >"$work/clear.txt"
"$program" --headless --dev --scene SceneGame --script "$work/clear.txt" >/dev/null
test "$(next_level)" = '"2/10"' || { echo "the level was not cleared: $(next_level)"; exit 1; }
cp "$src/assets/gfx/Africa/Elephant.jpg" "$work/Our Cat.jpg"
"$program" pack add --category Cute "$work/Our Cat.jpg" | grep -q "added Cute level 11"
device=$(cat "$data/device-id")
before=$(snapshot)

cmake --install "$build" --prefix "$prefix" >/dev/null
test "$(snapshot)" = "$before" || { echo "reinstalling changed the data folder"; exit 1; }
"$program" pack list | grep -q "Cute level 11: Our Cat" || { echo "the own level was lost"; exit 1; }

# the newer release: its installed catalogue carries a higher version, a new Cute puzzle and
# a corrected text
cmake --install "$build" --prefix "$prefix" >/dev/null
python3 - "$shipped" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
version = db.execute("PRAGMA user_version").fetchone()[0]
db.execute(f"PRAGMA user_version = {version + 1}")
db.execute("""INSERT INTO tblPuzzle (EngName, EngDescription, ImagePath, ThumbPath, ThumbPx,
  ThumbPy, HintTimes, Mode, CategoryID, LevelNo) SELECT 'Hamster', 'Hamsters store food.',
  ImagePath, ThumbPath, 8, 236, 3, 45, 5, 11 FROM tblPuzzle WHERE CategoryID = 5 AND LevelNo = 1""")
db.execute("UPDATE tblPuzzle SET EngDescription = 'Corrected.' WHERE CategoryID = 5 AND LevelNo = 2")
db.commit()
PY
test "$(snapshot)" = "$before" || { echo "installing the newer release changed the data folder"; exit 1; }

printf 'frames 3\nquit\n' >"$work/start.txt"
"$program" --headless --script "$work/start.txt"  # the menu upgrades the catalogue
test "$(catalogue "$data/dbPuzzle.db" "PRAGMA user_version")" = \
     "$(catalogue "$shipped" "PRAGMA user_version")" || { echo "the catalogue was not upgraded"; exit 1; }
names=$(catalogue "$data/dbPuzzle.db" \
  "SELECT EngName FROM tblPuzzle WHERE CategoryID = 5 AND LevelNo >= 11 ORDER BY LevelNo" | tr '\n' ,)
test "$names" = "Hamster,Our Cat," || { echo "levels 11 and on are $names"; exit 1; }
test "$(catalogue "$data/dbPuzzle.db" "SELECT EngDescription FROM tblPuzzle WHERE CategoryID = 5 AND LevelNo = 2")" = \
  Corrected. || { echo "the corrected text did not arrive"; exit 1; }
"$program" pack list | grep -q "Cute level 12: Our Cat" || { echo "the own level was lost"; exit 1; }
test -s "$data/gfx/Cute/own/OurCat.jpg"
test "$(cat "$data/device-id")" = "$device" || { echo "the device id changed"; exit 1; }
test "$(next_level)" = '"2/12"' || { echo "the progress was lost: $(next_level)"; exit 1; }
echo "reinstall-run: ok"

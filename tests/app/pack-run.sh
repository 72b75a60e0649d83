#!/usr/bin/env bash
# The pack command end to end: a photo added to a category installs the catalogue in the
# data folder and becomes its next level, listed and removable (a cleared one with the set's
# progress lowered); a file that is no picture is refused with a message and changes nothing;
# the game then starts with the grown catalogue.
# Without --category (or with "My photos") photos go to the player's own set.
# Usage: pack-run.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
cp "$src/assets/gfx/Africa/Elephant.jpg" "$work/Our Cat.jpg"
echo "not a picture" > "$work/notes.jpg"

"$program" pack list --data-dir "$data" | grep -q "no own levels yet"
"$program" --data-dir "$data" pack list | grep -q "no own levels yet"  # global option first
"$program" pack add --data-dir "$data" --category cute --mode 4x4 "$work/Our Cat.jpg" >"$work/out.txt"
grep -q "added Cute level 11: Our Cat (4x4, own/OurCat.jpg" "$work/out.txt" || { cat "$work/out.txt"; exit 1; }
test -s "$data/gfx/Cute/own/OurCat.jpg"
test -s "$data/gfx/Cute/own/OurCat_s.jpg"

if "$program" pack add --data-dir "$data" --category Cute "$work/notes.jpg" 2>"$work/err.txt"; then
  echo "a text file was accepted"; exit 1
fi
grep -q "is not a JPEG or PNG picture; nothing was added" "$work/err.txt"
if "$program" pack add --data-dir "$data" --category Moon "$work/Our Cat.jpg" 2>"$work/err.txt"; then
  echo "an unknown category was accepted"; exit 1
fi
grep -q "no category named 'Moon'" "$work/err.txt"
test "$("$program" pack list --data-dir "$data" | wc -l)" -eq 1

"$program" pack add --data-dir "$data" "$work/Our Cat.jpg" >"$work/out.txt"
grep -q "added My photos level 1: Our Cat (3x3, own/OurCat.jpg, thumbnail at 19,96)" "$work/out.txt" ||
  { cat "$work/out.txt"; exit 1; }
"$program" pack add --data-dir "$data" --category "my photos" "$work/Our Cat.jpg" >"$work/out.txt"
grep -q "added My photos level 2: Our Cat (3x3, own/OurCat2.jpg, thumbnail at 134,96)" "$work/out.txt" ||
  { cat "$work/out.txt"; exit 1; }
test -s "$data/gfx/MyPhotos/own/OurCat2_s.jpg"

# level 1 cleared and then taken out: the photo moving into its place is the next to play
# (the marker "ViewNewest" lies on it), not one more cleared
open_photos='frames 3
tap /Canvas/ButtonPlay
tap /Canvas/Button (6)
frames 3'
printf '%s\ntap /Canvas/ViewNewest\nframes 3\nclick 348 61\nclick 240 400\nframes 2\nquit\n' \
  "$open_photos" > "$work/clear.txt"
printf '%s\ndump %s/photos.txt\nquit\n' "$open_photos" "$work" > "$work/look.txt"
"$program" --headless --dev --data-dir "$data" --script "$work/clear.txt" >/dev/null
"$program" --headless --data-dir "$data" --script "$work/look.txt" >/dev/null
grep -q 'ViewNewest active .* rect 134 96 ' "$work/photos.txt" || { echo "level 1 was not cleared"; exit 1; }
"$program" pack remove --data-dir "$data" 1 | grep -q "removed level 1 of My photos"
"$program" --headless --data-dir "$data" --script "$work/look.txt" >/dev/null
grep -q 'ViewNewest active .* rect 19 96 ' "$work/photos.txt" ||
  { echo "the photo moving up counts as cleared"; grep ViewNewest "$work/photos.txt"; exit 1; }
"$program" pack list --data-dir "$data" | grep -q "My photos level 1: Our Cat (3x3, own/OurCat2.jpg, thumbnail at 19,96)"
"$program" pack remove --data-dir "$data" --category MyPhotos 1 >/dev/null
test "$("$program" pack list --data-dir "$data" | wc -l)" -eq 1

# the game starts on the catalogue with the added level
printf 'frames 3\nquit\n' > "$work/script.txt"
"$program" --headless --data-dir "$data" --script "$work/script.txt"

"$program" pack remove --data-dir "$data" --category Cute 11 | grep -q "removed level 11 of Cute"
"$program" pack list --data-dir "$data" | grep -q "no own levels yet"
test ! -e "$data/gfx/Cute/own/OurCat.jpg"
if "$program" pack remove --data-dir "$data" --category Cute 1 2>"$work/err.txt"; then
  echo "a built-in level was removed"; exit 1
fi
grep -q "one of the game's own" "$work/err.txt"
echo "pack-run: ok"

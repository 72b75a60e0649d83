#!/usr/bin/env bash
# The grown-ups' "add photos" end to end, with a stand-in zenity first on PATH (and no session
# bus, so no portal): through the gate into the corner, the button opens the dialog with the
# title and filter in the player's language, the two photos it answers become levels of "My
# photos" and the file that is no picture is named in the toast. With no dialog program at
# all, the button's toast says so.
# Usage: file-chooser-run.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/photos" "$work/runtime"
cp "$src/assets/gfx/Africa/Elephant.jpg" "$work/photos/Our Cat.jpg"
cp "$src/assets/gfx/Africa/Lion.jpg" "$work/photos/garden.jpg"
echo "milk, eggs" > "$work/photos/notes.txt"
cat > "$work/bin/zenity" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" > "$work/zenity-arguments"
printf '%s\n' "$work/photos/Our Cat.jpg" "$work/photos/notes.txt" "$work/photos/garden.jpg"
SCRIPT
chmod +x "$work/bin/zenity"

# hold the gate for two seconds, press "Add photos", let the dialog's answer come in (twenty
# minutes of headless game time pass in a second or two of real time, which the
# stand-in needs a few milliseconds of)
cat > "$work/script.txt" <<SCRIPT
frames 3
press 424 232
wait 2.3
release 424 232
frames 5
tap /Canvas/ButtonAddPhotos
wait 1200
dump $work/after.txt
quit
SCRIPT
run() {  # PATH for the run, data folder
  env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/runtime" PATH="$1" \
    "$program" --headless --language en --data-dir "$2" --script "$work/script.txt"
}

run "$work/bin:/usr/bin:/bin" "$work/data"
grep -qx -- "--title=Choose photos for My photos" "$work/zenity-arguments" ||
  { cat "$work/zenity-arguments"; exit 1; }
grep -q -- "--file-filter=Pictures | \*.jpg \*.JPG \*.jpeg" "$work/zenity-arguments"
grep -q 'text "Added to My photos: 2\\nThese files could not be made into puzzles: notes.txt"' \
  "$work/after.txt" || { grep TextToast "$work/after.txt"; exit 1; }
"$program" pack list --data-dir "$work/data" >"$work/list.txt"
grep -q "My photos level 1: Our Cat" "$work/list.txt" || { cat "$work/list.txt"; exit 1; }
grep -q "My photos level 2: garden" "$work/list.txt"

# no zenity and no portal: the toast says how else photos come in
rm "$work/bin/zenity"
run "$work/bin" "$work/data-without"
grep -q "text \"This computer has no file chooser (zenity)" "$work/after.txt" ||
  { grep TextToast "$work/after.txt"; exit 1; }
echo "file-chooser-run: ok"

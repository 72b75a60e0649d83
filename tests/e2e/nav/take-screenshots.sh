#!/bin/bash
# Makes the navigation scenes' screenshots in docs/screenshots/ from a windowed run under a
# virtual X screen: the menu, the map with a refused continent, Cute's detail after two
# cleared levels, the how-to, the finished ending, "My photos" after a drop of five pictures
# and a text file, with the grown-ups' list and its question before a removal, and the
# grown-ups' corner (opened by holding its button) with the reset's second question; and the
# menu and the corner in each language (docs/language/).
# Usage: take-screenshots.sh PROGRAM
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
yes="/Canvas/PanelYesNo/GroupBack/ImageFrame/ButtonYes"
cat > "$work/corner.txt" <<STEPS
frames 3
press 424 232
wait 2.3
release 424 232
frames 3
screenshot $out/grown-ups.png
tap /Canvas/ButtonReset
tap $yes
frames 3
screenshot $out/grown-ups-reset.png
quit
STEPS

# our own pictures stand in for a family's photos
src="$(dirname "$0")/../../../assets/gfx"
mkdir -p "$work/photos"
cp "$src/Cute/Puppy.jpg" "$work/photos/Our_dog_Biscuit.jpg"
cp "$src/Cute/Kitten.jpg" "$work/photos/Mittens.jpg"
cp "$src/Europe/Hedgehog.jpg" "$work/photos/Garden_visitor.jpg"
cp "$src/Africa/Giraffe.jpg" "$work/photos/Zoo_day.jpg"
cp "$src/Asia/GiantPanda.jpg" "$work/photos/Panda_trip.jpg"
echo "milk, eggs" > "$work/photos/notes.txt"
p="$work/photos"
cat > "$work/photos.txt" <<STEPS
frames 3
tap /Canvas/ButtonPlay
frames 3
tap /Canvas/Button (6)
frames 3
drop $p/Our_dog_Biscuit.jpg $p/Mittens.jpg $p/notes.txt $p/Garden_visitor.jpg $p/Zoo_day.jpg $p/Panda_trip.jpg
wait 0.6
screenshot $out/my-photos.png
quit
STEPS
cat > "$work/photo-list.txt" <<STEPS
frames 3
screenshot $out/my-photos-list.png
tap /Canvas/GroupPhotos/Photo (3)
frames 3
screenshot $out/my-photos-remove.png
quit
STEPS

in_window "$program" --dev --data-dir "$work/data" --script "$work/walk.txt"
in_window "$program" --data-dir "$work/photo-data" --script "$work/photos.txt"
in_window "$program" --scene SceneMyPhotos --data-dir "$work/photo-data" \
  --script "$work/photo-list.txt"
in_window "$program" --scene SceneEnding --data-dir "$work/data" \
  --script "$work/ending.txt"
in_window "$program" --data-dir "$work/corner" --script "$work/corner.txt"
# the menu and the corner in each language, into docs/language/
for lang in en zh_TW zh_CN ja; do
  cat > "$work/corner-$lang.txt" <<STEPS
frames 3
screenshot $out/../language/menu-$lang.png
press 424 232
wait 2.3
release 424 232
frames 3
screenshot $out/../language/grown-ups-$lang.png
quit
STEPS
  in_window "$program" --language "$lang" --data-dir "$work/corner-$lang" \
    --script "$work/corner-$lang.txt"
done
echo "take-screenshots: ok"

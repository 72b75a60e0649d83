#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program headless, from
# another folder, with a screenshot: it must find its assets beside itself, with no source
# tree, and show its first scene (the menu once the game has one). Checks the desktop files.
# Usage: install-run.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
for f in bin/animal-swap share/games/animal-swap/dbPuzzle.db share/games/animal-swap/fonts/DejaVuSans.ttf \
         share/applications/animal-swap.desktop \
         share/icons/hicolor/256x256/apps/animal-swap.png \
         share/icons/hicolor/scalable/apps/animal-swap.svg \
         share/metainfo/io.animalswap.AnimalSwap.metainfo.xml; do
  test -s "$prefix/$f" || { echo "missing $f"; exit 1; }
done
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$share/metainfo/io.animalswap.AnimalSwap.metainfo.xml"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/animal-swap.desktop"
fi

printf 'screenshot %s/shot.png\ndump %s/tree.txt\nquit\n' "$prefix" "$prefix" > "$prefix/script.txt"
# without the title picture in the installed tree, a program that read the source tree
# instead would not notice
rm "$share/games/animal-swap/gfx/ui/Title.png"
mkdir "$prefix/elsewhere"
(cd "$prefix/elsewhere" && ../bin/animal-swap --headless --data-dir "$prefix/data" \
   --script "$prefix/script.txt" 2>"$prefix/err.txt") || { cat "$prefix/err.txt"; exit 1; }
test -s "$prefix/shot.png"
grep -q '^/Canvas ' "$prefix/tree.txt"
# the game's menu is the first scene once it exists; until then the sandbox shows the title
if grep -q 'SceneMenu' <("$prefix/bin/animal-swap" --headless --scene no-such-scene 2>&1); then
  grep -qE '/(TextVersion|ButtonSound) ' "$prefix/tree.txt" || { echo "the menu did not show"; exit 1; }
else
  grep -q "gfx/ui/Title" "$prefix/err.txt"
fi
echo "install-run: ok"

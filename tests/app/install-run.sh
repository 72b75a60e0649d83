#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program headless with a
# screenshot: the installed program must find its assets beside itself, with no source tree.
# Usage: install-run.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
printf 'screenshot %s/shot.png\ndump %s/tree.txt\nquit\n' "$prefix" "$prefix" > "$prefix/script.txt"
# without the title picture in the installed tree, a program that read the source tree
# instead would not notice
rm "$prefix/share/animal-swap/gfx/ui/Title.png"
"$prefix/bin/animal-swap" --headless --scene SceneSandbox --data-dir "$prefix/data" --script "$prefix/script.txt" 2>"$prefix/err.txt"
grep -q "gfx/ui/Title" "$prefix/err.txt"
test -s "$prefix/shot.png"
grep -q '^/Canvas ' "$prefix/tree.txt"
test -f "$prefix/share/applications/animal-swap.desktop"
test -f "$prefix/share/animal-swap/fonts/DejaVuSans.ttf"
echo "install-run: ok"

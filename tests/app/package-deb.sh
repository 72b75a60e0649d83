#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its control data: the runtime
# libraries the program links become dependencies, and every file lands under /usr.
# Usage: package-deb.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libc6; do
  grep -q "$lib" <<<"$depends" || { echo "no dependency on $lib"; exit 1; }
done
# the engine mixes its own sound: SDL_mixer and the codecs it brings are not needed
if grep -q libsdl2-mixer <<<"$depends"; then echo "a dependency on SDL_mixer"; exit 1; fi
files=$(dpkg-deb -c "$deb")
for f in ./usr/bin/animal-swap ./usr/share/games/animal-swap/dbPuzzle.db \
         ./usr/share/applications/animal-swap.desktop ./usr/share/metainfo/io.animalswap.AnimalSwap.metainfo.xml; do
  grep -q " $f\$" <<<"$files" || { echo "the package lacks $f"; exit 1; }
done
# an upgrade of the package replaces only its own files: none is in a player's folder
outside=$(awk '{ print $6 }' <<<"$files" | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || { echo "the package has files outside /usr: $outside"; exit 1; }
echo "package-deb: ok"

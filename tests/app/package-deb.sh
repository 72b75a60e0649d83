#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its control data: the runtime
# libraries the program links become dependencies, and the files land under /usr.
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
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libc6; do
  grep -q "$lib" <<<"$depends" || { echo "no dependency on $lib"; exit 1; }
done
files=$(dpkg-deb -c "$deb")
for f in ./usr/bin/animal-swap ./usr/share/animal-swap/dbPuzzle.db \
         ./usr/share/applications/animal-swap.desktop ./usr/share/metainfo/io.animalswap.AnimalSwap.metainfo.xml; do
  grep -q " $f\$" <<<"$files" || { echo "the package lacks $f"; exit 1; }
done
echo "package-deb: ok"

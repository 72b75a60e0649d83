#!/usr/bin/env bash
# Builds the browser version and tests it end to end in Debian's chromium (headless): the
# menu against the native headless frame, a puzzle solved with pointer drags, progress kept
# over a reload, the page's size and speed. A missing tool is a failure, never a skip.
# Usage: bash scripts/test-web.sh   (as root, or with sudo for the packages)
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(python3-pil)
command -v chromium >/dev/null || packages+=(chromium)
command -v npm >/dev/null || packages+=(npm)
bash scripts/install-packages.sh "${packages[@]}"
bash scripts/web.sh --build-only
node --no-experimental-fetch build/web/polyfill_check.js

out=build/web/test-output
rm -rf "$out" && mkdir -p "$out"
# the same menu, drawn natively by the headless program after the same game time (with the
# test command's build when there is one, else the native helper build's)
native=build/web-host
[ -f build/default/CMakeCache.txt ] && native=build/default
cmake --build "$native" --target animal-swap catalogue >/dev/null
printf 'wait 1.5\nscreenshot %s/menu-native.png\nquit\n' "$out" > "$out/menu.txt"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$native/src/app/animal-swap" --headless --seed 7 \
  --data-dir "$out/native-data" --script "$out/menu.txt" >/dev/null

(cd web/test && npm ci --no-audit --no-fund --loglevel=error)
node web/test/browser-test.mjs build/web/site "$out/menu-native.png" "$out"

#!/usr/bin/env bash
# Builds the game for browsers (WebAssembly) and serves it on 127.0.0.1. Installs what is
# missing first, as root or with sudo. Usage: bash scripts/web.sh [--build-only] [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
if [ "${1:-}" = "--build-only" ]; then
  build_only=true
  shift
fi
port=${1:-8080}

bash scripts/setup.sh
bash scripts/install-packages.sh python3-fonttools
bash scripts/web-deps.sh
# the catalogue is made during the build by a program that must run here, natively
cmake -S . -B build/web-host -G Ninja -DCMAKE_BUILD_TYPE=Release -DANIMAL_SWAP_TESTS=OFF \
  -DANIMAL_SWAP_BENCH=OFF >/dev/null
cmake --build build/web-host --target dbbuild >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"

site=build/web/site
echo "web: the page is in $site ($(du -sh "$site" | cut -f1))"
$build_only && exit 0
echo "web: open http://127.0.0.1:$port/ in a browser (Ctrl+C stops the server)"
exec /usr/bin/python3 web/serve.py "$site" "$port"

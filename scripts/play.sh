#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Extra arguments go
# to the program (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec ./build/release/src/app/animal-swap "$@"

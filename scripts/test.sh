#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test (headless: no display,
# no sound device needed). Usage: bash scripts/test.sh [PRESET]   (default: default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"

#!/usr/bin/env bash
# Runs clang-tidy-16 (the checks in .clang-tidy) over every source while building the `tidy`
# preset; installs clang-tidy-16 first when it is missing. Usage: bash scripts/tidy.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/install-packages.sh clang-tidy-16
cmake --preset tidy
cmake --build --preset tidy -j "$(nproc)"

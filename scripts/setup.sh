#!/usr/bin/env bash
# Installs the Debian packages the game and its tests build with. Idempotent and
# non-interactive: packages already present are left alone, so a second run costs a second.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev zlib1g-dev libpcre2-dev libidn2-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libstb-dev
  libasound2-dev  # the sound library's error lines go to the game's log
  file     # the Debian package's dependency step (dpkg-shlibdeps through cpack) runs it
  libunibreak-dev  # line breaking by the Unicode rules in the text layout
  libsystemd-dev dbus-daemon  # the desktop portal's file chooser, over a bus of its own in tests
  python3  # the quit test reads the stored option with its sqlite3 module
)

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"

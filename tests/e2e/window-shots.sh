# Sourced by the take-screenshots scripts: writes into docs/screenshots ($out), keeps its
# steps and data in a temporary folder ($work, removed on exit), and runs the game in a
# window on a virtual X screen without a sound device (needs the packages xvfb and xauth).
set -eu
out="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../docs/screenshots" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# in_window PROGRAM ARGS...: one run of the game in a window of its own.
in_window() {
  xvfb-run -a -s "-screen 0 1024x1000x24" "$@"
}

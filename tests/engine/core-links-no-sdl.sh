#!/bin/bash
# The engine core and a program made of it alone link no SDL: no SDL symbol is undefined in
# libengine.a, and the null-backend example neither names nor loads an SDL library.
# Usage: core-links-no-sdl.sh LIBENGINE EXAMPLE_PROGRAM
set -u
lib=$1 program=$2
if nm "$lib" | grep -E ' U (SDL|TTF|Mix|IMG)_'; then echo "core-links-no-sdl: libengine.a needs SDL"; exit 1; fi
if ldd "$program" | grep -i sdl; then echo "core-links-no-sdl: the program loads SDL"; exit 1; fi
"$program" || { echo "core-links-no-sdl: the program failed"; exit 1; }
echo "core-links-no-sdl: ok"

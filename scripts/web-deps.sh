#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2 with its font companion, stb_image and
# stb_vorbis, FreeType, zlib, SQLite, PCRE2, libidn2, fmt, ICU's line breaking) for WebAssembly, from Debian's
# own source packages, into build/web-deps/prefix. No download happens at build time
# beyond Debian's archive, and each library is built once (a stamp file marks it done).
# Usage: bash scripts/web-deps.sh        (as root, or with sudo for the set-up of apt)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh emscripten dpkg-dev xz-utils tcl libstb-dev libunibreak-dev
root=$PWD/build/web-deps
src=$root/src
work=$root/build
prefix=$root/prefix
jobs=$(nproc)
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p "$src" "$work" "$prefix/lib/pkgconfig" "$prefix/include"
# Debian's node finds the optimiser's modules by itself; other builds of node need the path
export NODE_PATH=/usr/share/nodejs
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
log=/dev/null
trap 'echo "web-deps: a step failed; its log: $log" >&2; tail -n 20 "$log" >&2' ERR

# apt-get source needs source lines: copy the machine's own Debian stanzas as deb-src ones
sources=/etc/apt/sources.list.d/debian.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  if [ -f "$sources" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$sources" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/animal-swap-src.sources >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/animal-swap-src.list >/dev/null
  fi
  "${sudo_cmd[@]}" apt-get update -qq
fi

# Debian source package name, the folder it unpacks to (a glob), and the build step.
fetch() {
  local package=$1 pattern=$2
  if ! compgen -G "$src/$pattern" >/dev/null; then
    # the release's own version: the security suite's source pool may not be mirrored
    log=$work/fetch-$package.log
    (cd "$src" && apt-get source -q "$package/$suite") >"$log" 2>&1
  fi
  compgen -G "$src/$pattern" | head -n 1
}

built() { log=$work/$1.log; [ -f "$work/$1.done" ]; }
mark() { touch "$work/$1.done"; echo "web-deps: built $1"; }

cmake_dep() {  # name, source folder, extra cmake arguments...
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH=/ \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1
  cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1
}

if ! built zlib; then
  # its CMake list names a Windows resource that Debian's tarball leaves out: use configure
  dir=$(fetch zlib 'zlib-*')
  rm -rf "$work/zlib" && cp -r "$dir" "$work/zlib"
  (cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
    emmake make install) >"$work/zlib.log" 2>&1
  mark zlib
fi

if ! built sdl2; then
  cmake_dep sdl2 "$(fetch libsdl2 'libsdl2-2*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  mark sdl2
fi

if ! built freetype; then
  cmake_dep freetype "$(fetch freetype 'freetype-2*')" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
  mark freetype
fi

# stb_image, stb_image_write and stb_vorbis, header-only: Debian's own copy (copied every
# time, so a prefix made before a header was added gets it too)
mkdir -p "$prefix/include/stb"
cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h /usr/include/stb/stb_vorbis.h \
  "$prefix/include/stb/"

if ! built sdl2-ttf; then
  cmake_dep sdl2-ttf "$(fetch libsdl2-ttf 'libsdl2-ttf-2*')" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  mark sdl2-ttf
fi


if ! built sqlite3; then
  # the source package is SQLite's full tree: make the single-file amalgamation natively
  dir=$(fetch sqlite3 'sqlite3-3*')
  mkdir -p "$work/sqlite3"
  (cd "$work/sqlite3" && "$dir/configure" && make -j "$jobs" sqlite3.c &&
    emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c sqlite3.c -o sqlite3.o &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/") \
    >"$work/sqlite3.log" 2>&1
  mark sqlite3
fi

if ! built pcre2; then
  cmake_dep pcre2 "$(fetch pcre2 'pcre2-10*')" -DPCRE2_SUPPORT_JIT=OFF -DPCRE2_BUILD_PCRE2GREP=OFF \
    -DPCRE2_BUILD_TESTS=OFF
  mark pcre2
fi

if ! built libidn2; then
  dir=$(fetch libidn2 'libidn2-2*')
  mkdir -p "$work/libidn2"
  (cd "$work/libidn2" && emconfigure "$dir/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static --disable-doc --disable-nls --disable-valgrind-tests &&
    emmake make -j "$jobs" -C gl && emmake make -j "$jobs" -C unistring && emmake make -j "$jobs" -C lib &&
    emmake make -C lib install && cp libidn2.pc "$prefix/lib/pkgconfig/") >"$work/libidn2.log" 2>&1
  mark libidn2
fi

if ! built fmt; then
  cmake_dep fmt "$(fetch fmtlib 'fmtlib-*')" -DFMT_TEST=OFF -DFMT_DOC=OFF
  mark fmt
fi

if ! built icu; then
  # ICU's line break iterator stands in for libunibreak, whose source package is not in the
  # archive: its common library for WebAssembly, its tools built natively to make the data,
  # and the data cut to what the line break iterator reads (0.5 MB of 31 MB)
  dir=$(fetch icu 'icu-7*')/source
  native=$work/icu/native
  wasm=$work/icu/wasm
  mkdir -p "$native" "$wasm" "$work/icu/data"
  (cd "$native" && "$dir/runConfigureICU" Linux --disable-shared --enable-static --disable-tests \
    --disable-samples --disable-extras --disable-icuio --disable-layoutex && make -j "$jobs") >"$log" 2>&1
  icupkg() { LD_LIBRARY_PATH=$native/lib "$native/bin/icupkg" "$@"; }
  full=$(ls "$dir"/data/in/icudt*l.dat)
  name=$(basename "$full" .dat)
  icupkg -l "$full" >"$work/icu/data/all.txt"
  grep -E '^brkitr/(line[a-z_]*\.brk|root\.res|res_index\.res|ja\.res|zh\.res|zh_Hant\.res)$|^(root|res_index|pool)\.res$' \
    "$work/icu/data/all.txt" >"$work/icu/data/keep.txt"
  grep -vxF -f "$work/icu/data/keep.txt" "$work/icu/data/all.txt" >"$work/icu/data/remove.txt"
  rm -f "$work/icu/data/$name.dat"
  icupkg --ignore-deps -r "$work/icu/data/remove.txt" "$full" "$work/icu/data/$name.dat" >>"$log" 2>&1
  (cd "$wasm" && emconfigure "$dir/configure" --host=i686-pc-linux-gnu --with-cross-build="$native" \
    --disable-shared --enable-static --disable-tests --disable-samples --disable-extras --disable-icuio \
    --disable-layoutex --disable-tools --with-data-packaging=static --prefix="$prefix" &&
    mkdir -p lib && emmake make -j "$jobs" -C common) >>"$log" 2>&1
  cp "$wasm/lib/libicuuc.a" "$prefix/lib/"
  cp -r "$dir/common/unicode" "$prefix/include/"
  # as C data named as the library looks for it: icudt72_dat, without the byte-order letter
  entry=${name%l}
  (cd "$work/icu/data" && cp "$name.dat" "$entry.dat" &&
    LD_LIBRARY_PATH=$native/lib "$native/bin/genccode" "$entry.dat" &&
    emcc -O2 -I"$prefix/include" -c "${entry}_dat.c" -o icudata.o && rm -f "$prefix/lib/libicudata.a" &&
    emar rcs "$prefix/lib/libicudata.a" icudata.o) >>"$log" 2>&1
  mark icu
fi

if ! built unibreak; then
  # libunibreak's calls the text layout makes, answered by ICU (web/linebreak-icu)
  cp /usr/include/linebreak.h "$prefix/include/"
  emcc -O2 -I"$prefix/include" -c web/linebreak-icu/linebreak.c -o "$work/linebreak.o"
  emar rcs "$prefix/lib/libunibreak.a" "$work/linebreak.o"
  printf 'prefix=%s\nName: libunibreak\nDescription: line breaking on ICU\nVersion: 1.1\nLibs: -L${prefix}/lib -lunibreak -licuuc -licudata\nCflags: -I${prefix}/include\n' \
    "$prefix" >"$prefix/lib/pkgconfig/libunibreak.pc"
  mark unibreak
fi

echo "web-deps: all in $prefix"

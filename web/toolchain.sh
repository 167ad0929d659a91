#!/usr/bin/env bash
# Sets up what the browser build needs and prints the folder of the libraries: Debian's
# emscripten, and the game's libraries built for WebAssembly from Debian's own source
# packages (SDL2 with its image, ttf and mixer libraries, FreeType, Box2D, SQLite, fmt) plus
# the header-only ones (nlohmann-json, glm, CLI11) copied from their Debian packages.
# Everything is built once into the cache folder and reused: a library is built again only
# when its Debian version or this script's recipe for it changes.
#   web/toolchain.sh            set up (if needed) and print the prefix
#   web/toolchain.sh --env      print the environment lines emscripten needs (for eval)
set -euo pipefail
cache=${XDG_CACHE_HOME:-$HOME/.cache}/inkwall-web
prefix=$cache/prefix
# At most 8 parallel jobs, fewer where INKWALL_JOBS asks.
jobs=${INKWALL_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}

# Debian's emscripten runs on its own node; its JavaScript tools find acorn through
# NODE_PATH, and node 20's own fetch confuses emscripten's generated loaders under node.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
if [ "${1:-}" = --env ]; then
  echo "export NODE_PATH=$NODE_PATH NODE_OPTIONS=$NODE_OPTIONS"
  exit 0
fi

log() { echo "web toolchain: $*" >&2; }

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { log "need root or sudo to install packages"; exit 1; }
  sudo="sudo"
fi

# emscripten and node-acorn to compile; dpkg-dev to unpack source packages; tcl to make
# SQLite's single-file source; fonttools cuts the page's font down, librsvg2-bin draws the
# site's icons; the font itself comes with the desktop's packages (setup.sh).
packages=(emscripten node-acorn dpkg-dev tcl cmake ninja-build python3 fonttools librsvg2-bin
  nlohmann-json3-dev libglm-dev libcli11-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
updated=false
apt_update() {
  $updated && return
  $sudo apt-get update -qq
  updated=true
}
if [ ${#missing[@]} -gt 0 ]; then
  log "installing ${missing[*]}"
  apt_update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Source packages come from the same mirrors as the binary ones, through a deb-src entry of
# their own beside the machine's list.
# The machine lists its mirrors in deb822 form (debian.sources) or as one-line entries.
src_list=/etc/apt/sources.list.d/inkwall-web-src
if [ ! -f "$src_list.sources" ] && [ ! -f "$src_list.list" ]; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    log "adding the deb-src entries of the system's Debian mirrors ($src_list.sources)"
    awk '/^Types:/ { print "Types: deb-src"; next } { print }' /etc/apt/sources.list.d/debian.sources |
      $sudo tee "$src_list.sources" >/dev/null
  else
    log "adding the deb-src entries of the system's Debian mirrors ($src_list.list)"
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list | $sudo tee "$src_list.list" >/dev/null
  fi
  updated=false
  apt_update
fi

mkdir -p "$cache/src" "$cache/build" "$prefix/include" "$prefix/lib"

# The Debian version of a source package, as the mirrors offer it.
source_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

# Unpacks source package $1 (with Debian's patches) into the cache; prints its folder.
unpack() {
  local package=$1 version folder
  version=$(source_version "$package")
  [ -n "$version" ] || { apt_update; version=$(source_version "$package"); }
  [ -n "$version" ] || { log "no source package $package on the mirrors"; exit 1; }
  folder=$cache/src/$package-$version
  if [ ! -d "$folder" ]; then
    log "fetching the source of $package $version"
    local work=$cache/src/.fetch-$package
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get source -qq "$package=$version" >/dev/null 2>&1) ||
      { log "apt-get source $package=$version failed"; exit 1; }
    local unpacked
    unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)
    mv "$unpacked" "$folder"
    rm -rf "$work"
  fi
  echo "$folder"
}

# A stamp per library: its version and its recipe; a change of either builds it again.
built() { [ -f "$prefix/.stamp-$1" ] && [ "$(cat "$prefix/.stamp-$1")" = "$2" ]; }
mark() { echo "$2" >"$prefix/.stamp-$1"; }

# Common CMake settings: static, optimised, installed in the prefix, and libraries found
# in the prefix. Imported headers are ordinary -I paths, so that our SDL2's headers come
# before the SDL 1 headers emscripten keeps in its own system folders.
cmake_lib() { # name source-folder extra-args...
  local name=$1 source=$2; shift 2
  local cflags=${lib_cflags:-$web_cflags}
  local recipe="$(basename "$source") $* cflags=$cflags"
  if built "$name" "$recipe"; then return; fi
  log "building $name"
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$source" -B "$cache/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_NO_SYSTEM_FROM_IMPORTED=ON \
    -DCMAKE_C_FLAGS_RELEASE="$cflags -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="$cflags -DNDEBUG" \
    -DCMAKE_CXX_FLAGS=-fexceptions "$@" >"$cache/build/$name.log" 2>&1 ||
    { log "configuring $name failed: $cache/build/$name.log"; exit 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build/$name.log" 2>&1 &&
    cmake --install "$cache/build/$name" >>"$cache/build/$name.log" 2>&1 ||
    { log "building $name failed: $cache/build/$name.log"; exit 1; }
  mark "$name" "$recipe"
}

# Optimised for size, as the page is downloaded on every phone that opens it; the physics,
# which runs every step, for speed (lib_cflags).
web_cflags="-Oz"

cmake_lib sdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

cmake_lib freetype "$(unpack freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# PNG through stb_image and miniz, both inside SDL2_image; SVG through its nanosvg.
cmake_lib sdl2_image "$(unpack libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# Its CMake package asks for libpng even where stb_image and miniz stand in for it.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/' \
  "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"

cmake_lib sdl2_ttf "$(unpack libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

# The game makes its sounds itself: WAV alone, no codecs.
cmake_lib sdl2_mixer "$(unpack libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

# The static libraries' CMake targets carry a -static suffix; the game names them as the
# desktop's shared ones.
for lib in SDL2_image SDL2_ttf SDL2_mixer; do
  config=$prefix/lib/cmake/$lib/${lib}Config.cmake
  grep -q "inkwall: desktop name" "$config" || cat >>"$config" <<EOF_ALIAS
# inkwall: desktop name
if(TARGET $lib::$lib-static AND NOT TARGET $lib::$lib)
  add_library($lib::$lib ALIAS $lib::$lib-static)
endif()
EOF_ALIAS
done

lib_cflags=-O3 cmake_lib box2d "$(unpack box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

cmake_lib fmt "$(unpack fmtlib)" -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON

# SQLite from its one-file source, which its own build makes with tclsh; one thread, no
# extensions loaded at run time.
sqlite_lib() {
  local source=$1 build=$cache/build/sqlite
  local recipe="$(basename "$source") cflags=$web_cflags"
  if built sqlite "$recipe"; then return; fi
  log "building sqlite"
  rm -rf "$build" && mkdir -p "$build"
  (cd "$build" && "$source/configure" --disable-tcl >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
    { log "making sqlite3.c failed: $build"; exit 1; }
  emcc $web_cflags -DNDEBUG -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$build/sqlite3ext.h" "$prefix/include/"
  mark sqlite "$recipe"
}
sqlite_lib "$(unpack sqlite3)"

# Header-only libraries: the same headers the desktop build uses, with their CMake
# packages, which find the headers relative to themselves.
copy_fresh() { # from to
  if [ ! -d "$2" ] || [ "$1" -nt "$2" ]; then
    rm -rf "$2" && mkdir -p "$(dirname "$2")" && cp -r "$1" "$2"
  fi
}
for dir in nlohmann glm CLI; do copy_fresh /usr/include/$dir "$prefix/include/$dir"; done
for package in nlohmann_json glm CLI11; do copy_fresh /usr/share/cmake/$package "$prefix/share/cmake/$package"; done

echo "$prefix"

#!/usr/bin/env bash
# Builds the browser build in build-web/ (inkwall.html, .js, .wasm, .data) and the site made
# of it (build-web/site/), setting up the toolchain and the libraries first when they are not
# there yet (web/toolchain.sh), and prints the download's size: each file of the site as
# served, and as sent gzip- or brotli-compressed.
#   web/build.sh [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
prefix=$(web/toolchain.sh)
eval "$(web/toolchain.sh --env)"
# Optimised for size: the page is downloaded on every phone that opens it.
generator=()
[ -f build-web/CMakeCache.txt ] || generator=(-G Ninja)
emcmake cmake -S . -B build-web "${generator[@]}" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DINKWALL_TESTS=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
cmake --build build-web -j "$jobs" --target site
# Adds up the sizes of files of the site, printing each: served as it is, gzip and brotli.
sizes() { # label files...
  local label=$1 total=0 gzipped=0 brotli=0 file size gz br
  shift
  for file in "$@"; do
    # A file kept as it is (a PNG) is sent as it is.
    size=$(stat -c %s "$file") gz=$size br=$size
    [ -f "$file.gz" ] && gz=$(stat -c %s "$file.gz") br=$(stat -c %s "$file.br")
    total=$((total + size)) gzipped=$((gzipped + gz)) brotli=$((brotli + br))
    [ -n "$label" ] || printf 'web: %-36s %9d bytes, %9d gzip, %9d brotli\n' "$file" "$size" "$gz" "$br"
  done
  [ -z "$label" ] || printf 'web: %-36s %9d bytes, %9d gzip, %9d brotli\n' "$label" "$total" "$gzipped" "$brotli"
}
served=()
for file in build-web/site/*; do
  case "$file" in *.gz | *.br) ;; *) served+=("$file") ;; esac
done
sizes "" "${served[@]}"
sizes "the site" "${served[@]}"
sizes "the page's download" build-web/site/{index.html,inkwall.js,inkwall.wasm,inkwall.data}

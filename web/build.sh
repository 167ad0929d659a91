#!/usr/bin/env bash
# Builds the browser build in build-web/ (inkwall.html, .js, .wasm, .data), setting up the
# toolchain and the libraries first when they are not there yet (web/toolchain.sh), and
# prints the download's size: each file as served and gzip-compressed.
#   web/build.sh [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
prefix=$(web/toolchain.sh)
eval "$(web/toolchain.sh --env)"
if [ ! -f build-web/CMakeCache.txt ]; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DINKWALL_TESTS=OFF \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
fi
cmake --build build-web -j "$jobs" --target inkwall
total=0 compressed=0
for file in build-web/inkwall.{html,js,wasm,data}; do
  size=$(stat -c %s "$file")
  packed=$(gzip -9 -c "$file" | wc -c)
  total=$((total + size)) compressed=$((compressed + packed))
  printf 'web: %-24s %9d bytes, %9d gzip-compressed\n' "$file" "$size" "$packed"
done
printf 'web: the download                 %9d bytes, %9d gzip-compressed\n' "$total" "$compressed"

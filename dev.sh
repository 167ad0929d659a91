#!/usr/bin/env bash
# One entry point for people and CI: set up, build, then play, test or benchmark.
#   ./dev.sh play [inkwall options]   build build/inkwall and start it
#   ./dev.sh test                     build with sanitizers in build-test/ and run every test
#   ./dev.sh bench [filter]           build optimised in build-bench/ and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

configure() { # dir build-type extra-args...
  local dir=$1 type=$2; shift 2
  # Ninja when it is installed, except for a build folder already made with another generator:
  # CMake refuses to change the generator of an existing folder.
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
./setup.sh
case "$cmd" in
  play)
    configure build RelWithDebInfo
    cmake --build build -j "$jobs" --target inkwall
    exec build/inkwall "$@"
    ;;
  test)
    configure build-test Debug -DINKWALL_SANITIZE=ON
    cmake --build build-test -j "$jobs"
    configure build-bench Release -DINKWALL_BENCH=ON -DINKWALL_TESTS=OFF
    cmake --build build-bench -j "$jobs" --target benchmarks
    cd build-test && ctest --output-on-failure -j "$jobs"
    ;;
  bench)
    configure build-bench Release -DINKWALL_BENCH=ON -DINKWALL_TESTS=OFF
    cmake --build build-bench -j "$jobs" --target benchmarks
    for b in build-bench/bench/bench_*; do
      "$b" --benchmark_filter="${1:-.}"
    done
    ;;
  *)
    echo "usage: ./dev.sh play|test|bench" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# One entry point for people and CI: set up, build, then play, test or benchmark.
#   ./dev.sh play [inkwall options]   build build/inkwall and start it
#   ./dev.sh test                     build with sanitizers in build-test/ and run every test,
#                                     then each fuzzer for 20 s, then the browser build and its
#                                     test in headless chromium
#   ./dev.sh bench [filter]           build optimised in build-bench/ and run the benchmarks
#   ./dev.sh fuzz [seconds]           build the fuzzers with clang in build-fuzz/ and run each for
#                                     that long (default 60); fails on any crash, hang, leak,
#                                     sanitizer report or running out of memory
#   ./dev.sh package                  build the Debian package in build-bench/
#   ./dev.sh install                  build the Debian package and install it with apt-get
#   ./dev.sh web [port]               build the browser build and its site in build-web/ and serve
#                                     the site on http://127.0.0.1:PORT/ (default 8080)
#   ./dev.sh web-test                 build it and play it in headless chromium (web/browser_test.cjs)
set -euo pipefail
cd "$(dirname "$0")"
# INKWALL_JOBS caps the build's and the tests' parallel jobs (default: one a core), for
# machines shared by several builds.
jobs=${INKWALL_JOBS:-$(nproc)}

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

# The Debian package of an optimised build folder, which also holds the metainfo's
# screenshots; prints the package's path.
package() { # dir
  local dir=$1
  cmake --build "$dir" -j "$jobs" --target inkwall desktop_files screenshots >/dev/null
  rm -f "$dir"/inkwall_*.deb
  (cd "$dir" && cpack -G DEB >/dev/null)
  ls "$PWD/$dir"/inkwall_*.deb
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
./setup.sh "$cmd"
case "$cmd" in
  play)
    configure build RelWithDebInfo
    # The program, and what `cmake --install build` installs beside it.
    cmake --build build -j "$jobs" --target inkwall desktop_files
    exec build/inkwall "$@"
    ;;
  test)
    # The package's tests check the one that the benchmarks' optimised build makes; the
    # install test installs from the folder that `./dev.sh play` makes, as it makes it.
    configure build-test Debug -DINKWALL_SANITIZE=ON -DINKWALL_PACKAGE_BUILD="$PWD/build-bench" \
      -DINKWALL_PLAY_BUILD="$PWD/build"
    cmake --build build-test -j "$jobs"
    ./dev.sh play --version >/dev/null
    configure build-bench Release -DINKWALL_BENCH=ON -DINKWALL_TESTS=OFF
    cmake --build build-bench -j "$jobs" --target benchmarks
    package build-bench >/dev/null
    (cd build-test && ctest --output-on-failure -j "$jobs")
    # Every fuzzer for a short, fixed time: the hostile-input checks are part of the tests.
    ./dev.sh fuzz 20
    # The browser build, from its toolchain up, played in headless chromium.
    ./dev.sh web-test
    ;;
  bench)
    configure build-bench Release -DINKWALL_BENCH=ON -DINKWALL_TESTS=OFF
    cmake --build build-bench -j "$jobs" --target benchmarks
    for b in build-bench/bench/bench_*; do
      "$b" --benchmark_filter="${1:-.}"
    done
    ;;
  fuzz)
    configure build-fuzz Debug -DINKWALL_FUZZ=ON -DINKWALL_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++
    cmake --build build-fuzz -j "$jobs" --target fuzzers
    seconds=${1:-60}
    mkdir -p build-fuzz/artifacts
    for name in template content_folder input_script stroke event_log; do
      # New inputs go to the build folder; fuzz/corpus keeps the seeds and past crashes.
      seeds=(fuzz/corpus/"$name")
      if [ "$name" = template ]; then
        # The hand-made levels (one of each mechanic and their mixes), not all 300: each seed
        # is played whole, and all of them would take the whole run.
        rm -rf build-fuzz/seeds && mkdir -p build-fuzz/seeds
        cp content/levels/level_0[0-3]?.json content/levels/level_04[0-3].json build-fuzz/seeds/
        seeds+=(content/prefabs build-fuzz/seeds content/screens)
      fi
      mkdir -p build-fuzz/corpus/"$name"
      log=build-fuzz/artifacts/"$name".log
      if ! build-fuzz/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          -artifact_prefix=build-fuzz/artifacts/"$name"- build-fuzz/corpus/"$name" "${seeds[@]}" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "fuzz: $name failed (whole log: $log); once fixed, keep the input as a file of fuzz/corpus/$name" >&2
        exit 1
      fi
      echo "fuzz: $name: $(tail -n 1 "$log")"
    done
    ;;
  package | install)
    configure build-bench Release -DINKWALL_BENCH=ON -DINKWALL_TESTS=OFF
    deb=$(package build-bench)
    echo "$deb"
    if [ "$cmd" = install ]; then
      sudo=""
      [ "$(id -u)" -ne 0 ] && sudo="sudo"
      $sudo apt-get install -y "$deb"
    fi
    ;;
  web)
    web/build.sh "$jobs"
    exec node web/serve.cjs build-web/site "${1:-8080}"
    ;;
  web-test)
    web/build.sh "$jobs"
    web/browser_test.sh
    ;;
  *)
    echo "usage: ./dev.sh play|test|bench|fuzz|package|install|web|web-test" >&2
    exit 2
    ;;
esac

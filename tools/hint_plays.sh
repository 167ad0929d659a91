#!/usr/bin/env bash
# Plays every shipped level headless with its hint and keeps what each play leaves: its trace
# and the view at 4 s of game time. `record` writes them to a folder; `compare` plays again
# and fails, naming the levels, unless every trace and view is the same byte for byte, which
# proves that a change to the game's speed left its play alone.
#   tools/hint_plays.sh record|compare DIR [PROGRAM]   (PROGRAM: build-bench/inkwall)
set -euo pipefail
mode=${1:?record or compare}
dir=${2:?folder of the recorded plays}
root=$(cd "$(dirname "$0")/.." && pwd)
program=${3:-$root/build-bench/inkwall}
jobs=${INKWALL_JOBS:-3}
levels=$(find "$root/content/levels" -name 'level_*.json' | wc -l)
[ "$levels" -gt 0 ] || { echo "no levels in $root/content/levels" >&2; exit 1; }

case "$mode" in
  record) out=$dir ;;
  compare) out=$(mktemp -d) && trap 'rm -rf "$out"' EXIT ;;
  *) echo "unknown mode $mode: record or compare" >&2; exit 2 ;;
esac
mkdir -p "$out"

play() { # level
  local data
  data=$(mktemp -d)
  "$program" --headless --data-dir "$data" --content "$root/content" --level "$1" --hint \
    --trace "$out/$1.trace" --screenshot "$out/$1.png" --at 4 >/dev/null 2>&1
  rm -rf "$data"
}
export -f play
export program root out
seq 0 $((levels - 1)) | xargs -P "$jobs" -I{} bash -c 'play {}'

[ "$mode" = record ] && { echo "recorded $levels plays in $dir"; exit 0; }
changed=()
for ((level = 0; level < levels; ++level)); do
  cmp -s "$dir/$level.trace" "$out/$level.trace" && cmp -s "$dir/$level.png" "$out/$level.png" ||
    changed+=("$level")
done
if [ ${#changed[@]} -gt 0 ]; then
  echo "play changed in ${#changed[@]} of $levels levels (indices): ${changed[*]}" >&2
  exit 1
fi
echo "all $levels hint plays the same"

#!/usr/bin/env bash
# Plays the game headless and keeps the views that the metainfo shows as its screenshots.
#   packaging/screenshots.sh PROGRAM OUT_DIR
set -euo pipefail
program=$1 out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
# The player's own folders and settings never reach these runs.
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
# The game's log goes to a file, shown when a run fails.
run() {
  "$program" --headless "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
}

# Level 1 and level 22 five seconds into the countdown, the bees at the line.
run --level 0 --hint --data-dir "$work/play" --screenshot "$out/level-1.png" --at 5
run --level 21 --hint --data-dir "$work/play" --screenshot "$out/level-22.png" --at 5
# The demo's tour of the screens leaves the home screen and the result card.
run --data-dir "$work/demo"
cp "$work/demo/demo-home.png" "$out/home.png"
cp "$work/demo/demo-result.png" "$out/result.png"

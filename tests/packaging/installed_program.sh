#!/usr/bin/env bash
# Helpers of the packaging tests, sourced: a work folder removed on exit, failing with a
# reason, the pixel size of a PNG, and a run of an installed program from a folder outside
# the tree with the player's folders in the work folder.
set -euo pipefail
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# "W H" from the PNG's header chunk.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

# play_level_1 PROGRAM: level 1 with its hint, headless, from an empty folder; fails unless
# the trace shows the level won. The player's data lands in $work/home.
play_level_1() {
  local program=$1 elsewhere
  elsewhere=$(mktemp -d "$work/elsewhere.XXXXXX")
  (cd "$elsewhere" &&
    env -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME="$work/home" SDL_AUDIODRIVER=dummy \
      "$program" --headless --level 0 --hint --trace - >"$work/trace" 2>"$work/err") ||
    fail "$program exited $?: $(tail -3 "$work/err")"
  grep -q '"type":"stage","stage":"win"' "$work/trace" || fail "$program did not win level 1 with its hint"
}

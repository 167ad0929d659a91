#!/usr/bin/env bash
# Prints which game folder includes which, and fails when one includes a folder above it.
# The order, from the ground up, is the one the project's notes give; a folder may include
# any folder below it and none above it; the program's own files, directly in game/, sit on
# top. Folders not in the list (a new one) fail too, so that its place is decided once and
# written here. No game file may include or call SDL.
#   tools/game_house.sh [SOURCE_DIR]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
order=(core audio services drawing actors level progress screens boot authoring program)

rank() {
  local i
  for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}

status=0
declare -A seen=()
while IFS= read -r line; do
  from=${line%%:*}
  to=${line#*:}
  [ "$from" = "$to" ] && continue
  [ -n "${seen[$from>$to]:-}" ] && continue
  seen[$from>$to]=1
  rf=$(rank "$from")
  rt=$(rank "$to")
  if [ "$rf" -lt 0 ] || [ "$rt" -lt 0 ] || [ "$rt" -gt "$rf" ]; then
    echo "$from -> $to   (against the order: ${order[*]})"
    status=1
  else
    echo "$from -> $to"
  fi
done < <(cd "$root" && grep -rhoE --include='*.h' --include='*.cpp' \
  -H '#include "game/[a-z_]+/' game \
  | sed -E 's|^game/[^/:]*:|game/program/x:|; s|^game/([a-z_]+)/[^:]*:#include "game/([a-z_]+)/|\1:\2|' | sort -u)
# The game reaches SDL only through the engine's headers: no game file includes or calls it.
if sdl=$(cd "$root" && grep -rnE --include='*.h' --include='*.cpp' '#include *[<"]SDL|SDL_[A-Za-z]+ *\(' game); then
  echo "$sdl"
  echo "   (SDL in game/: go through the engine)"
  status=1
fi
exit $status

#!/usr/bin/env bash
# The game in a real window under Xvfb (1080 x 1920, the window sized by the game to the
# display), playing level 1 with its hint: its share of one core and the X server's over
# 10 s of play, the frames it shows a second, its frame-time distribution and its resident
# memory; then the same share for numptyphysics, when it is installed, on the same server.
#   bench/window_cpu.sh [build-dir]        (default build-bench; ./dev.sh bench builds it)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/window_display.sh

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# share of one core of process $1, and of the X server, over the next $2 seconds, in per cent
share() {
  local pid=$1 seconds=$2 a b xa xb
  a=$(cpu_ticks "$pid"); xa=$(cpu_ticks "$server")
  sleep "$seconds"
  b=$(cpu_ticks "$pid"); xb=$(cpu_ticks "$server")
  echo "$(( (b - a) * 100 / (ticks * seconds) )) $(( (xb - xa) * 100 / (ticks * seconds) ))"
}

"$build/inkwall" --level 0 --hint --seconds 14 --frame-stats --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
sleep 2
read -r game_share server_share < <(share "$game" 10)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$game/status")
wait "$game" || true
game=""
grep -h "renderer:" "$work/first.log" "$work/game.log" | sed 's/^/  /' || true
echo "inkwall: ${game_share}% of a core (X server ${server_share}%), resident ${rss} kB"
grep -h "^frames:\|^start:" "$work/game.log" | sed 's/^/  /'

peer_bin=$(command -v numptyphysics || echo /usr/games/numptyphysics)
if [ -x "$peer_bin" ]; then
  HOME=$work "$peer_bin" >"$work/peer.log" 2>&1 &
  peer=$!
  sleep 2
  if ! kill -0 "$peer" 2>/dev/null; then
    echo "numptyphysics: stopped at once:" && tail -3 "$work/peer.log"
    exit 0
  fi
  read -r peer_share peer_server < <(share "$peer" 10)
  peer_rss=$(awk '/VmRSS/ {print $2}' "/proc/$peer/status")
  kill "$peer" 2>/dev/null || true
  peer=""
  echo "numptyphysics: ${peer_share}% of a core (X server ${peer_server}%), resident ${peer_rss} kB"
fi

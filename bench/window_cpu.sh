#!/usr/bin/env bash
# The game in a real window under Xvfb (1080 x 1920, the window sized by the game to the
# display), playing level 1 with its hint: its share of one core and the X server's over
# 8 s of play, the frames it shows a second, its frame times by phase and its resident
# memory; then the same share for numptyphysics, when it is installed, on the same server,
# with a stroke falling on its first level. It fails when the level was decided inside the
# measured seconds: then it measured a result card, not play. bench/window_goals.sh
# measures every screen against its goal.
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
from=2 span=7

"$build/inkwall" --level 0 --hint --seconds $((from + span + 2)) --frame-stats --data-dir "$work/data" \
  --trace "$work/trace.jsonl" >"$work/game.log" 2>&1 &
game=$!
sleep $from
read -r game_share server_share < <(share "$game" $span)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$game/status")
wait "$game" || true
game=""
grep -h "renderer:" "$work/first.log" "$work/game.log" | sed 's/^/  /' || true
echo "inkwall: ${game_share}% of a core (X server ${server_share}%), resident ${rss} kB"
grep -h "^frames:\|^phases\|^start:" "$work/game.log" | sed 's/^/  /'
# The game's clock starts a little after the program: a decision before the window's end
# and a second more falls inside it.
if decided=$(python3 - "$work/trace.jsonl" $((from + span + 1)) <<'PY'
import json, sys
for line in open(sys.argv[1]):
    record = json.loads(line)
    if record.get("type") == "stage" and record.get("stage") in ("win", "lose") and record["t"] < float(sys.argv[2]):
        print(f"{record['stage']} at {record['t']:.2f} s")
        sys.exit(0)
sys.exit(1)
PY
); then
  echo "FAIL: the level was decided ($decided) inside the measured seconds, $from to $((from + span)) s" >&2
  exit 1
fi

if [ -x "$peer_bin" ]; then
  env -u SDL_AUDIODRIVER HOME="$work" "$peer_bin" >"$work/peer.log" 2>&1 &
  peer=$!
  sleep 3
  if ! kill -0 "$peer" 2>/dev/null; then
    echo "numptyphysics: stopped at once:" && tail -3 "$work/peer.log"
    exit 0
  fi
  # A stroke drawn across its first level, which falls onto the title.
  xdotool mousemove 300 120 mousedown 1
  for x in $(seq 300 10 500); do xdotool mousemove "$x" $((120 + (x - 300) / 10)); sleep 0.02; done
  xdotool mouseup 1
  read -r peer_share peer_server < <(share "$peer" $span)
  peer_rss=$(awk '/VmRSS/ {print $2}' "/proc/$peer/status")
  kill "$peer" 2>/dev/null || true
  peer=""
  echo "numptyphysics: ${peer_share}% of a core (X server ${peer_server}%), resident ${peer_rss} kB"
fi

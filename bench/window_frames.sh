#!/usr/bin/env bash
# Frame times in a real window under Xvfb over a scripted run from the start to the second
# level: level 1 drawn with its hint stroke as a finger would, won, then Next; and the time
# from the program's start to the game ready to show, headless and in the window.
#   bench/window_frames.sh [build-dir]     (default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/window_display.sh

python3 bench/support/tour_script.py "$work/level2.txt"
"$build/inkwall" --level 0 --input "$work/level2.txt" --seconds 18 --frame-stats --data-dir "$work/data" \
  >"$work/run.log" 2>&1
echo "scripted run, level 1 to level 2, in the window:"
grep -h "^frames:\|^start:" "$work/run.log" | sed 's/^/  /'
grep -q "start_level_001" "$work/run.log" || echo "  (level 2 did not start: the Next button led nowhere)"

echo "start to ready, headless (3 runs):"
for i in 1 2 3; do
  "$build/inkwall" --headless --seconds 0.02 --frame-stats --data-dir "$work/h$i" 2>/dev/null | grep "^start:" | sed 's/^/  /'
done

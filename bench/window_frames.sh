#!/usr/bin/env bash
# Frame times in a real window under Xvfb over a scripted run from the start to the second
# level: level 1 drawn with its hint stroke as a finger would, won, then Next; and the time
# from the program's start to the game ready to show, headless and in the window.
#   bench/window_frames.sh [build-dir]     (default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/window_display.sh

# Level 1's hint in world units (its level plays at scale 0.8), one point a frame, no step
# longer than 0.12 units, as `--hint` draws it; Next is tapped once the result shows.
python3 - "$work/level2.txt" <<'PY'
import json, math, sys
level = json.load(open("content/levels/level_000.json"))
def hint(node):
    for c in node.get("components", []):
        if c.get("type") == "HintStroke":
            return c["fields"]["points"]
    for child in node.get("children", []):
        found = hint(child)
        if found:
            return found
corners = [(x * 0.8, y * 0.8) for x, y in hint(level)]
path = [corners[0]]
for (ax, ay), (bx, by) in zip(corners, corners[1:]):
    steps = int(math.dist((ax, ay), (bx, by)) / 0.12)
    path += [(ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps) for k in range(1, steps)] + [(bx, by)]
t = 0.5
with open(sys.argv[1], "w") as out:
    out.write(f"{t:.4f} down {path[0][0]:.4f} {path[0][1]:.4f}\n")
    for x, y in path[1:]:
        t += 1 / 60
        out.write(f"{t:.4f} move {x:.4f} {y:.4f}\n")
    out.write(f"{t + 1 / 60:.4f} up\n14.0 tap NextButton\n")
PY
"$build/inkwall" --level 0 --input "$work/level2.txt" --seconds 18 --frame-stats --data-dir "$work/data" \
  >"$work/run.log" 2>&1
echo "scripted run, level 1 to level 2, in the window:"
grep -h "^frames:\|^start:" "$work/run.log" | sed 's/^/  /'
grep -q "start_level_001" "$work/run.log" || echo "  (level 2 did not start: the Next button led nowhere)"

echo "start to ready, headless (3 runs):"
for i in 1 2 3; do
  "$build/inkwall" --headless --seconds 0.02 --frame-stats --data-dir "$work/h$i" 2>/dev/null | grep "^start:" | sed 's/^/  /'
done

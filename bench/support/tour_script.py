"""Writes the window benchmarks' scripted tour: level 1's hint stroke drawn as a finger would
(one point a frame, no step longer than 0.12 world units; the level plays at scale 0.8), won,
then a tap on Next once the result shows, which starts level 2.
    python3 bench/support/tour_script.py OUT"""
import json, math, sys


def hint(node):
    for c in node.get("components", []):
        if c.get("type") == "HintStroke":
            return c["fields"]["points"]
    for child in node.get("children", []):
        found = hint(child)
        if found:
            return found
    return None


level = json.load(open("content/levels/level_000.json"))
corners = [(x * 0.8, y * 0.8) for x, y in hint(level)]
path = [corners[0]]
for (ax, ay), (bx, by) in zip(corners, corners[1:]):
    steps = max(1, int(math.dist((ax, ay), (bx, by)) / 0.12))
    path += [(ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps) for k in range(1, steps)] + [(bx, by)]
t = 0.5
lines = [f"{t:.4f} down {path[0][0]:.4f} {path[0][1]:.4f}"]
for x, y in path[1:]:
    t += 1 / 60
    lines.append(f"{t:.4f} move {x:.4f} {y:.4f}")
lines += [f"{t + 1 / 60:.4f} up", "14.0 tap NextButton"]
open(sys.argv[1], "w").write("\n".join(lines) + "\n")

#!/usr/bin/env bash
# Plays `--level N --hint` in a real window under Xvfb (1080 x 1920) for a spread of levels,
# three at a time, and the same runs headless: how many each wins, which levels lose in the
# window only, and the game time of each level's canvas first shown (the level starts on the
# run's first frame and its canvas shows on the second: 0.033 s when the first was one frame).
#   bench/window_hints.sh [build-dir] [level ...]   (default build-bench; every 6th level
#                                                    index, 276 among them, and 244: the two
#                                                    heaviest)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/window_display.sh
shift || true
levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  mapfile -t levels < <(seq 0 6 299)
  levels+=(244)
fi

python3 - "$build" "$work" "${levels[@]}" <<'PY'
import json, os, signal, subprocess, sys, time

build, work, levels = sys.argv[1], sys.argv[2], sorted({int(n) for n in sys.argv[3:]})
SECONDS = 40  # longer than any level's hint takes to win; a run ends once its level is decided

def decided(trace):
    """The level's outcome and the game time its canvas first showed, from a trace so far."""
    outcome, canvas = None, None
    try:
        lines = open(trace).read().splitlines()
    except FileNotFoundError:
        return None, None
    for line in lines:
        try:
            r = json.loads(line)
        except json.JSONDecodeError:
            break  # a line still being written
        if canvas is None and r.get("type") == "screen" and r.get("name") == "Canvas" and r.get("visible"):
            canvas = r["t"]
        if r.get("type") == "stage" and r.get("stage") in ("win", "lose"):
            outcome = r["stage"]
            break
    return outcome, canvas

def start(level, headless):
    name = f"{'h' if headless else 'w'}{level}"
    trace = os.path.join(work, f"trace-{name}.jsonl")
    command = [f"{build}/inkwall", "--level", str(level), "--hint", "--seconds", str(SECONDS), "--trace", trace,
               "--data-dir", os.path.join(work, f"data-{name}")] + (["--headless"] if headless else [])
    log = open(os.path.join(work, f"log-{name}.txt"), "w")
    return subprocess.Popen(command, stdout=log, stderr=log), trace

def play(headless):
    results, pending, running = {}, list(levels), []
    while pending or running:
        while pending and len(running) < 3:
            level = pending.pop(0)
            running.append((level, *start(level, headless)))
        time.sleep(0.2)
        for entry in list(running):
            level, process, trace = entry
            outcome, canvas = decided(trace)
            if outcome or process.poll() is not None:
                if process.poll() is None:
                    process.send_signal(signal.SIGTERM)
                process.wait()
                results[level] = (*decided(trace),) if not outcome else (outcome, canvas)
                running.remove(entry)
    return results

window = play(headless=False)
headless = play(headless=True)
won = lambda results: sum(1 for outcome, _ in results.values() if outcome == "win")
print(f"--level N --hint, {len(levels)} levels: window won {won(window)}, headless won {won(headless)}")
lost = [n for n in levels if window[n][0] != "win" and headless[n][0] == "win"]
print("lost headless: " + (", ".join(str(n) for n in levels if headless[n][0] != "win") or "none"))
print("lost in the window only: " + (", ".join(f"{n} ({window[n][0] or 'undecided'})" for n in lost) or "none"))
canvases = [c for _, c in window.values() if c is not None]
if canvases:
    print(f"level's canvas first shown in the window at game time {min(canvases):.3f} to {max(canvases):.3f} s")
missing = [n for n in levels if window[n][1] is None]
if missing:
    print("no canvas shown: " + ", ".join(map(str, missing)))
sys.exit(1 if lost or missing else 0)
PY

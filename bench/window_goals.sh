#!/usr/bin/env bash
# Every goal of the window in one run, under Xvfb (1080 x 1920), and a table of them. The
# game's share of one core at rest on home and each menu (the level select, the shop, the
# settings), on level 1 in play with its hint and on its result card, each screen in a run
# of its own that must show that screen the whole time it is measured (the trace tells);
# numptyphysics on its first level with a falling stroke and on its menu, its rounds
# interleaved with the game's; the game's resident memory at the end of each measure; the
# frame times of a scripted tour from level 1 to level 2; and the frame of the heaviest
# level against the bare replay of its SDL calls (bench_render, software, 720 x 1280).
# Figures are min / median / max over the rounds; the load of the machine is printed
# before and after, with what ran beside.
#   bench/window_goals.sh [build-dir] [rounds]   (default build-bench, 3 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/window_display.sh
rounds=${2:-3}
[ -x "$build/bench/bench_render" ] || cmake --build "$build" -j 3 --target bench_render >/dev/null

echo "load before: $(uptime)"
echo "what else ran (most of a core first):"
ps -eo pcpu,comm --sort=-pcpu | sed -n '2,8p' | sed 's/^/  /'

python3 - "$build" "$work" "$rounds" "$server" "$peer_bin" <<'PY'
import json, os, re, signal, statistics, subprocess, sys, time

build, work, rounds, server, peer_bin = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
ticks = os.sysconf("SC_CLK_TCK")
data = os.path.join(work, "data")

def cpu(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])

def share(pid, seconds):
    a, start = cpu(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu(pid) - a) * 100 / ticks / (time.monotonic() - start)

def resident_mb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0

def records(trace):
    return [json.loads(line) for line in open(trace) if line.strip()]

def shown_throughout(trace, screen, start, end):
    """Whether `screen` shows from before `start` to `end` (game seconds) with no screen shown or
    hidden and no level decided in between; else why not."""
    shown = False
    for r in records(trace):
        t = r.get("t", 0)
        changes = r.get("type") == "screen" or (r.get("type") == "stage" and r.get("stage") in ("win", "lose"))
        if not changes:
            continue
        if t < start:
            if r.get("type") == "screen" and r.get("name") == screen:
                shown = r.get("visible", False)
        elif t <= end:
            return f"{r.get('type')} {r.get('name', r.get('stage'))} at {t:.2f} s"
    return None if shown else f"{screen} was not shown at {start:.1f} s"

def in_play_throughout(trace, start, end):
    playing = False
    for r in records(trace):
        if r.get("type") != "stage":
            continue
        if r["t"] < start:
            playing = r.get("stage") == "playing"
        elif r["t"] <= end:
            return f"the level was decided ({r.get('stage')} at {r['t']:.2f} s)"
    return None if playing else "no level in play"

# The game's clock starts a little after the program; the checks take a second more on each side.
SLACK = 1.0
GAME = {
    "home":         ([], "", 4, 8, lambda t, a, b: shown_throughout(t, "Home", a, b)),
    "level select": ([], "1.5 tap LevelsButton\n", 5, 8, lambda t, a, b: shown_throughout(t, "LevelSelect", a, b)),
    "shop":         ([], "1.5 tap ShopButton\n", 5, 8, lambda t, a, b: shown_throughout(t, "Shop", a, b)),
    "settings":     ([], "1.5 tap HomeSettingButton\n", 5, 8, lambda t, a, b: shown_throughout(t, "Setting", a, b)),
    "level 1 in play": (["--level", "0", "--hint"], "", 2, 7, in_play_throughout),
    "result card":  (["--level", "0", "--hint"], "", 15, 8, lambda t, a, b: shown_throughout(t, "Result", a, b)),
}

def game_round(name, n):
    args, script, start, span, check = GAME[name]
    trace = os.path.join(work, f"trace-{n}-{name.replace(' ', '-')}.jsonl")
    command = [f"{build}/inkwall", "--frame-stats", "--data-dir", data, "--trace", trace,
               "--seconds", str(start + span + 2)] + args
    if script:
        path = os.path.join(work, "script.txt")
        open(path, "w").write(script)
        command += ["--input", path]
    with open(os.path.join(work, "game.log"), "w") as log:
        game = subprocess.Popen(command, stdout=log, stderr=log)
        time.sleep(start)
        measured = share(game.pid, span)
        rss = resident_mb(game.pid)
        game.wait()
    why = check(trace, start - SLACK, start + span + SLACK)
    if why:
        sys.exit(f"FAIL: {name}, round {n + 1}: {why}: it would measure another screen")
    return measured, rss

def peer_round(name):
    env = {k: v for k, v in os.environ.items() if k != "SDL_AUDIODRIVER"}
    env["HOME"] = os.path.join(work, "peer")
    os.makedirs(env["HOME"], exist_ok=True)
    with open(os.path.join(work, "peer.log"), "w") as log:
        peer = subprocess.Popen([peer_bin], stdout=log, stderr=log, env=env)
        time.sleep(3)
        if peer.poll() is not None:
            return None
        if name == "level":
            # A stroke across its first level, which falls onto the title's letters.
            subprocess.run(["xdotool", "mousemove", "300", "120", "mousedown", "1"], check=True)
            for x in range(300, 501, 10):
                subprocess.run(["xdotool", "mousemove", str(x), str(120 + (x - 300) // 10)], check=True)
                time.sleep(0.02)
            subprocess.run(["xdotool", "mouseup", "1"], check=True)
        measured = share(peer.pid, 8)
        rss = resident_mb(peer.pid)
        peer.send_signal(signal.SIGTERM)
        peer.wait()
    return measured, rss

has_peer = os.access(peer_bin, os.X_OK)
shares = {name: [] for name in GAME}
memory = {name: [] for name in GAME}
peer = {"level": [], "menu": []}
peer_memory = []
loads = []
# A first visit of the level select makes its previews, which the measured visits find made.
game_round("level select", -1)
for n in range(rounds):
    loads.append(os.getloadavg()[0])
    for name in GAME:
        s, rss = game_round(name, n)
        shares[name].append(s)
        memory[name].append(rss)
        # The peer's rounds between the game's: both meet the same load.
        if has_peer and name in ("home", "level 1 in play"):
            measured = peer_round("menu" if name == "home" else "level")
            if measured:
                peer["menu" if name == "home" else "level"].append(measured[0])
                peer_memory.append(measured[1])
    print(f"round {n + 1} of {rounds} done, load {loads[-1]:.1f}", file=sys.stderr)

# The scripted tour: level 1 drawn with its hint as a finger would, won, Next, level 2.
tour = os.path.join(work, "tour.txt")
subprocess.run(["python3", "bench/support/tour_script.py", tour], check=True)
out = subprocess.run([f"{build}/inkwall", "--level", "0", "--input", tour, "--seconds", "18", "--frame-stats",
                      "--data-dir", os.path.join(work, "tour")], capture_output=True, text=True).stdout
frame = re.search(r"phases \(mean / 99th / max ms\): frame ([\d.]+) / ([\d.]+) / ([\d.]+)", out)
tour_p99, tour_max = (float(frame.group(2)), float(frame.group(3))) if frame else (float("nan"),) * 2

# The heaviest level's frame against the bare replay of its calls.
bench = json.loads(subprocess.run(
    [f"{build}/bench/bench_render", "--benchmark_filter=(SceneFrame|SameFrameBareSdl)/accelerated:0/changes:0",
     "--benchmark_format=json", "--benchmark_repetitions=5"], capture_output=True, text=True).stdout)
medians = {b["run_name"].split("/")[0]: b["cpu_time"] for b in bench["benchmarks"] if b.get("aggregate_name") == "median"}
frame_ms, bare_ms = medians.get("BM_SceneFrame", float("nan")), medians.get("BM_SameFrameBareSdl", float("nan"))

def spread(values, unit="%"):
    if not values:
        return "-"
    return f"{min(values):.1f} / {statistics.median(values):.1f} / {max(values):.1f}{unit}"

rows = []
def row(goal, measured, target, met):
    rows.append((goal, measured, target, "yes" if met else "NO"))

peer_level = statistics.median(peer["level"]) if peer["level"] else None
level_median = statistics.median(shares["level 1 in play"])
row("level 1 in play, share of a core", spread(shares["level 1 in play"]),
    f"<= 2 x peer ({spread(peer['level'])})" if peer_level else "<= 2 x peer (no peer)",
    peer_level is not None and level_median <= 2 * peer_level)
for name in ("home", "level select", "shop", "settings"):
    row(f"{name} at rest", spread(shares[name]), "<= 1%", statistics.median(shares[name]) <= 1)
row("result card", spread(shares["result card"]), "<= 5%", statistics.median(shares["result card"]) <= 5)
row("frame / bare replay (software)", f"{frame_ms:.2f} ms / {bare_ms:.2f} ms = {frame_ms / bare_ms:.2f}x",
    "<= 1.5x, < 1 ms", frame_ms / bare_ms <= 1.5 and frame_ms < 1)
most = max(max(v) for v in memory.values())
largest = max(memory, key=lambda name: max(memory[name]))
row(f"resident memory, any screen (most: {largest})", spread([m for v in memory.values() for m in v], " MB"),
    "<= 64 MB", most <= 64)
row("scripted tour, frame work + present", f"99th {tour_p99:.2f} ms, max {tour_max:.2f} ms", "99th < 4, max <= 16 ms",
    tour_p99 < 4 and tour_max <= 16)
if peer["menu"]:
    rows.append(("peer menu (for reference)", spread(peer["menu"]), "", ""))
if peer_memory:
    rows.append(("peer resident memory", spread(peer_memory, " MB"), "", ""))

width = [max(len(r[i]) for r in rows + [("goal", "min / median / max", "target", "met")]) for i in range(4)]
print()
for r in [("goal", "min / median / max", "target", "met")] + rows:
    print("| " + " | ".join(c.ljust(w) for c, w in zip(r, width)) + " |")
print(f"\n{rounds} rounds; load at each round's start: " + ", ".join(f"{l:.1f}" for l in loads) +
      f" on {os.cpu_count()} cores")
PY
echo "load after: $(uptime)"

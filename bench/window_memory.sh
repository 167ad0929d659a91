#!/usr/bin/env bash
# Where the game's resident memory goes in a window under Xvfb (1080 x 1920): on home at rest
# and on level 1 in play with its hint, the resident megabytes of each kind of mapping (the
# heap, other anonymous memory, the X server's shared picture, the program and each library
# it maps) read from /proc/PID/smaps, beside what the game says its textures hold at the end
# (--frame-stats) and how much of the C library's heap is in use (the rest of the heap's
# resident pages are free space it has not given back).
#   bench/window_memory.sh [build-dir]     (default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/window_display.sh

measure() { # name seconds-in args...
  local name=$1 at=$2
  shift 2
  "$build/inkwall" --frame-stats --seconds $((at + 2)) --data-dir "$work/data-$name" "$@" >"$work/$name.log" 2>&1 &
  game=$!
  sleep "$at"
  python3 - "$game" "$name" <<'PY'
import collections, re, sys
pid, name = sys.argv[1], sys.argv[2]
kinds = collections.Counter()
mapping = None
for line in open(f"/proc/{pid}/smaps"):
    head = re.match(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \d+\s*(.*)$", line)
    if head:
        path = head.group(1).strip()
        if path == "[heap]":
            mapping = "heap (brk)"
        elif path.startswith("/SYSV") or "shm" in path:
            mapping = "shared with the X server"
        elif path.startswith("/dev/"):
            mapping = f"device {path}"
        elif path.startswith("/"):
            base = path.rsplit("/", 1)[-1]
            mapping = "the program" if base == "inkwall" else re.sub(r"\.so.*", "", base)
        elif path == "":
            mapping = "anonymous (mmap'd heap, thread stacks)"
        else:
            mapping = path
    elif line.startswith("Rss:") and mapping:
        kinds[mapping] += int(line.split()[1])
total = sum(kinds.values())
libraries = {k: v for k, v in kinds.items() if k.startswith("lib")}
print(f"{name}: resident {total / 1024:.1f} MB")
others = 0
for kind, kb in kinds.most_common():
    if kind in libraries:
        continue
    if kb >= 256:
        print(f"  {kb / 1024:6.1f} MB  {kind}")
    else:
        others += kb
print(f"  {others / 1024:6.1f} MB  other mappings, each under 0.25 MB (the loader, locales, the stack)")
largest = sorted(libraries.items(), key=lambda item: -item[1])[:5]
print(f"  {sum(libraries.values()) / 1024:6.1f} MB  {len(libraries)} libraries, the largest " +
      ", ".join(f"{k} {v / 1024:.1f}" for k, v in largest))
PY
  wait "$game" || true
  game=""
  grep -h "^textures at the end\|^heap at the end" "$work/$name.log" | sed 's/^/  /'
}

measure home 5
measure level-1 5 --level 0 --hint

#!/usr/bin/env bash
# Installs what the whole-process window benchmarks need beyond the build: a virtual X
# server, and the genre peer they compare with. Not part of setup.sh: CI needs neither.
set -euo pipefail
packages=(xvfb x11-utils numptyphysics)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# The peer is optional: the benchmark reports without it.
$sudo apt-get install -y -qq --no-install-recommends xvfb x11-utils >/dev/null
$sudo apt-get install -y -qq --no-install-recommends numptyphysics >/dev/null || echo "window_setup: numptyphysics is not available; its figures are left out" >&2

#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Inkwall needs; with the
# argument "fuzz" or "test", also clang and its libFuzzer for the fuzzers.
# Idempotent: packages already present are left alone, and apt-get update runs at most once.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config git
  libbox2d-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  libsqlite3-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  nlohmann-json3-dev libcli11-dev libfmt-dev libglm-dev
  # the page's scripts are tested with node
  nodejs
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # the Debian package, and the checks of it, its desktop files and man page
  dpkg-dev lintian desktop-file-utils appstream groff-base
)
if [ "${1:-}" = fuzz ] || [ "${1:-}" = test ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
for p in "${missing[@]}"; do
  if ! $sudo apt-get install -y -qq --no-install-recommends "$p" >/dev/null; then
    echo "setup: could not install package '$p'" >&2
    exit 1
  fi
done

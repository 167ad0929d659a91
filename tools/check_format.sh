#!/usr/bin/env bash
# Fails, listing the files, when a C++ source of the tree is not laid out as .clang-format
# says; `tools/check_format.sh --fix ROOT` lays them out instead.
set -euo pipefail
fix=no
if [ "${1:-}" = --fix ]; then
  fix=yes
  shift
fi
root=${1:-$(dirname "$0")/..}
cd "$root"
mapfile -t sources < <(find engine game tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort)
if [ "$fix" = yes ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
mapfile -t unformatted < <(clang-format --dry-run "${sources[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  printf '%s\n' "${unformatted[@]}" >&2
  echo "check_format: ${#unformatted[@]} files differ from .clang-format; tools/check_format.sh --fix lays them out" >&2
  exit 1
fi
echo "check_format: ${#sources[@]} files laid out as .clang-format says"

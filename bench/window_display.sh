# Sourced by the window benchmarks: installs their packages, starts Xvfb at 1080 x 1920 on
# a free display (DISPLAY, with `server` its process) and a work folder (`work`), both
# removed on exit, and builds the game when the build folder has none. The game runs
# without an audio device (SDL_AUDIODRIVER=dummy); the peer, on SDL 1.2, is started
# without that setting, which it does not know.
build=${1:-build-bench}
"$(dirname "${BASH_SOURCE[0]}")/window_setup.sh"
[ -x "$build/inkwall" ] || cmake --build "$build" -j 3 --target inkwall >/dev/null

work=$(mktemp -d)
cleanup() {
  for pid in ${game:-} ${peer:-} ${server:-}; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
for n in $(seq 90 120); do
  [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=$work/cache
# A first short run measures the renderers and makes the sounds, leaving both in the
# cache as a player's first start does; the measured runs start as every later one.
"$build/inkwall" --seconds 1 --data-dir "$work/first" >"$work/first.log" 2>&1 || true
peer_bin=$(command -v numptyphysics || echo /usr/games/numptyphysics)

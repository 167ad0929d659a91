#!/usr/bin/env bash
# Runs the browser test (web/browser_test.cjs) on the site in build-web/site/: installs
# Debian's chromium and, in the cache folder, the npm package that drives it, when they
# are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${XDG_CACHE_HOME:-$HOME/.cache}/inkwall-web
playwright_version=1.66.1
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
install() {
  echo "web-test: installing $1"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$1" >/dev/null
}
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || install chromium
# Some machines' node carries its own npm.
command -v npm >/dev/null || install npm
modules=$cache/node/node_modules
if [ "$(node -p "try { require('$modules/playwright-core/package.json').version } catch (e) { '' }")" != "$playwright_version" ]; then
  echo "web-test: installing playwright-core $playwright_version in $cache/node"
  npm install --silent --no-audit --no-fund --prefix "$cache/node" "playwright-core@$playwright_version" >/dev/null
fi
# The browser drives fetch itself: node's own fetch stays on (emscripten's tools turn it off).
unset NODE_OPTIONS
NODE_PATH=$modules node web/browser_test.cjs build-web/site content build-web/browser-test

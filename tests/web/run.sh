#!/usr/bin/env bash
# The browser test: installs what it needs (Debian's Chromium, playwright-core from npm), builds
# the browser folder when it is missing (scripts/web.sh) and runs tests/web/*_test.mjs with node's
# test runner. The pictures are compared with the desktop build's window (build/, scripts/test.sh)
# under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."

missing=()
command -v chromium >/dev/null 2>&1 || [ -n "${CHROMIUM:-}" ] || missing+=(chromium)
# The desktop build's pictures come from its window under Xvfb, drawn by Mesa.
for p in xvfb xauth libgl1-mesa-dri; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if ((${#missing[@]})); then
  echo "web test: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ! -f tests/web/node_modules/playwright-core/package.json ]; then
  echo "web test: installing playwright-core"
  (cd tests/web && npm install --no-audit --no-fund --loglevel=error)
fi
[ -f build-web/index.html ] || scripts/web.sh
[ -x "${TD_NATIVE:-build/tinyday}" ] || BUILD_DIR=build scripts/setup.sh
node --test tests/web/

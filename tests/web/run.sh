#!/usr/bin/env bash
# The browser test: installs what it needs (Debian's Chromium, playwright-core from npm), builds
# the browser folder when it is missing (scripts/web.sh) and runs tests/web/*_test.mjs with node's
# test runner. The pictures are compared with the desktop build's window (build/, scripts/test.sh)
# under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/lib/packages.sh

browser=()
command -v chromium >/dev/null 2>&1 || [ -n "${CHROMIUM:-}" ] || browser=(chromium)
# The desktop build's pictures come from its window under Xvfb, drawn by Mesa.
install_missing "web test" "${browser[@]}" xvfb xauth libgl1-mesa-dri nodejs npm
if [ ! -f tests/web/node_modules/playwright-core/package.json ]; then
  echo "web test: installing playwright-core"
  (cd tests/web && npm install --no-audit --no-fund --loglevel=error)
fi
[ -f build-web/index.html ] || scripts/web.sh
[ -x "${TD_NATIVE:-build/tinyday}" ] || BUILD_DIR=build scripts/setup.sh
node --test tests/web/

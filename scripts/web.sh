#!/usr/bin/env bash
# Builds the browser version of the game into build-web/, a folder of static files to put on any
# web server. Installs what is missing (Debian's emscripten and build tools, the npm art package),
# builds the libraries from Debian's sources once into a cached prefix, then the game.
#   scripts/web.sh           build build-web/
#   scripts/web.sh --serve   build, then serve it on http://localhost:8080 (PORT=... for another)
# TD_WEB_CACHE names the folder of cached prefixes (default ~/.cache/tinyday-web).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh
serve=false
[ "${1:-}" = "--serve" ] && serve=true

PACKAGES=(emscripten cmake ninja-build dpkg-dev debian-archive-keyring nodejs npm)
install_missing web "${PACKAGES[@]}"
install_art web

# emscripten's JavaScript tools need Debian's node modules (acorn and friends).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# --- the libraries: built once per recipe and emscripten, kept outside the build folders -------
cache=${TD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tinyday-web}
key=$( { cat scripts/web/prefix.sh scripts/web/sdl2-checks.cmake; emcc --version | head -n1; } | sha256sum | cut -c1-12)
prefix=$cache/prefix-$key
if [ ! -f "$prefix/.complete" ]; then
  mkdir -p "$cache"
  rm -rf "$prefix.tmp"
  # Built aside and moved in whole, so an interrupted build is never taken for a finished one
  # (the libraries' CMake files find their folder from where they are).
  scripts/web/prefix.sh "$prefix.tmp"
  touch "$prefix.tmp/.complete"
  find "$cache" -maxdepth 1 -name 'prefix-*' ! -name "prefix-$key*" -exec rm -rf {} +
  rm -rf "$prefix"
  mv "$prefix.tmp" "$prefix"
fi

# --- the game -----------------------------------------------------------------------------------
build=build-emscripten
# A prefix built under another name would leave stale paths in the cache: start afresh then.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "CMAKE_PREFIX_PATH:UNINITIALIZED=$prefix$" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node >/dev/null
cmake --build "$build" -j"$(nproc)"
node scripts/web/site.mjs --assets "$build/assets" --code "$build" --page web --sources src --out build-web
code=$(( $(gzip -9c build-web/tinyday.wasm | wc -c) + $(gzip -9c build-web/tinyday.js | wc -c) ))
echo "web: build-web/ is ready; code $(( code / 1024 )) KiB gzipped (wasm and JavaScript)"

if $serve; then
  exec node tests/web/serve.mjs build-web "${PORT:-8080}"
fi

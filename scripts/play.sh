#!/usr/bin/env bash
# Sets up (installs what is missing, builds) and starts the game in a window.
# Arguments go to the game, e.g.: scripts/play.sh --scene LoadingScene
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build} scripts/setup.sh
exec "${BUILD_DIR:-build}/tinyday" "$@"

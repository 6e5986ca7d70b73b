#!/usr/bin/env bash
# Installs what the build needs (Debian packages, the npm art package) when it is missing, then
# configures and builds. Safe to run again. Extra arguments go to cmake's configure step.
#   BUILD_DIR=build-asan scripts/setup.sh -DTD_SANITIZE=ON
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh

BUILD_DIR=${BUILD_DIR:-build}
PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-sil-andika nodejs npm
)

install_missing setup "${PACKAGES[@]}"
install_art setup

cmake -S . -B "$BUILD_DIR" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"

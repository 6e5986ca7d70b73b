#!/bin/sh
# Every scene at 1024x768, 1280x800, 1280x720 and 2340x1080, one PNG sheet per size:
#   tools/contact_sheet.sh [OUT_DIR] [SECONDS]   (default build/contact_sheets, 2 s into each scene)
set -e
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake -S . -B build >/dev/null
cmake --build build --target contact_sheet tinyday -j"$(nproc)" >/dev/null
build/tools/contact_sheet "${1:-build/contact_sheets}" "${2:-2}"

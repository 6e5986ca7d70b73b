#!/usr/bin/env bash
# Sets up (installs what is missing, builds with warnings as errors) and runs every test.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer, in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR=build-asan
  scripts/setup.sh -DTD_WERROR=ON -DTD_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  export BUILD_DIR=build
  scripts/setup.sh -DTD_WERROR=ON
fi
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"

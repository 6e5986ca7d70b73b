#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench/) and runs them in one go: the engine's
# microbenchmarks, then the window report (the game against a bare SDL window under Xvfb with
# Mesa's llvmpipe, vsync off). Installs Xvfb when it is missing.
#   bench/run.sh [--runs N]     paired start-up runs for the report (default 7)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh

PACKAGES=(xvfb xauth libgl1-mesa-dri)
install_missing bench "${PACKAGES[@]}"

if ! BUILD_DIR=build-bench scripts/setup.sh -DTD_BUILD_BENCH=ON -DTD_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release \
    >/tmp/tinyday-bench-build.log 2>&1; then
  cat /tmp/tinyday-bench-build.log
  exit 1
fi

# A display of our own, so nothing else draws on it meanwhile.
display=""
for n in $(seq 90 130); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "bench: no free X display number"; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

echo "== engine microbenchmarks (headless) =="
build-bench/tinyday_bench --benchmark_min_time=0.2 2>/dev/null
echo
echo "== window report =="
DISPLAY="$display" SDL_RENDER_VSYNC=0 LIBGL_ALWAYS_SOFTWARE=1 build-bench/tinyday_perf "$@" 2>/dev/null

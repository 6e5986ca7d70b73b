#!/usr/bin/env bash
# Fuzzes the readers of outside input with clang's libFuzzer, under AddressSanitizer and
# UndefinedBehaviorSanitizer: the scene-file reader (seeded with every scene and prefab file) and
# the automation script reader (seeded with every committed script). Installs clang and its
# runtime when missing, builds into build-fuzz/, runs each fuzzer for a bounded time.
#   scripts/fuzz.sh              60 s per fuzzer
#   FUZZ_SECONDS=600 scripts/fuzz.sh
#   FUZZ_RUNS=20000 scripts/fuzz.sh   a set number of inputs from a fixed seed, so a slow machine
#                                     tries as much as a fast one (how CI runs it)
# A crash, leak or timeout leaves the input in build-fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/packages.sh
SECONDS_EACH=${FUZZ_SECONDS:-60}
if [ -n "${FUZZ_RUNS:-}" ]; then
  BOUND=(-runs="$FUZZ_RUNS" -seed=1)
  HOW="$FUZZ_RUNS inputs from seed 1"
else
  BOUND=(-max_total_time="$SECONDS_EACH")
  HOW="$SECONDS_EACH s"
fi

install_missing fuzz clang libclang-rt-14-dev

# The game's other packages and the art come from scripts/setup.sh (scripts/test.sh runs it); only
# the two fuzzers and what they link are built here.
[ -f third_party/node_modules/@twemoji/svg/package.json ] || scripts/setup.sh >/dev/null
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTD_FUZZ=ON -DTD_BUILD_TESTS=OFF >/dev/null
if ! cmake --build build-fuzz -j"$(nproc)" --target scene_file_fuzz script_fuzz >build-fuzz/build.log 2>&1; then
  tail -40 build-fuzz/build.log
  exit 1
fi

work=build-fuzz/corpus
rm -rf "$work"
mkdir -p "$work/scene_file" "$work/script" build-fuzz/findings
cp assets/scenes/*.json assets/prefabs/*.json "$work/scene_file/" 2>/dev/null || true
find assets/prefabs assets/bases -name '*.json' -exec cp {} "$work/scene_file/" \; 2>/dev/null || true
find tests/scripts tests/fixtures -name '*.tds' -exec cp {} "$work/script/" \;

status=0
for target in scene_file script; do
  echo "fuzz: ${target}_fuzz for $HOW"
  if ! build-fuzz/${target}_fuzz "$work/$target" "${BOUND[@]}" -timeout=20 -rss_limit_mb=2048 \
       -max_len=262144 -print_final_stats=1 -artifact_prefix=build-fuzz/findings/${target}- \
       >build-fuzz/${target}.log 2>&1; then
    echo "fuzz: ${target}_fuzz FAILED; the input is in build-fuzz/findings/, the log in build-fuzz/${target}.log"
    tail -40 build-fuzz/${target}.log
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' build-fuzz/${target}.log | sed "s/^/fuzz: ${target}: /" || true
done
exit $status

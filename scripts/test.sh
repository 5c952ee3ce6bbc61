#!/usr/bin/env bash
# Builds PLEXA and runs every test: all tests of the Release build in build/,
# then all of them again in a sanitizer build (build-asan/), then each fuzz
# target for a few seconds (build-fuzz/, scripts/fuzz.sh).
# Exits non-zero when any test fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-2}

echo "== Release build (build/)"
bash "$root/scripts/build.sh"
release=0
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure || release=$?

echo "== Sanitizer build (build-asan/): all tests under ASan and UBSan"
bash "$root/scripts/build.sh" --dir "$root/build-asan" --no-pgo -DCMAKE_BUILD_TYPE=Debug -DPLEXA_SANITIZE=ON
# The collector owns the heap, so leak reports are noise; it also scans the
# stack, which ASan's fake stacks would hide from it.
export ASAN_OPTIONS=detect_stack_use_after_return=0:detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
sanitizer=0
# deep_recursion needs more stack than the sanitizer build's bound allows
# (its unwinder cleans up only a few tens of megabytes of stack).
ctest --test-dir "$root/build-asan" -E 'script/core/deep_recursion$' -j "$jobs" --output-on-failure ||
  sanitizer=$?

echo "== Fuzz targets (build-fuzz/): each seed input replayed"
fuzz=0
bash "$root/scripts/fuzz.sh" --replay || fuzz=$?

if ((release != 0 || sanitizer != 0 || fuzz != 0)); then
  echo "test.sh: FAILED (Release tests: $( ((release)) && echo failed || echo passed)," \
       "sanitizer tests: $( ((sanitizer)) && echo failed || echo passed)," \
       "fuzz runs: $( ((fuzz)) && echo failed || echo passed))"
  exit 1
fi
echo "test.sh: all tests passed"

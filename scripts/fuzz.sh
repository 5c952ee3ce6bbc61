#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build-fuzz/ and
# runs each for a fixed time on its seed corpus (tests/fuzz/corpus/<target>/,
# read only: new inputs go to a scratch folder). A crash, a sanitizer report
# or a time-out fails the run; the input that caused it is kept in
# build-fuzz/findings/ (make it a regression test).
#   bash scripts/fuzz.sh [--seconds N | --replay] [TARGET...]
# The test command runs it with --replay: every seed input once, so its
# verdict does not depend on what a random search happens to reach. Run it
# with --seconds 600 or more for a long search.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=$root/build-fuzz
seconds=10
budget=()
targets=()
while (($#)); do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --replay) budget=(-runs=0); shift ;;
    --dir) dir=$2; shift 2 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

bash "$root/scripts/setup.sh"
generator=()
[[ -f $dir/CMakeCache.txt ]] || generator=(-G Ninja)
cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_FLAGS_FUZZ="-O1 -gline-tables-only" -DCMAKE_C_FLAGS_FUZZ="-O1 -gline-tables-only" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPLEXA_FUZZ=ON -DPLEXA_PROFILE= -DPLEXA_PROFILE_DIR= >/dev/null
cmake --build "$dir" -j "${JOBS:-2}" --target fuzz-targets
if ((${#targets[@]} == 0)); then
  for binary in "$dir"/tests/fuzz/*_fuzz; do targets+=("$(basename "$binary")"); done
fi

# The collector scans the stack, which fake stacks would hide from it; its
# heap is not leaked memory.
export ASAN_OPTIONS=detect_stack_use_after_return=0:detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings=$dir/findings
mkdir -p "$findings"
failed=()
for target in "${targets[@]}"; do
  scratch=$(mktemp -d)
  seeds=$root/tests/fuzz/corpus/$target
  dict=()
  [[ -f $root/tests/fuzz/$target.dict ]] && dict=(-dict="$root/tests/fuzz/$target.dict")
  [[ ${#dict[@]} -eq 0 && $target =~ ^(scan|mold_roundtrip|load|parse)_fuzz$ ]] && dict=(-dict="$root/tests/fuzz/plexa.dict")
  log=$scratch/log
  status=0
  ((${#budget[@]})) || budget=(-max_total_time="$seconds")
  "$dir/tests/fuzz/$target" "${budget[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${dict[@]}" -artifact_prefix="$findings/$target-" "$scratch" ${seeds:+$([[ -d $seeds ]] && echo "$seeds")} \
    >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  if ((status != 0)); then
    failed+=("$target")
    echo "fuzz: $target FAILED after $runs runs (status $status); findings in $findings"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5
  else
    echo "fuzz: $target: $runs runs in ${seconds}s, no findings"
  fi
  rm -rf "$scratch"
done
if ((${#failed[@]})); then
  echo "fuzz.sh: FAILED: ${failed[*]}"
  exit 1
fi

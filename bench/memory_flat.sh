#!/usr/bin/env bash
# Memory check: runs bench/churn_memory.plx (strings, blocks, objects, parse,
# closures and errors made and dropped) with N and 10 N rounds and reports
# the peak resident memory of each; passes when the larger run stays within
# 1.5 times the smaller, i.e. dropped values are reclaimed.
#   bash bench/memory_flat.sh [N]      (N defaults to 50000)
# PLEXA=path/to/plexa-view measures that binary instead of build/plexa-view.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
plexa=${PLEXA:-$root/build/plexa-view}
python=/usr/bin/python3  # only for getrusage, which reports a child's peak RSS
rounds=${1:-50000}
maxGrowth=1.5  # allowed peak growth from N to 10 N rounds: room for heap sizing, not for leaks

if ! [[ $rounds =~ ^[1-9][0-9]*$ ]]; then
  echo "memory_flat.sh: N must be a positive count" >&2
  exit 2
fi
if [[ ! -x $plexa ]]; then
  echo "memory_flat.sh: $plexa is missing; build it or set PLEXA" >&2
  exit 2
fi

# peakKb N: runs churn_memory.plx with N rounds and prints its peak RSS in kB
# (ru_maxrss of the waited-for child, so the sampling cannot miss the peak).
peakKb() {
  CHURN_N=$1 "$python" - "$plexa" "$root/bench/churn_memory.plx" <<'PY'
import resource, subprocess, sys
done = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL)
if done.returncode != 0:
    sys.exit("churn_memory.plx exited with status %d" % done.returncode)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
}

small=$(peakKb "$rounds")
large=$(peakKb "$((rounds * 10))")
printf '%-12s %12s\n' rounds "peak RSS kB"
printf '%-12s %12s\n' "$rounds" "$small" "$((rounds * 10))" "$large"
if awk -v s="$small" -v l="$large" -v g="$maxGrowth" 'BEGIN { exit !(l <= s * g) }'; then
  awk -v s="$small" -v l="$large" 'BEGIN { printf "flat: the 10x run peaked at %.2fx the memory\n", l / s }'
else
  awk -v s="$small" -v l="$large" -v g="$maxGrowth" \
    'BEGIN { printf "NOT FLAT: the 10x run peaked at %.2fx the memory (limit %sx)\n", l / s, g }'
  exit 1
fi

#!/usr/bin/env bash
# Benchmarks: times each bench/NAME.plx under build/plexa-view against its
# sibling bench/NAME.py under /usr/bin/python3, after checking that both print
# the same output, and prints the median times and their ratio.
#   bash bench/run.sh [-n RUNS] [NAME...]
# PLEXA=path/to/plexa-view times that binary instead of building build/.
set -euo pipefail
export LC_ALL=C  # decimal points in EPOCHREALTIME and printf

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=$root/bench
plexa=${PLEXA:-$root/build/plexa-view}
python=/usr/bin/python3  # the system's, not whatever comes first on PATH
runs=5

while (($#)); do
  case $1 in
    -n) runs=$2; shift 2 ;;
    -h|--help) sed -n '2,6p' "${BASH_SOURCE[0]}"; exit 0 ;;
    -*) echo "run.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "run.sh: -n needs a positive count" >&2
  exit 2
fi
if [[ ! -x $python ]]; then
  echo "run.sh: $python is missing; install it with: apt-get install -y python3" >&2
  exit 1
fi

names=("$@")
if ((${#names[@]} == 0)); then
  for script in "$bench"/*.plx; do
    name=$(basename "$script" .plx)
    [[ -f $bench/$name.py ]] && names+=("$name")
  done
fi

if [[ -z ${PLEXA:-} ]]; then
  bash "$root/scripts/build.sh" --target plexa-view >&2
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# timeRun PREFIX COMMAND...: runs COMMAND in bench/ with its output in
# PREFIX.out and PREFIX.err; sets elapsedMs to its wall time and runStatus to
# its exit status.
timeRun() {
  local prefix=$1 start end
  shift
  start=$EPOCHREALTIME
  runStatus=0
  (cd "$bench" && "$@") >"$prefix.out" 2>"$prefix.err" </dev/null || runStatus=$?
  end=$EPOCHREALTIME
  elapsedMs=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) * 1000 }')
}

# medianOf VALUES...: the middle value (the lower middle for an even count).
medianOf() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

printf '%-20s %10s %10s %8s  %s\n' benchmark "plexa ms" "python ms" ratio check
failed=0
for name in "${names[@]}"; do
  if [[ ! -f $bench/$name.plx || ! -f $bench/$name.py ]]; then
    printf '%-20s %s\n' "$name" "missing $name.plx or $name.py"
    failed=1
    continue
  fi
  plexaTimes=()
  pythonTimes=()
  plexaStatus=0
  pythonStatus=0
  for ((i = 0; i < runs; i++)); do
    timeRun "$scratch/plexa" "$plexa" "$name.plx"
    plexaTimes+=("$elapsedMs")
    ((runStatus == 0)) || plexaStatus=$runStatus
    timeRun "$scratch/python" "$python" "$name.py"
    pythonTimes+=("$elapsedMs")
    ((runStatus == 0)) || pythonStatus=$runStatus
  done
  check=ok
  if ((plexaStatus != 0)); then
    check="plexa exit $plexaStatus"
  elif ((pythonStatus != 0)); then
    check="python exit $pythonStatus"
  elif [[ -s $scratch/plexa.err || -s $scratch/python.err ]]; then
    check="stderr: $(cat "$scratch/plexa.err" "$scratch/python.err" | head -n 1)"
  elif ! cmp -s "$scratch/plexa.out" "$scratch/python.out"; then
    check="OUTPUT DIFFERS"
  fi
  [[ $check == ok ]] || failed=1
  plexaMs=$(medianOf "${plexaTimes[@]}")
  pythonMs=$(medianOf "${pythonTimes[@]}")
  ratio=$(awk -v p="$plexaMs" -v q="$pythonMs" 'BEGIN { if (q > 0) printf "%.2f", p / q; else print "-" }')
  printf '%-20s %10s %10s %8s  %s\n' "$name" "$plexaMs" "$pythonMs" "$ratio" "$check"
done
exit "$failed"

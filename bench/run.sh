#!/usr/bin/env bash
# Benchmarks: times each bench/NAME.plx under build/plexa-view against its
# siblings bench/NAME.py under /usr/bin/python3, bench/NAME.lua under lua5.4
# and bench/NAME.pl under perl (the last two where they exist), after checking
# that all print the same output, and prints the median times and PLEXA's
# ratio to each.
#   bash bench/run.sh [-n RUNS] [NAME...]
# PLEXA=path/to/plexa-view times that binary instead of building build/.
set -euo pipefail
export LC_ALL=C  # decimal points in EPOCHREALTIME and printf

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=$root/bench
plexa=${PLEXA:-$root/build/plexa-view}
python=/usr/bin/python3  # the system's, not whatever comes first on PATH
lua=/usr/bin/lua5.4
perl=/usr/bin/perl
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
for tool in "$python:python3" "$lua:lua5.4" "$perl:perl"; do
  if [[ ! -x ${tool%%:*} ]]; then
    echo "run.sh: ${tool%%:*} is missing; install it with: apt-get install -y ${tool##*:}" >&2
    exit 1
  fi
done

names=("$@")
if ((${#names[@]} == 0)); then
  for script in "$bench"/*.plx; do
    name=$(basename "$script" .plx)
    # The View benchmarks need a display and have their own runner (view.sh).
    [[ $name == view_* ]] && continue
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

# The languages compared with PLEXA: name, file suffix, interpreter.
others=("python py $python" "lua lua $lua" "perl pl $perl")

# ratioOf A B: A / B to two places, or "-" when B is missing.
ratioOf() {
  awk -v p="$1" -v q="$2" 'BEGIN { if (q != "-" && q > 0) printf "%.2f", p / q; else print "-" }'
}

printf '%-16s %9s %9s %9s %9s %7s %7s %7s  %s\n' benchmark "plexa ms" "python" "lua" "perl" "x py" "x lua" "x perl" check
failed=0
for name in "${names[@]}"; do
  if [[ ! -f $bench/$name.plx || ! -f $bench/$name.py ]]; then
    printf '%-16s %s\n' "$name" "missing $name.plx or $name.py"
    failed=1
    continue
  fi
  # Runs alternate between the languages so that a change in the machine's
  # load touches them all alike.
  declare -A times=() status=()
  for ((i = 0; i < runs; i++)); do
    timeRun "$scratch/plexa" "$plexa" "$name.plx"
    times[plexa]+=" $elapsedMs"
    ((runStatus == 0)) || status[plexa]=$runStatus
    for other in "${others[@]}"; do
      read -r lang suffix interpreter <<<"$other"
      [[ -f $bench/$name.$suffix ]] || continue
      timeRun "$scratch/$lang" "$interpreter" "$name.$suffix"
      times[$lang]+=" $elapsedMs"
      ((runStatus == 0)) || status[$lang]=$runStatus
    done
  done
  check=ok
  for lang in plexa python lua perl; do
    [[ -n ${times[$lang]:-} ]] || continue
    if [[ -n ${status[$lang]:-} ]]; then
      check="$lang exit ${status[$lang]}"
    elif [[ -s $scratch/$lang.err ]]; then
      check="stderr: $lang: $(head -n 1 "$scratch/$lang.err")"
    elif [[ $lang != plexa ]] && ! cmp -s "$scratch/plexa.out" "$scratch/$lang.out"; then
      check="OUTPUT DIFFERS ($lang)"
    fi
    [[ $check == ok ]] || break
  done
  [[ $check == ok ]] || failed=1
  declare -A medians=()
  for lang in plexa python lua perl; do
    medians[$lang]=-
    # shellcheck disable=SC2086  # the times are a space-separated list
    [[ -n ${times[$lang]:-} ]] && medians[$lang]=$(medianOf ${times[$lang]})
  done
  printf '%-16s %9s %9s %9s %9s %7s %7s %7s  %s\n' "$name" "${medians[plexa]}" \
    "${medians[python]}" "${medians[lua]}" "${medians[perl]}" \
    "$(ratioOf "${medians[plexa]}" "${medians[python]}")" \
    "$(ratioOf "${medians[plexa]}" "${medians[lua]}")" \
    "$(ratioOf "${medians[plexa]}" "${medians[perl]}")" "$check"
  unset times status medians
done
exit "$failed"

#!/usr/bin/env bash
# Peak memory: runs each named benchmark once in every language it has and
# prints the peak resident memory of each run (MB) and PLEXA's ratio to
# Python's. Big-data benchmarks are judged by this as well as by time.
#   bash bench/peak_memory.sh [NAME...]      (default: big_string digest compress)
# PLEXA=path/to/plexa-view measures that binary instead of build/plexa-view.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=$root/bench
plexa=${PLEXA:-$root/build/plexa-view}
python=/usr/bin/python3
names=("$@")
((${#names[@]})) || names=(big_string digest compress)

# peakMb COMMAND...: runs COMMAND in bench/ and prints its peak RSS in MB
# (ru_maxrss of the waited-for child, so sampling cannot miss the peak).
peakMb() {
  (cd "$bench" && "$python" - "$@" <<'PY'
import resource, subprocess, sys
done = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL)
if done.returncode != 0:
    sys.exit("%s exited with status %d" % (" ".join(sys.argv[1:]), done.returncode))
print("%.1f" % (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024))
PY
  )
}

printf '%-16s %9s %9s %9s %9s %7s\n' benchmark "plexa MB" python lua perl "x py"
for name in "${names[@]}"; do
  plexaMb=$(peakMb "$plexa" "$name.plx")
  pythonMb=$(peakMb "$python" "$name.py")
  luaMb=-
  perlMb=-
  [[ -f $bench/$name.lua ]] && luaMb=$(peakMb /usr/bin/lua5.4 "$name.lua")
  [[ -f $bench/$name.pl ]] && perlMb=$(peakMb /usr/bin/perl "$name.pl")
  ratio=$(awk -v p="$plexaMb" -v q="$pythonMb" 'BEGIN { printf "%.2f", p / q }')
  printf '%-16s %9s %9s %9s %9s %7s\n' "$name" "$plexaMb" "$pythonMb" "$luaMb" "$perlMb" "$ratio"
done

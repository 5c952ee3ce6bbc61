#!/usr/bin/env bash
# View benchmarks on a virtual display (Xvfb), beside Python's tkinter:
# start-up to the first paint of a window of 200 faces (median of N runs),
# and frames per second of a canvas animated at rate 60 with the CPU it
# takes (user + system seconds per wall second).
#   bash bench/view.sh [-n RUNS]
# PLEXA=path/to/plexa-view times that binary instead of build/plexa-view.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
plexa=${PLEXA:-$root/build/plexa-view}
python=/usr/bin/python3
runs=5
[[ ${1:-} == -n ]] && runs=$2
if [[ ${1:-} != --inner && ${3:-} != --inner ]]; then
  export NO_AT_BRIDGE=1 GDK_GL=disable GSETTINGS_BACKEND=memory
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" -n "$runs" --inner
fi
cd "$root/bench"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
first_window() {  # program args... -> milliseconds to the first paint
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
fps() {  # program args... -> "fps cpu-share"
  local out
  out=$( { /usr/bin/time -f "cpu %e %U %S" "$@"; } 2>&1 )
  awk '/^fps/ {f=$2} /^cpu/ {c=($3+$4)/$2} END {printf "%.1f %.2f\n", f, c}' <<< "$out"
}

plexa_ms=$(for _ in $(seq "$runs"); do first_window "$plexa" view_first_window.plx; done | median)
tk_ms=$(for _ in $(seq "$runs"); do first_window "$python" view_first_window.py; done | median)
read -r plexa_fps plexa_cpu < <(fps "$plexa" view_fps.plx)
read -r tk_fps tk_cpu < <(fps "$python" view_fps.py)
printf "%-28s %10s %10s %8s\n" benchmark plexa tkinter ratio
printf "%-28s %10s %10s %8.2f\n" "first window, 200 faces (ms)" "$plexa_ms" "$tk_ms" "$(echo "$plexa_ms / $tk_ms" | bc -l)"
printf "%-28s %10s %10s\n" "rate-60 canvas (fps)" "$plexa_fps" "$tk_fps"
printf "%-28s %10s %10s\n" "  CPU (cores)" "$plexa_cpu" "$tk_cpu"

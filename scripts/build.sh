#!/usr/bin/env bash
# Configures and builds PLEXA with CMake and Ninja after installing what is missing.
#   bash scripts/build.sh [--dir DIR] [--target T]... [-DNAME=VALUE]...
# DIR defaults to build/ (Release); JOBS sets the parallel jobs (default 2).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=$root/build
targets=()
options=()
while (($#)); do
  case $1 in
    --dir) dir=$2; shift 2 ;;
    --target) targets+=(--target "$2"); shift 2 ;;
    -D*) options+=("$1"); shift ;;
    *) echo "build.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/setup.sh"
generator=()
if [[ ! -f $dir/CMakeCache.txt ]]; then
  generator=(-G Ninja)  # an existing build keeps the generator it was made with
fi
cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "${options[@]}"
cmake --build "$dir" -j "${JOBS:-2}" "${targets[@]}"

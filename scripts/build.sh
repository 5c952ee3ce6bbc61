#!/usr/bin/env bash
# Configures and builds PLEXA with CMake and Ninja after installing what is missing.
#   bash scripts/build.sh [--dir DIR] [--no-pgo] [--target T]... [-DNAME=VALUE]...
# DIR defaults to build/ (Release); JOBS sets the parallel jobs (default 2).
# A Release build is optimised with a profile: the first build makes a
# profiling binary in DIR-train/, runs it over the training scripts and keeps
# the profile there; later builds reuse it (delete DIR-train/ to retrain).
# --no-pgo, another build type or the sanitizers build without a profile.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=$root/build
targets=()
options=()
pgo=1
while (($#)); do
  case $1 in
    --dir) dir=$2; shift 2 ;;
    --no-pgo) pgo=0; shift ;;
    --target) targets+=(--target "$2"); shift 2 ;;
    -DCMAKE_BUILD_TYPE=Release) options+=("$1"); shift ;;
    -DCMAKE_BUILD_TYPE=*|-DPLEXA_SANITIZE=ON) pgo=0; options+=("$1"); shift ;;
    -D*) options+=("$1"); shift ;;
    *) echo "build.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/setup.sh"
generator=()
if [[ ! -f $dir/CMakeCache.txt ]]; then
  generator=(-G Ninja)  # an existing build keeps the generator it was made with
fi
if ((pgo)); then
  train=$dir-train
  profile=$train/profile
  if [[ ! -f $train/trained ]]; then
    echo "build.sh: building a profiling binary in $train and training it"
    train_generator=()
    [[ -f $train/CMakeCache.txt ]] || train_generator=(-G Ninja)
    cmake -S "$root" -B "$train" "${train_generator[@]}" -DCMAKE_BUILD_TYPE=Release "${options[@]}" \
      -DPLEXA_PROFILE=generate -DPLEXA_PROFILE_DIR="$profile"
    cmake --build "$train" -j "${JOBS:-2}" --target plexa-view
    rm -rf "$profile"
    bash "$root/scripts/pgo_train.sh" "$train/plexa-view"
    touch "$train/trained"
    # Objects built with an older profile are rebuilt with the new one.
    [[ -f $dir/build.ninja ]] && cmake --build "$dir" --target clean
  fi
  options+=(-DPLEXA_PROFILE=use -DPLEXA_PROFILE_DIR="$profile")
else
  options+=(-DPLEXA_PROFILE= -DPLEXA_PROFILE_DIR=)
fi
cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "${options[@]}"
cmake --build "$dir" -j "${JOBS:-2}" "${targets[@]}"

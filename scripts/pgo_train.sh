#!/usr/bin/env bash
# Runs a profiling build of plexa-view over a training set (the script tests
# and the benchmark programs) so that it records where real scripts spend
# their time. Outputs and failures do not matter here, only the profile.
#   bash scripts/pgo_train.sh path/to/instrumented/plexa-view
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
# Scripts that write files do so in a scratch folder, removed afterwards.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
while IFS= read -r -d '' script; do
  # Tests that need a prepared environment (variables, arguments, input)
  # would only wait or loop without it.
  grep -qE '^; (env|args|stdin):' "$script" && continue
  timeout 20 "$binary" "$script" </dev/null >/dev/null 2>&1
done < <(find "$root/tests/scripts" "$root/bench" -name '*.plx' -print0 | sort -z)
exit 0

#!/usr/bin/env bash
# Builds PLEXA if needed, then runs build/plexa-view with the given arguments:
# a script file, or nothing for the interactive console.
#   bash scripts/run.sh [script.plx]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/build.sh" >&2  # keep standard output for the program
exec "$root/build/plexa-view" "$@"

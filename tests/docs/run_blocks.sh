#!/usr/bin/env bash
# Runs the code blocks of a guide chapter as script tests. Every block
# fenced as ```plexa becomes a script of its own, checked by the script-test
# runner (its `; expect:` comments are the expected output); blocks fenced
# as ```plexa network, ```plexa display or ```plexa no-run are skipped (see
# docs/README.md). Each block runs in a scratch folder, so blocks may write
# files. Usage: run_blocks.sh PLEXA-VIEW SCRIPT-RUNNER CHAPTER.md
set -euo pipefail
interpreter=$1
runner=$2
chapter=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
awk -v dir="$scratch" '
  /^```plexa[ \t]*$/ { n++; file = sprintf("%s/block%02d.plx", dir, n); printf "; block %d of the chapter\n", n > file; inside = 1; next }
  /^```/ { if (inside) close(file); inside = 0; next }
  inside { print >> file }
' "$chapter"
shopt -s nullglob
blocks=("$scratch"/block*.plx)
if ((${#blocks[@]} == 0)); then
  echo "$chapter: no runnable blocks"
  exit 0
fi
"$runner" --interpreter "$interpreter" "${blocks[@]}"

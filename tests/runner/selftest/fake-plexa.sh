#!/bin/sh
# Stands in for plexa-view in the runner's own tests: prints the banner, then
# runs the test file (the last argument) as a shell script, or, without a
# file, runs shell commands read from standard input like a console.
echo "PLEXA 2 clone -- 0.0.0 (runner self-test)"
for last; do :; done
case "$last" in
  *.sh) exec sh "$last" "$@" ;;
  *) exec sh -s ;;
esac

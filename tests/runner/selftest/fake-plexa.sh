#!/bin/sh
# Stands in for plexa-view in the runner's own tests: runs the test file (the
# last argument) as a shell script, or, without a file, runs shell commands
# read from standard input like a console.
for last; do :; done
case "$last" in
  *.sh) exec sh "$last" "$@" ;;
  *) exec sh -s ;;
esac

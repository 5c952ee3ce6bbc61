#!/usr/bin/env bash
# Runs one display script test on a virtual display of its own, so tests
# running side by side never click into each other's windows.
#   run_with_display.sh HELPER_DIR SCRIPT COMMAND...
# Each "; input: COMMAND" line of SCRIPT is run by bash, in order, in the
# background while COMMAND (the script runner) runs; HELPER_DIR (holding
# x-close-window) is put on PATH for them. Wait for windows with
# `xdotool search --sync --name TITLE`, which blocks until the window exists.
set -uo pipefail
if [[ ${1:-} != --inner ]]; then
  export NO_AT_BRIDGE=1 GDK_GL=disable GSETTINGS_BACKEND=memory
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inner "$@"
fi
helpers=$2 script=$3
shift 3
export PATH=$helpers:$PATH
# The input player runs in a session of its own, so that ending it also
# ends an xdotool still waiting for a window.
setsid bash -c '
  sed -n "s/^.*; input: //p" "$0" | while IFS= read -r line; do
    eval "$line" >/dev/null 2>&1
  done' "$script" &
player=$!
"$@"
status=$?
kill -- "-$player" 2>/dev/null
wait "$player" 2>/dev/null
exit $status

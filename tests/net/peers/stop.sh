#!/usr/bin/env bash
# Stops the network test peers that start.sh started in RUN_DIR: the
# processes it recorded, and the private dovecot by its own configuration.
#   stop.sh RUN_DIR
run=$1
if [[ -f $run/pids ]]; then
  while read -r pid; do
    kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
  done <"$run/pids"
  rm -f "$run/pids"
fi
if [[ -f $run/dovecot.conf ]]; then
  /usr/sbin/dovecot -c "$run/dovecot.conf" stop 2>/dev/null || true
fi
exit 0

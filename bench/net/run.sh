#!/usr/bin/env bash
# Network benchmarks against the loopback test peers (tests/net/peers):
#   http_download  100 MB over HTTP: PLEXA read/binary against curl
#   ftp_download   100 MB over FTP: PLEXA read/binary against Python's ftplib
#   pop_mailbox    2,000 POP3 messages: PLEXA read against Python's poplib
#   start-up       an empty script: the part of each PLEXA time that is not the transfer
# Each pair must print the same result; prints the median wall and CPU
# (user + system) times and their ratios. On a loaded machine the wall time
# mostly measures waiting for a core: read the CPU columns there.
#   bash bench/net/run.sh [-n RUNS]      (PLEXA=path/to/plexa-view as in bench/run.sh)
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
plexa=${PLEXA:-$root/build/plexa-view}
python=/usr/bin/python3
runs=5
[[ ${1:-} == -n ]] && runs=$2
if [[ -z ${PLEXA:-} ]]; then
  bash "$root/scripts/build.sh" --target plexa-view >&2
fi

run=$(mktemp -d)
trap 'bash "$root/tests/net/peers/stop.sh" "$run"; rm -rf "$run"' EXIT
bash "$root/tests/net/peers/start.sh" "$run" >&2
port() { grep -o "^$1: [0-9]*" "$run/peers.plx" | cut -d' ' -f2; }

head -c 100000000 /dev/urandom >"$run/http/big.bin"
ln "$run/http/big.bin" "$run/ftp/big.bin"
# 2,000 messages of about 2 KB each in the test user's mailbox.
"$python" - "$run/mail/tester/cur" <<'PY'
import os, sys
body = "".join("line %d of a message body, long enough to look like mail\r\n" % i for i in range(30))
for n in range(3, 2000):
    with open(os.path.join(sys.argv[1], "%d.bench:2,S" % n), "w") as f:
        f.write("From: bench@example.test\r\nSubject: message %d\r\n\r\n%s" % (n, body))
PY
[[ $(id -u) -eq 0 ]] && chown -R nobody:nogroup "$run/mail"

http_url="http://127.0.0.1:$(port http4)/big.bin"
ftp_url="ftp://127.0.0.1:$(port ftp4)/big.bin"
pop_url="pop://tester:p%40ss@127.0.0.1:$(port pop)/"

# median of the numbers on standard input
median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
# timeMs COMMAND...: runs it, its output to $run/out, and prints its wall
# and CPU times in milliseconds
timeMs() {
  local TIMEFORMAT='%R %U %S' times
  times=$({ time "$@" >"$run/out" 2>"$run/err" </dev/null; } 2>&1)
  awk '{ printf "%.1f %.1f\n", $1 * 1000, ($2 + $3) * 1000 }' <<<"$times"
}

printf '%-15s %10s %12s %8s %10s %12s %8s  %s\n' benchmark "plexa ms" "baseline ms" ratio \
  "plexa cpu" "baseline cpu" ratio check
bench() {  # name url baseline-command...
  local name=$1 url=$2
  shift 2
  local plexaTimes=() baseTimes=() check=ok
  export BENCH_URL=$url
  timeMs "$plexa" "$here/$name.plx" >/dev/null   # warm-up (caches, dovecot's index)
  for ((i = 0; i < runs; i++)); do
    plexaTimes+=("$(timeMs "$plexa" "$here/$name.plx")")
    local ours
    ours=$(cat "$run/out")
    baseTimes+=("$(timeMs "$@")")
    [[ $ours == "$(cat "$run/out")" ]] || check="differs: '$ours' vs '$(cat "$run/out")'"
  done
  local p b pc bc
  p=$(printf '%s\n' "${plexaTimes[@]}" | cut -d' ' -f1 | median)
  b=$(printf '%s\n' "${baseTimes[@]}" | cut -d' ' -f1 | median)
  pc=$(printf '%s\n' "${plexaTimes[@]}" | cut -d' ' -f2 | median)
  bc=$(printf '%s\n' "${baseTimes[@]}" | cut -d' ' -f2 | median)
  ratio() { awk -v p="$1" -v b="$2" 'BEGIN { print p / b }'; }
  printf '%-15s %10.1f %12.1f %8.2f %10.1f %12.1f %8.2f  %s\n' "$name" "$p" "$b" "$(ratio "$p" "$b")" \
    "$pc" "$bc" "$(ratio "$pc" "$bc")" "$check"
}
bench http_download "$http_url" curl -s -o /dev/null -w '%{size_download}\n' "$http_url"
bench ftp_download "$ftp_url" "$python" "$here/ftp_download.py"
bench pop_mailbox "$pop_url" "$python" "$here/pop_mailbox.py"
# The interpreter's own start-up (an empty script), part of every PLEXA time
# above: the transfer's share is the PLEXA time less this.
: >"$run/empty.plx"
startTimes=()
for ((i = 0; i < runs; i++)); do startTimes+=("$(timeMs "$plexa" "$run/empty.plx")"); done
printf '%-15s %10.1f %12s %8s %10.1f\n' start-up "$(printf '%s\n' "${startTimes[@]}" | cut -d' ' -f1 | median)" - - \
  "$(printf '%s\n' "${startTimes[@]}" | cut -d' ' -f2 | median)"

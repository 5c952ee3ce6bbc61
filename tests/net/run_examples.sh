#!/usr/bin/env bash
# Runs the network examples against the loopback peers and checks what they
# print and, for mail, what the SMTP peer received.
#   run_examples.sh PLEXA_VIEW RUN_DIR EXAMPLES_DIR
set -euo pipefail
plexa=$1 run=$2 examples=$3
port() { grep -o "^$1: [0-9]*" "$run/peers.plx" | cut -d' ' -f2; }
fail() { echo "run_examples.sh: $*" >&2; exit 1; }

out=$(FETCH_URL="https://127.0.0.1:$(port https4)/hello.txt" "$plexa" "$examples/http_fetch.plx")
grep -qx "Fetched 16 bytes from https://127.0.0.1:$(port https4)/hello.txt" <<<"$out" || fail "http_fetch printed: $out"
grep -qx "First line: hello over http" <<<"$out" || fail "http_fetch printed: $out"

before=$(ls "$run/spool" | wc -l)
out=$(MAIL_FROM=ex@here.test MAIL_TO=ex-to@there.test SMTP_HOST=127.0.0.1 SMTP_PORT=$(port smtp4) \
      SMTP_USER=tester SMTP_PASS=p@ss "$plexa" "$examples/send_mail.plx")
grep -qx "SEND delivered to ex-to@there.test" <<<"$out" || fail "send_mail printed: $out"
grep -qx "Port delivered 2 messages to ex-to@there.test" <<<"$out" || fail "send_mail printed: $out"
grep -l "MAIL FROM:ex@here.test" "$run/spool"/*.eml | xargs grep -l "Subject: A first message" >/dev/null ||
  fail "the SEND message did not arrive"
(($(grep -l "Message [12] of 2." "$run/spool"/*.eml | wc -l) == 2)) || fail "the port messages did not arrive"
echo "run_examples.sh: examples ran against the loopback peers"

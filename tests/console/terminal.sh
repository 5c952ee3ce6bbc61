#!/usr/bin/env bash
# The console on a terminal, driven through a private tmux server: entries
# that go on over lines, history kept in $HOME/.plexa_history and recalled
# in the next session, tab completion of global words, and the lines that
# say where an error happened. Then piped input, which must print exactly
# what it always has. Usage: terminal.sh PLEXA-VIEW
set -euo pipefail
bin=$1
work=$(mktemp -d)
socket=plexa-console-test-$$
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  tmux -L "$socket" capture-pane -p -t console 2>/dev/null || true
  exit 1
}
start() {  # start [env assignments...]: a console session in a 100x40 terminal
  tmux -L "$socket" new-session -d -s console -x 100 -y 40 env "$@" "$bin"
}
screen() { tmux -L "$socket" capture-pane -p -t console; }
send() { tmux -L "$socket" send-keys -t console "$@"; }
wait_for() {  # wait_for TEXT: until the screen shows TEXT (10 s at most)
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed: $1"
}
wait_gone() {  # the session has ended
  for _ in $(seq 100); do
    tmux -L "$socket" has-session -t console 2>/dev/null || return 0
    sleep 0.1
  done
  fail "the console did not end"
}

# Session 1: a function typed over three lines, an error inside it, tab
# completion, a braced string left open over a line.
start HOME="$work"
wait_for '>>'
send 'f: func [x] [' Enter
wait_for '..'
send '  x / 0' Enter
send ']' Enter
send 'f 1' Enter
wait_for '** Script error: divide-by-zero'
wait_for '** In: f'
wait_for '** Code: x / 0'
screen | grep -q '\.plx\|line [0-9]' && fail "the console showed a file part"
send 'lengt' Tab
send ' "abc"' Enter
wait_for '== 3'
send 'print {a' Enter
send 'b}' Enter
wait_for 'b'
send 'quit' Enter
wait_gone
[[ -f $work/.plexa_history ]] || fail "no history file was written"
grep -qx 'print.*{a' "$work/.plexa_history" || fail "history lacks an entry: $(cat "$work/.plexa_history")"

# Session 2: the history of session 1 is recalled with the up arrow.
start HOME="$work"
wait_for '>>'
send Up Up Up Enter    # quit, b}, print {a  -> the first line of the entry
wait_for '..'
send 'z}' Enter
wait_for 'z'
send 'halt' Enter
wait_gone

# Without HOME the console works and writes no history anywhere.
rm -f "$work/.plexa_history"
start -u HOME
wait_for '>>'
send '1 + 2' Enter
wait_for '== 3'
send C-d
wait_gone
[[ ! -e $work/.plexa_history ]] || fail "a history file appeared without HOME"

# Piped input: no continuation, no where-lines, status 0.
out=$(printf 'f: does [1 / 0] none\nf\n[1\n' | "$bin" 2>"$work/err" | sed '/^PLEXA 2 clone/d') || fail "piped console failed"
[[ $out == '>> >> >> == [1]'$'\n''>> ' ]] || fail "piped output: $out"
[[ $(cat "$work/err") == '** Script error: divide-by-zero  ' ]] || fail "piped errors: $(cat "$work/err")"
echo "console terminal test passed"

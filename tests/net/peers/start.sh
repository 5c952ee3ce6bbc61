#!/usr/bin/env bash
# Starts the network test peers on loopback with free ports: HTTP/HTTPS
# (Python's http.server), FTP (pyftpdlib), POP3/IMAP with TLS (dovecot), SMTP
# with AUTH, STARTTLS and SMTPS (aiosmtpd) and the misbehaving servers. A
# test CA and server certificate are made with openssl first. Writes
# RUN/peers.plx (the ports and paths, as PLEXA set-words) and RUN/pids.
#   start.sh RUN_DIR
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
run=$1
python=/usr/bin/python3
"$here/stop.sh" "$run" 2>/dev/null || true
rm -rf "$run"
mkdir -p "$run"/{http,ftp/sub,spool,mail/tester/{cur,new,tmp},mail/tester/.Archive/{cur,new,tmp}}

# Test CA and a server certificate for 127.0.0.1, ::1 and localhost.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=PLEXA test CA" \
  -keyout "$run/ca.key" -out "$run/ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
  -keyout "$run/server.key" -out "$run/server.csr" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1,IP:::1,DNS:localhost\n' >"$run/san.ext"
openssl x509 -req -in "$run/server.csr" -CA "$run/ca.pem" -CAkey "$run/ca.key" -CAcreateserial \
  -days 2 -extfile "$run/san.ext" -out "$run/server.pem" 2>/dev/null
# A certificate no CA vouches for, to see it refused.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=localhost" -addext "subjectAltName=IP:127.0.0.1" \
  -keyout "$run/selfsigned.key" -out "$run/selfsigned.pem" 2>/dev/null

# Content.
printf 'hello over http\n' >"$run/http/hello.txt"
printf 'PLEXA [title: "loaded"]\nprint "never run" [1 2 3]\n' >"$run/http/script.plx"
printf 'line one\r\nline two\n' >"$run/ftp/file.txt"
printf 'spaced' >"$run/ftp/a  b;c.txt"
printf 'inner\n' >"$run/ftp/sub/inner.txt"
head -c 70000 /dev/urandom >"$run/ftp/random.bin"
cp "$run/ftp/random.bin" "$run/http/random.bin"
head -c 5000000 /dev/urandom >"$run/http/large.bin"
for i in 1 2 3; do
  printf 'From: a@example.test\r\nSubject: message %s\r\n\r\nbody %s\r\n.dot line\r\n' "$i" "$i" \
    >"$run/mail/tester/cur/100$i.msg:2,S"
done
printf 'Subject: archived\r\n\r\nold\r\n' >"$run/mail/tester/.Archive/cur/2001.msg:2,S"
printf 'tester:{PLAIN}p@ss\n' >"$run/dovecot.passwd"

free_ports() {
  "$python" - "$1" <<'PY'
import socket, sys
socks = []
for _ in range(int(sys.argv[1])):
    s4 = socket.socket(); s4.bind(("127.0.0.1", 0))
    port = s4.getsockname()[1]
    socks.append(s4)
print(" ".join(str(s.getsockname()[1]) for s in socks))
PY
}
read -r pop pops imap imaps < <(free_ports 4)
# Dovecot will not keep mail as root: as root it uses its own users and
# nobody; otherwise everything runs as the calling user.
if (($(id -u) == 0)); then
  login_user=dovenull internal_user=dovecot mail_user=nobody mail_group=nogroup
  chown -R nobody:nogroup "$run/mail"
else
  login_user=$(id -un) internal_user=$(id -un) mail_user=$(id -un) mail_group=$(id -gn)
fi
sed -e "s|@LOGIN_USER@|$login_user|g" -e "s|@INTERNAL_USER@|$internal_user|g" -e "s|@MAIL_USER@|$mail_user|g" \
  -e "s|@MAIL_GROUP@|$mail_group|g" -e "s|@RUN@|$run|g" -e "s|@POP@|$pop|g" -e "s|@POPS@|$pops|g" -e "s|@IMAP@|$imap|g" \
  -e "s|@IMAPS@|$imaps|g" -e "s|@PORTS@|$pop|g" "$here/dovecot.conf.in" >"$run/dovecot.conf"
/usr/sbin/dovecot -c "$run/dovecot.conf" </dev/null >"$run/dovecot.out" 2>&1

start() {  # name, command...
  local name=$1; shift
  setsid "$@" >"$run/$name.log" 2>&1 </dev/null &
  echo $! >>"$run/pids"
}
start http "$python" "$here/http_peer.py" "$run/http" "$run/server.pem" "$run/server.key" "$run/http.ports"
start ftp "$python" "$here/ftp_peer.py" "$run/ftp" "$run/ftp.ports"
start smtp "$python" "$here/smtp_peer.py" "$run/spool" "$run/server.pem" "$run/server.key" "$run/smtp.ports"
start rogue "$python" "$here/rogue_peer.py" "$run/rogue.ports"

for _ in $(seq 200); do
  ready=1
  for f in http ftp smtp rogue; do [[ -f $run/$f.ports ]] || ready=0; done
  for p in $pop $imaps; do (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null || ready=0; done
  ((ready)) && break
  sleep 0.1
done
if ((!ready)); then
  echo "start.sh: peers did not come up; logs in $run" >&2
  exit 1
fi

{
  echo "; Ports and paths of the network test peers (written by start.sh)."
  cat "$run"/{http,ftp,smtp,rogue}.ports | tr ' ' '\n' | paste - - | while read -r name port; do
    echo "$name: $port"
  done
  echo "pop: $pop pops: $pops imap: $imap imaps: $imaps"
  echo "spool: %$run/spool/"
  echo "ftp-root: %$run/ftp/"
  echo "http-root: %$run/http/"
  echo "selfsigned: %$run/selfsigned.pem"
} >"$run/peers.plx"
echo "start.sh: peers up (see $run/peers.plx)"

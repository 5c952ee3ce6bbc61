; Without the test CA the loopback certificates are not trusted: HTTPS and
; the TLS mail schemes fail instead of going on unverified.
; env: PLEXA_CA_FILE=
do %../lib/peers.plx
print mold read url-of "https" peers/https4 "/hello.txt"       ; expect: none
print mold read to-url rejoin ["pops://tester:p%40ss@127.0.0.1:" peers/pops "/"]   ; expect: none
print mold read to-url rejoin ["imaps://tester:p%40ss@127.0.0.1:" peers/imaps "/"] ; expect: none
s: open compose [scheme: 'smtps host: "127.0.0.1" port-id: (peers/smtps)]
print get in disarm try [insert s ["a@x.test" "b@x.test" "marker-untrusted"]] 'id   ; expect: cannot-open
print none? spooled "marker-untrusted"                ; expect: true

; A server that stops sending in the middle of a body: after 15 seconds
; without a byte the fetch gives up and reports none, not the bytes so far.
do %../lib/peers.plx
print mold read url-of "http" peers/http4 "/stall"   ; expect: none

; A server that accepts and never answers: the read gives up after the
; 12-second step time-out.
do %../lib/peers.plx
print mold read to-url rejoin ["pop://u:p@127.0.0.1:" peers/silent "/"]  ; expect: none
print mold read to-url rejoin ["pop://stall:x@127.0.0.1:" peers/rogue-pop "/"]  ; expect: none

; Mail servers that misbehave: every transport failure after login is a
; failed read (none), never part of a mailbox.
do %../lib/peers.plx
rogue: func [scheme user port] [to-url rejoin [scheme "://" user ":x@127.0.0.1:" port "/"]]

print equal? read rogue "pop" "ok" peers/rogue-pop ["Subject: one^/^/first" "Subject: two^/^/.dotted^/last"]  ; expect: true
print mold read rogue "pop" "drop" peers/rogue-pop   ; expect: none

; IMAP: a literal is taken byte for byte, so message text that looks like a
; tagged reply or a literal cannot confuse the reader; {0} is an empty text.
tricky: "Subject: tricky^M^/^M^/a3 OK this line is message text^M^/* 9 FETCH (BODY[] {5}^M^/"
print equal? read rogue "imap" "ok" peers/rogue-imap reduce [tricky ""]  ; expect: true
print mold read rogue "imap" "drop" peers/rogue-imap  ; expect: none
; "a1 NO ... OK" is a refusal, whatever follows the NO.
print mold read rogue "imap" "deny" peers/rogue-imap  ; expect: none

; A reply line of 2 MiB fails the read instead of being cut.
print mold read rogue "pop" "any" peers/hugeline      ; expect: none

; A server that closes cleanly in the middle of the mailbox is a failure
; too, never the messages so far.
print mold read rogue "pop" "vanish" peers/rogue-pop   ; expect: none
print mold read rogue "imap" "vanish" peers/rogue-imap ; expect: none

; A POP mailbox is cut to its first 2000 messages.
box: read rogue "pop" "many" peers/rogue-pop
print [length? box mold first box mold last box]       ; expect: 2000 "message 1" "message 2000"

; IMAP literals: 33554431 bytes are kept, one byte more is read past and
; dropped; a literal claiming more than a series can hold is refused before
; any of it is read (the tagged OK after it is never taken for the end).
box: read rogue "imap" "big" peers/rogue-imap
print [length? box length? first box mold last box]    ; expect: 2 33554431 "after"
print mold read rogue "imap" "huge" peers/rogue-imap   ; expect: none

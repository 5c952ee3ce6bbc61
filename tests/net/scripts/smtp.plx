; SMTP ports: open, insert and close against the loopback SMTP peer (which
; writes each message it accepts to its spool, after undoing dot-stuffing).
do %../lib/peers.plx
smtp: func [port /with extra] [open append compose [scheme: 'smtp host: "127.0.0.1" port-id: (port)] any [extra []]]

; One session from the first insert until close; AUTH with the user.
p: smtp/with peers/smtp4 [user: "tester" pass: "p@ss"]
print p/__sock                                        ; expect: -1
print port? insert p ["me@here.test" [to@there.test "b@x.test"] "marker-1^/.b^M^/c^Mlone^/."]
; expect: true
key: p/__sock
print key >= 0                                        ; expect: true
insert p ["me@here.test" to@there.test #{6D61726B65722D32004E554C}]
print key = p/__sock                                  ; expect: true
close p
print p/__sock                                        ; expect: -1
close p

; Lines end at CR LF, LF or a lone CR; a line starting with "." is stuffed
; (the spool shows it unstuffed), so nothing ends the data early.
print equal? spooled "marker-1" rejoin [
    "MAIL FROM:me@here.test^/RCPT TO:to@there.test^/RCPT TO:b@x.test^/^/"
    "marker-1^M^/.b^M^/c^M^/lone^M^/.^M^/"
]                                                     ; expect: true
; A binary goes out byte for byte, NUL included.
print found? find spooled "marker-2" "marker-2^@NUL^M^/"   ; expect: true

; Every recipient is sent, however many.
many: copy []
repeat i 200 [append many to-email rejoin ["r" i "@x.test"]]
q: open compose [scheme: 'smtp host: "::1" port-id: (peers/smtp6)]
insert q reduce ["me@here.test" many "marker-3"]
close q
text: spooled "marker-3"
print found? find text "RCPT TO:r1@x.test^/"        ; expect: true
print found? find text "RCPT TO:r200@x.test^/"      ; expect: true

; Other values are sent as their formed text; "" as one empty line.
q: smtp peers/smtp4
insert q ["form@x.test" "to@x.test" [marker-4 1.5]]
insert q ["empty@x.test" "to@x.test" ""]
close q
print mold find spooled "marker-4" "marker"           ; expect: "marker-4 1.5^M^/"

; Bad arguments raise invalid-arg before anything is sent.
q: smtp peers/smtp4
e: disarm try [insert q ["a@x.test" "b@x.test"]]
print [e/id e/arg1]                                   ; expect: invalid-arg smtp message
print get in disarm try [insert q "not a block"] 'id  ; expect: invalid-arg
print get in disarm try [insert q ["a@x.test^M^/RCPT TO:<evil@x.test>" "b@x.test" "marker-5"]] 'id  ; expect: invalid-arg
print get in disarm try [insert q ["a@x.test" ["ok@x.test" "b@x.test^/DATA"] "marker-5"]] 'id       ; expect: invalid-arg
print get in disarm try [insert q ["a@x.test" "b@x.test^@" "marker-5"]] 'id                       ; expect: invalid-arg
print none? spooled "marker-5"                        ; expect: true
print q/__sock                                        ; expect: -1

; Failures raise cannot-open with the host.
bad: smtp/with peers/smtp4 [user: "tester" pass: "wrong"]
e: disarm try [insert bad ["a@x.test" "b@x.test" "x"]]
print [e/id e/arg1]                                   ; expect: cannot-open 127.0.0.1
print mold e/arg2                                     ; expect: none
print [get in disarm try [insert smtp 1 ["a@x.test" "b@x.test" "x"]] 'id]  ; expect: cannot-open

; __sock is a key of this port's own session: copied to another port it
; opens a new session there instead of writing into the first one's.
a: smtp peers/smtp4
b: smtp peers/smtp4
insert a ["a@x.test" "to@x.test" "marker-6a"]
b/__sock: a/__sock
insert b ["b@x.test" "to@x.test" "marker-6b"]
print b/__sock <> a/__sock                            ; expect: true
insert a ["a@x.test" "to@x.test" "marker-6c"]
print [found? spooled "marker-6b" found? spooled "marker-6c"]  ; expect: true true
b/__sock: 12345
print none? close b                                   ; expect: true
insert a ["a@x.test" "to@x.test" "marker-6d"]
close a
print found? spooled "marker-6d"                      ; expect: true

; A server that closed the kept session (as servers close idle ones): the
; next insert opens a fresh session, once, and sends.
r: smtp peers/rogue-smtp
insert r ["a@x.test" "to@x.test" "first"]
print port? insert r ["a@x.test" "to@x.test" "second"]   ; expect: true
; One that hangs up again after the reopening makes the insert fail.
e: disarm try [insert r ["hangup@x.test" "to@x.test" "third"]]
print [e/id e/arg1]                                     ; expect: cannot-open 127.0.0.1
close r

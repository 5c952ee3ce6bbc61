; send, from the Internet Protocols module: the sender from system/user,
; the server from system/schemes; header fields may not hold CR, LF or NUL.
do %../lib/peers.plx
set-net [me@here.test 127.0.0.1]
system/schemes/esmtp/port-id: peers/smtp4

send/subject [a@x.test b@x.test] "marker-send-1" "Greetings"
print equal? spooled "marker-send-1" rejoin [
    "MAIL FROM:me@here.test^/RCPT TO:a@x.test^/RCPT TO:b@x.test^/^/"
    "From: me@here.test^M^/To: a@x.test, b@x.test^M^/Subject: Greetings^M^/^M^/marker-send-1^M^/"
]                                                        ; expect: true

send/header c@x.test "marker-send-2" make object! [Subject: "Chosen" X-Mailer: "plexa" Reply-To: none]
text: spooled "marker-send-2"
print found? find text "^/Subject: Chosen^M"             ; expect: true
print found? find text "X-Mailer: plexa^M"               ; expect: true
print found? find text "(no subject)"                    ; expect: false
print found? find text "Reply-To"                        ; expect: false

; Header injection is refused before anything is sent.
e: disarm try [send/subject c@x.test "marker-send-3" "Hi^M^/Bcc: evil@x.test"]
print [e/id e/arg1]                                      ; expect: invalid-arg smtp header Subject
e: disarm try [send/header c@x.test "marker-send-3" make object! [X-Note: "a^@b"]]
print [e/id e/arg1]                                      ; expect: invalid-arg smtp header X-Note
print get in disarm try [send to-email "c@x.test^/RCPT" "marker-send-3"] 'id   ; expect: invalid-arg
print none? spooled "marker-send-3"                      ; expect: true

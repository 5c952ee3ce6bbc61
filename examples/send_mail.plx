PLEXA [
    title: "Send mail"
    purpose: "Sends one message through an SMTP server, with SEND and with an SMTP port."
]
; Run:  MAIL_FROM=me@example.com MAIL_TO=you@example.com SMTP_HOST=mail.example.com \
;       SMTP_PORT=587 SMTP_USER=me SMTP_PASS=secret plexa-view examples/send_mail.plx
; SMTP_PORT defaults to 25; with SMTP_USER the server must accept AUTH.

setting: func [name default] [any [get-env name default]]
from: to-email setting "MAIL_FROM" "me@example.com"
to: to-email setting "MAIL_TO" "you@example.com"
host: setting "SMTP_HOST" "localhost"
port-id: to-integer setting "SMTP_PORT" "25"

; SEND takes the sender and the server from the system object.
set-net reduce [from host]
system/schemes/esmtp/port-id: port-id
system/schemes/esmtp/user: get-env "SMTP_USER"
system/schemes/esmtp/pass: get-env "SMTP_PASS"
either error? try [send/subject to "Hello from PLEXA." "A first message"] [
    print ["SEND could not deliver through" host]
][
    print ["SEND delivered to" to]
]

; An SMTP port keeps one session for several messages until it is closed.
port: open [scheme: 'esmtp]
repeat i 2 [
    insert port reduce [from to rejoin ["Subject: Note " i newline newline "Message " i " of 2."]]
]
close port
print ["Port delivered 2 messages to" to]

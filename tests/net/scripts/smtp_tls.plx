; SMTP with TLS: implicit (smtps) and STARTTLS, never falling back to plain.
do %../lib/peers.plx

s: open compose [scheme: 'smtps host: "127.0.0.1" port-id: (peers/smtps)]
print port? insert s ["a@x.test" "b@x.test" "marker-tls-1"]  ; expect: true
close s
print found? spooled "marker-tls-1"                   ; expect: true

t: open compose [scheme: 'esmtp host: "127.0.0.1" port-id: (peers/smtptls) starttls: true user: "tester" pass: "p@ss"]
print t/starttls                                      ; expect: true
print port? insert t ["a@x.test" "b@x.test" "marker-tls-2"]  ; expect: true
close t
print found? spooled "marker-tls-2"                   ; expect: true

; A server that does not offer STARTTLS is refused, and nothing is sent.
u: open compose [scheme: 'esmtp host: "127.0.0.1" port-id: (peers/smtp4) starttls: true]
print get in disarm try [insert u ["a@x.test" "b@x.test" "marker-tls-3"]] 'id  ; expect: cannot-open
print none? spooled "marker-tls-3"                    ; expect: true

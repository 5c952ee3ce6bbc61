; read of pop://, pops://, imap:// and imaps:// URLs against dovecot.
do %../lib/peers.plx
mbox: func [scheme host port path] [to-url rejoin [scheme "://tester:p%40ss@" host ":" port path]]

pop: read mbox "pop" "127.0.0.1" peers/pop "/"
print length? pop                                     ; expect: 3
print equal? first pop "From: a@example.test^/Subject: message 1^/^/body 1^/.dot line"  ; expect: true
print length? read mbox "pops" "localhost" peers/pops "/"    ; expect: 3
print length? read mbox "POPS" "[::1]" peers/pops "/"        ; expect: 3

imap: read mbox "imap" "127.0.0.1" peers/imap ""
print length? imap                                    ; expect: 3
print mold find/last first imap "body"                ; expect: "body 1^M^/.dot line^M^/"
print equal? read mbox "imaps" "[::1]" peers/imaps "/Archive" ["Subject: archived^M^/^M^/old^M^/"]  ; expect: true
print mold read mbox "imap" "127.0.0.1" peers/imap "/NoSuchBox"  ; expect: none

; Refused logins and missing users give none.
print mold read to-url rejoin ["pop://tester:wrong@127.0.0.1:" peers/pop "/"]    ; expect: none
print mold read to-url rejoin ["imap://tester:wrong@127.0.0.1:" peers/imap "/"]  ; expect: none
print mold read url-of "pop" peers/pop "/"            ; expect: none
print mold read url-of "imap" peers/imap "/"          ; expect: none

; Injection through the user name or mailbox is refused before connecting.
print mold read to-url rejoin ["pop://tester%0D%0ASTAT:p@127.0.0.1:" peers/pop "/"]  ; expect: none
print mold read mbox "imap" "127.0.0.1" peers/imap "/INBOX%0D%0Aa9%20LOGOUT"         ; expect: none

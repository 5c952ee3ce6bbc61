; read and load of http:// and https:// URLs against the loopback HTTP peer.
do %../lib/peers.plx
h: func [path] [url-of "http" peers/http4 path]

print mold read h "/hello.txt"                                  ; expect: "hello over http^/"
print mold read to-url rejoin ["http://[::1]:" peers/http6 "/hello.txt"]  ; expect: "hello over http^/"
print mold read url-of "https" peers/https4 "/hello.txt"        ; expect: "hello over http^/"
print mold read/lines h "/hello.txt"                            ; expect: ["hello over http"]
print equal? read/binary h "/random.bin" read/binary to-file join peers/ftp-root "random.bin"  ; expect: true
; Large bodies: one of known length arrives whole (most of it received
; straight into the value), one cut short midway is none, and a chunked one
; is decoded even when it also carries a misleading Content-Length.
print equal? read/binary h "/large.bin" read/binary join peers/http-root %large.bin  ; expect: true
print none? read/binary h "/partial-large"                      ; expect: true
digits: copy "" loop 30000 [append digits "0123456789"]
print equal? read h "/chunked" digits                           ; expect: true

; The body comes back whatever the status; an empty body is an empty text.
print mold read h "/status/404"                                 ; expect: "no such page"
print mold read h "/empty"                                      ; expect: ""
print mold read/binary h "/empty"                               ; expect: #{}

; Up to 10 redirects are followed; never to another protocol.
print mold read h "/redirect/10"                                ; expect: "arrived"
print mold read h "/redirect/11"                                ; expect: none
print mold read h "/to-ftp"                                     ; expect: none

; A body cut short is a failure, never the bytes so far.
print mold read h "/partial"                                    ; expect: none
; A body announced larger than a series can hold is refused before it is
; read (the peer sends a few bytes of its 3000000000 and then waits).
print mold read url-of "http" peers/rogue-http "/"              ; expect: none

; What goes out: our user agent, no Accept, no credentials from the URL; the
; path as written (blanks encoded), the query kept, the fragment dropped.
sent: read to-url rejoin ["http://user:secret@127.0.0.1:" peers/http4 "/echo/a/../b c?q=1#frag"]
print copy/part sent find sent newline                                 ; expect: GET /echo/a/../b%20c?q=1 HTTP/1.1
print found? find sent "User-Agent: PLEXA2-clone/1.0"           ; expect: true
print found? find sent "Accept"                                 ; expect: false
print found? find sent "Authorization"                          ; expect: false

; Other schemes are not fetched over HTTP; a refused connection is none.
print mold read tcp://127.0.0.1:1/                              ; expect: none
print mold read url-of "http" 1 "/"                             ; expect: none

; load never evaluates what it fetched; do of a URL fetches nothing.
b: load h "/script.plx"
print [length? b mold b/1 mold b/2 mold b/3]                    ; expect: 3 print "never run" [1 2 3]
print form load h "/status/404"                                 ; expect: no such page
print mold load url-of "http" 1 "/"                             ; expect: none
u: h "/script.plx"
print equal? u do u                                             ; expect: true

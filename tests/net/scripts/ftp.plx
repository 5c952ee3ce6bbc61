; read, write and dir? of ftp:// URLs against the loopback FTP peer.
do %../lib/peers.plx
f: func [path] [url-of "ftp" peers/ftp4 path]
as-tester: func [port path] [to-url rejoin ["ftp://tester:p%40ss@127.0.0.1:" port path]]

print mold read f "/file.txt"                        ; expect: "line one^M^/line two^/"
print mold read/lines f "/file.txt"                  ; expect: ["line one" "line two"]
print equal? read/binary f "/random.bin" read/binary join peers/ftp-root %random.bin  ; expect: true

; Listings: names exactly as on the server (blanks and ";" included),
; directories marked with a trailing "/"; without the slash a directory is
; listed after the file retrieval fails and CWD succeeds.
print mold sort read f "/"                           ; expect: [%"a  b;c.txt" %file.txt %random.bin %sub/]
print mold read f "/sub"                             ; expect: [%inner.txt]
print mold read f "/sub/"                            ; expect: [%inner.txt]
print equal? sort read f "" sort read f "/"           ; expect: true
print mold read f "/missing.txt"                     ; expect: none

; IPv6 (data connection through EPSV), and a server whose PASV reply names
; another address: data goes to the control connection's peer all the same.
print mold read to-url rejoin ["ftp://[::1]:" peers/ftp6 "/sub/inner.txt"]  ; expect: "inner^/"
print mold read url-of "ftp" peers/ftpmasq "/sub/inner.txt"                 ; expect: "inner^/"

; Writing needs the user (password p@ss, percent-encoded in the URL); the
; result is the destination URL.
target: as-tester peers/ftp4 "/written.txt"
print equal? target write target "first"             ; expect: true
print equal? target write/append target [second 2]    ; expect: true
print mold read target                               ; expect: "first[second 2]"
target6: to-url rejoin ["ftp://tester:p%40ss@[::1]:" peers/ftp6 "/bin.dat"]
print equal? target6 write target6 #{00FF00}          ; expect: true
print mold read/binary f "/bin.dat"                  ; expect: #{00FF00}
print mold write f "/anonymous.txt" "refused"        ; expect: none
print mold write as-tester peers/ftp4 "" "no path"   ; expect: none
print mold write http://127.0.0.1:1/x "not ftp"      ; expect: none

; An upload the server cuts off is a failure even though it then says 226.
big: head insert/dup copy "" "0123456789" 500000
print mold write url-of "ftp" peers/rogue-ftp "/big.txt" big   ; expect: none

; dir?
print dir? f "/sub"                                  ; expect: true
print dir? f "/file.txt"                             ; expect: false
print dir? f "/"                                     ; expect: true
print dir? FTP://127.0.0.1:1/                        ; expect: true
print dir? http://127.0.0.1:1/                       ; expect: false

; CR, LF or NUL in a user, password or path (after decoding) would smuggle
; in a second command: refused before connecting.
print mold read f "/file.txt%0D%0ADELE%20file.txt"   ; expect: none
print mold read to-url rejoin ["ftp://x%0Ay@127.0.0.1:" peers/ftp4 "/"]   ; expect: none
print mold write as-tester peers/ftp4 "/a%00b" "x"   ; expect: none
print dir? f "/sub%0D%0ACWD%20/"                     ; expect: false
print mold read f "/file.txt"                        ; expect: "line one^M^/line two^/"

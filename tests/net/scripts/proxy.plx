; The proxy environment variables: plain HTTP goes to the proxy as an
; absolute URL (the host is never looked up here), HTTPS through a CONNECT
; tunnel with the certificate still checked, and no_proxy names hosts
; reached directly. The proxy is a loopback peer that tunnels only to
; 127.0.0.1 and ::1; nothing leaves the host.
do %../lib/peers.plx
proxy: rejoin ["http://127.0.0.1:" peers/proxy]

set-env "http_proxy" proxy
print read http://plexa.invalid/page?q=1               ; expect: GET http://plexa.invalid/page?q=1 HTTP/1.1
set-env "https_proxy" proxy
print mold read url-of "https" peers/https4 "/hello.txt"   ; expect: "hello over http^/"
; The proxy refuses a tunnel to "localhost": proof that HTTPS went through it.
print mold read to-url rejoin ["https://localhost:" peers/https4 "/hello.txt"]  ; expect: none

set-env "no_proxy" "127.0.0.1"
print mold read url-of "http" peers/http4 "/hello.txt"     ; expect: "hello over http^/"
print mold read url-of "https" peers/https4 "/hello.txt"   ; expect: "hello over http^/"

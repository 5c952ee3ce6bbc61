; Mold of strings (quoted or braced), files, urls, issues and tags.
print mold "abc"      ; expect: "abc"
print form "abc"      ; expect: abc
print mold "a^-b"     ; expect: "a^-b"
print mold {a"b}      ; expect: {a"b}
print mold "a{b^""    ; expect: {a^{b"}
print mold "}^"{"     ; expect: {^}"^{}
print mold next "abc" ; expect: "bc"
print mold "123456789012345678901234567890123456789012345678901"
; expect: {123456789012345678901234567890123456789012345678901}
print mold "a^/b^/c^/"
; expect: {a
; expect: b
; expect: c
; expect: }
print mold %a.txt     ; expect: %a.txt
print mold %"a b"     ; expect: %"a b"
print form %"a b"     ; expect: a b
print mold to-file "a^^b"   ; expect: %"a^^b"
print mold http://x.org/a   ; expect: http://x.org/a
print mold #abc       ; expect: #abc
print form #abc       ; expect: abc
print mold <a b>      ; expect: <a b>
; A molded string and file read back to the same text.
s: {x"y^^z^-}
print equal? s load mold s  ; expect: true
f: to-file "my file^^(1).txt"
print equal? f load mold f  ; expect: true

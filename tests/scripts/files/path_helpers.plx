; Path helpers work on the text from the value's position.
print mold clean-path %/c/a/./b/../c        ; expect: %/c/a/c
print mold clean-path %/a/..                ; expect: %/
print mold clean-path %//a//b/              ; expect: %/a/b
print mold clean-path "/x/../../y"          ; expect: %/y
print mold clean-path 5                     ; expect: 5
; a relative name starts from the working directory
print equal? form clean-path %x/../b  append form clean-path %. "/b"   ; expect: true

print mold split-path %a/b/c.txt            ; expect: [%a/b/ %c.txt]
print mold split-path %c.txt                ; expect: [%./ %c.txt]
print mold split-path "a/b"                 ; expect: [%a/ %b]
b: split-path %a/
print [mold first b  file? second b  empty? second b]   ; expect: %a/ true true
print mold split-path 5                     ; expect: []

print mold suffix? %a.b/c                   ; expect: none
print mold suffix? %c.tar.gz                ; expect: %.gz
print mold suffix? http://x.org/p.html      ; expect: %.html
print mold suffix? next "a.b"               ; expect: %.b
print mold suffix? next next "a.b"          ; expect: none
print mold suffix? 'a.b                     ; expect: none

print mold dirize %a                        ; expect: %a/
print mold dirize "x/"                      ; expect: "x/"
print mold dirize http://x.org              ; expect: http://x.org/
print mold dirize to-file ""                ; expect: %/
print mold dirize 5                         ; expect: 5

; Local names and file! names share one form here: only the datatype changes.
print mold to-local-file %a/b\c             ; expect: "a/b\c"
print mold to-plexa-file "a\b/c"            ; expect: %a\b/c
print mold to-plexa-file next "xy"          ; expect: %y
print mold to-local-file 5                  ; expect: 5

; load of text: the header is dropped, a single value stands alone, and the
; block of several values keeps the line break of loaded text.
print mold load "plexa [title: {T}] 1 2"   ; expect: [1 2
                                           ; expect: ]
print mold load "5"                        ; expect: 5
print mold load ""                         ; expect: []
print mold load "[a]"                      ; expect: [a]
print mold load next "x 7"                 ; expect: 7
print mold load #{312032}                  ; expect: [1 2
                                           ; expect: ]
print mold load 3.5                        ; expect: 3.5

; save writes values in mold form without outer brackets; a string as it is.
make-dir %tmp-load/
f: %tmp-load/out.txt
print mold save f [1 "a" b]                ; expect: %tmp-load/out.txt
print mold read f                          ; expect: {1 "a" b}
save f next [0 [x] 2.5]
print mold read f                          ; expect: "[x] 2.5"
save f "abc"
print mold read f                          ; expect: "abc"
save f next "abc"
print mold read f                          ; expect: "bc"
save f 12
print mold load f                          ; expect: 12
save f []
print mold read f                          ; expect: ""
print mold save %tmp-load/no/such/out.txt 1    ; expect: none

; What save writes, load reads back, file names with spaces included.
data: [%"a b.txt" "q^"s" [n: 1] #{00FF} 1.5 none]
save f data
print equal? data load f                   ; expect: true

; Loading a script file drops its header; nothing is evaluated.
write %tmp-load/script.src {plexa [title: "S"] print "not run" 1}
print mold load %tmp-load/script.src       ; expect: [print "not run" 1
                                           ; expect: ]
e: disarm try [load %tmp-load/missing.plx]
print [e/id e/arg1]                        ; expect: cannot-open ./tmp-load/missing.plx
delete f
delete %tmp-load/script.src

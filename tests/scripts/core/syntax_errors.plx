; Code whose brackets or strings do not close raises syntax (what is wrong,
; and the line) instead of running what a lenient reading makes of it; data
; read with load stays lenient.
err: func [code /local e] [e: disarm try [do code] print [e/code e/type e/id e/arg1 e/arg2]]
err "print [1"                       ; expect: 200 syntax syntax missing ] line 1
err "x: (1 + ^/^/2"                  ; expect: 200 syntax syntax missing ) line 1
err "a: 1^/b: 2 ] print {dropped}"   ; expect: 200 syntax syntax unexpected ] line 2
err "1 )"                            ; expect: 200 syntax syntax unexpected ) line 1
err "[a (b]"                         ; expect: 200 syntax syntax missing ) line 1
err {^/^/print "abc}                 ; expect: 200 syntax syntax missing " line 3
err "s: {a {b} c"                    ; expect: 200 syntax syntax missing } line 1
err {f: %"name}                      ; expect: 200 syntax syntax missing " line 1
; Brackets inside closed strings do not count.
do "x: [a (b) {c]} ^"d)^"]"
print mold x                         ; expect: [a (b) "c]" "d)"]
print do {length? "]"}               ; expect: 1
; A syntax error stops the whole text before any of it runs.
ran: false
attempt [do "ran: true ["]
print ran                            ; expect: false
; do of a file checks the same way.
write %tmp-syntax.src "print {in file}^/if true [^/print 1"
err %tmp-syntax.src                  ; expect: 200 syntax syntax missing ] line 2
delete %tmp-syntax.src
; load, to-block and the scanner's data uses keep reading leniently.
print mold load "a ] b"              ; expect: a
print mold load "[a"                 ; expect: [a]
print mold to block! "(1 2"          ; expect: [(1 2)]

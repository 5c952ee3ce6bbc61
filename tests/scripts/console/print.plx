; print reduces a block and forms it; prin writes no line feed; probe molds.
print [1 + 1 {x}]             ; expect: 2 x
prin {a} print {b}            ; expect: ab
print {}                      ; expect:
print []                      ; expect:
print next [1 2 3]            ; expect: 2 3
print [{a} [b {c}]]           ; expect: a b c
print "a^/b"                  ; expect: a
                              ; expect: b
print mold print 1            ; expect: 1
                              ; expect: none
x: [a b]
y: probe x                    ; expect: [a b]
append y 'c                   ; probe hands back the block itself
print mold x                  ; expect: [a b c]
print probe "s"               ; expect: "s"
                              ; expect: s
prin 1 prin space prin [2 3]  ; expect: 1 2 3

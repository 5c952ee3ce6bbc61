; change, remove and clear.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
s: "abc"  print mold change s "XY"  print s  ; expect: "bc"
; expect: XYbc
s: "abc"  change/part s "XY" 2  print s      ; expect: XYc
s: "abc"  change/part s "" 5  print mold s   ; expect: ""
s: "abcdef"  change/part next s "-" at s 5  print s   ; expect: a-ef
s: "abc"  print mold change s [1 "x" y]  print s  ; expect: "bc"
; expect: 1xybc
s: "abc"  change s []  print s               ; expect: bc
; /dup and /only do nothing to a string.
s: "abc"  change/dup s "x" 3  print s        ; expect: xbc
b: [1 2 3]  print mold change b [a b]  print mold b  ; expect: [2 3]
; expect: [a b 2 3]
b: [1 2 3]  change/only b [a b]  print mold b    ; expect: [[a b] 2 3]
b: [1 2 3 4 5]  print mold change/dup b 'x 2  print mold b  ; expect: [3 4 5]
; expect: [x x 3 4 5]
b: [1 2 3 4 5]  change/dup/part b [a b] 2 2  print mold b  ; expect: [a b a b 5]
b: [1 2 3]  change/part b [x] 10  print mold b   ; expect: [x]
b: [1 2]  print mold change/dup b 'x 0  print mold b  ; expect: [1 2]
; expect: [1 2]
b: [1 2 3]  change/part b 'x 0  print mold b     ; expect: [x 1 2 3]
b: [1 2]  change tail b 'z  print mold b         ; expect: [1 2 z]
b: [1 2 3]  change b b  print mold b             ; expect: [1 2 3 2 3]
p: to paren! [1 2]  change p 'a  print mold p     ; expect: (a 2)
; Other series types do not change; the series comes back at its position.
f: %abc  print mold change next f "x"  print mold f   ; expect: %bc
; expect: %abc
bin: #{0102}  change bin #{FF}  print mold bin   ; expect: #{0102}
err [change 5 1]                                 ; expect: expect-arg change series
err [change/part "abc" "x" 1.5]                  ; expect: expect-arg change range

s: "abcdef"  print mold remove/part s 2  print s  ; expect: "cdef"
; expect: cdef
s: "abc"  remove/part s 0  print s          ; expect: abc
s: "abc"  remove/part s -1  print s         ; expect: abc
s: "abc"  remove/part next s 99  print s    ; expect: a
b: [1 2 3]  print mold remove next b  print mold b   ; expect: [3]
; expect: [1 3]
b: [1 2 3]  remove tail b  print mold b     ; expect: [1 2 3]
bin: #{010203}  remove/part bin 2  print mold bin   ; expect: #{03}
; A range in the same series removes up to it.
s: "abcdef"  remove/part next s find s "e"  print s   ; expect: aef
s: "abcdef"  remove/part s "xy"  print s    ; expect: cdef
f: %a/b  remove back tail f  print mold f    ; expect: %a/
print mold reduce [remove 5 remove none]     ; expect: [5 none]

s: "abc"  clear next s  print s             ; expect: a
b: [1 2 3]  print mold clear at b 2  print mold b  ; expect: []
; expect: [1]
print mold reduce [clear none clear 5]       ; expect: [none 5]

; Position natives clamp to head and tail; index?, length? and the position tests.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print mold at "abcd" 3                       ; expect: "cd"
print mold at next "abcd" 3                  ; expect: "cd"
print mold reduce [at "abcd" 0 at "abcd" -5]   ; expect: ["abcd" "abcd"]
print mold at "abcd" 99                      ; expect: ""
print mold reduce [skip "abc" -5 skip "abc" 10 skip next "abc" 1]  ; expect: ["abc" "" "c"]
print mold reduce [next tail [1 2] back [1 2] back tail [1 2]]    ; expect: [[] [1 2] [2]]
print mold head skip [1 2 3] 2              ; expect: [1 2 3]
; The offset is the low 32 bits of the integer, taken as signed.
print mold skip "abc" 4294967297            ; expect: "bc"
; Values that are not series come back unchanged.
print mold reduce [next 5 head none tail 1.2.3 skip 3x4 1]  ; expect: [5 none 1.2.3 3x4]
print [index? tail "abc" index? 5 index? at [a b c] 2]     ; expect: 4 1 2
print [length? next [1 2 3] length? 1.2.3 length? 42 length? tail "ab" length? #{0102}]
; expect: 2 3 1 0 2
print [length? :print length? func [a] [a] length? %dir/file]  ; expect: 2 2 8
print length? make object! [a: 1 b: 2]     ; expect: 3
print [head? "ab" head? next "ab" head? 5]   ; expect: true false false
print [tail? "" tail? next "a" tail? "a" tail? 5]  ; expect: true true false true
print [empty? tail "abc" empty? "" empty? none empty? 0 empty? []]   ; empty? is tail? after start-up
; expect: true true true true true
; A series shrunk through another value: positions past the tail clamp.
s: "abcdef"  t: skip s 4  clear s
print [index? t tail? t length? t mold next t mold back t]  ; expect: 5 true 0 "" ""
err [skip "abc" 1.5]                         ; expect: expect-arg skip offset
err [at [1 2] "x"]                           ; expect: expect-arg at index

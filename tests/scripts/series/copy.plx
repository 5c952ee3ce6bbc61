; copy: new series from the position, /part ranges, /deep one level down.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
s: next "abc"  c: copy s
print [mold c index? c same? head s head c]  ; expect: "bc" 1 false
print copy/part "abcdef" 2                   ; expect: ab
s: "abcdef"  print copy/part s find s "d"    ; expect: abc
s: "abcdef"  print mold copy/part find s "d" s  ; expect: ""
print copy/part "abc" 99                     ; expect: abc
print mold copy/part "abc" -2                ; expect: ""
; A range in another series counts its values from its own position.
print copy/part "abcdef" next "xyz"          ; expect: ab
print mold copy/part #{010203} 2             ; expect: #{0102}
print mold copy tail [1 2]                   ; expect: []
p: copy first [(a b)]  print mold p          ; expect: (a b)
; Every string type is copied.
f: %dir/  g: copy f  append g "x"  print [mold f mold g]  ; expect: %dir/ %dir/x
a: [[a [b]] "s" 5]
b: copy a
print same? first a first b                  ; expect: true
b: copy/deep a
print [same? first a first b same? second first a second first b]  ; expect: false true
append second b "!"  print second a          ; expect: s
o: make object! [x: 1]
b: copy/deep reduce [o]
b/1/x: 2  print o/x                          ; expect: 1
; An object copy shares values but not slots; its self is the copy.
o: make object! [a: [1] n: 1]
c: copy o
c/n: 2  append c/a 2
print [o/n mold o/a same? c c/self]          ; expect: 1 [1 2] true
print mold reduce [copy 5 copy none copy 1.2.3]  ; expect: [5 none 1.2.3]
err [copy/part "abc" 1x1]                    ; expect: expect-arg copy range

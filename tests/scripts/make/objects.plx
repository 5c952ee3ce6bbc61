; Objects from specs and prototypes: make object!, construct, with, to object!.
o: make object! [a: 1 b: a + 1]
print [o/a o/b mold words-of o]              ; expect: 1 2 [a b]
print same? o o/self                         ; expect: true
; The spec is walked from its head, whatever its position.
o: make object! next [a: 5 b: 6]
print o/a                                    ; expect: 5
c: make object! [n: 1 get-n: does [n]]
print c/get-n                                ; expect: 1
c/n: 5
print c/get-n                                ; expect: 5

; A derived object copies series deeply and rebinds functions to itself.
proto: make object! [blk: [1 [2]] s: "x" n: 1 get-n: does [n]]
d: make proto [n: 2]
print [same? proto/blk d/blk same? second proto/blk second d/blk]   ; expect: false false
append d/s "y"
print [proto/s d/s]                          ; expect: x xy
print [proto/get-n d/get-n]                  ; expect: 1 2
print same? d d/self                         ; expect: true
e: make proto none
print [e/n mold e/blk]                       ; expect: 1 [1 [2]]

o: construct [a: 1 + 1]
print o/a                                    ; expect: 2
o: to object! [x: 3]
print o/x                                    ; expect: 3
print mold words-of to object! 5             ; expect: []

; with: a word takes the next value literally (a paren is evaluated);
; a set-word takes an expression; a word at the end gives none.
proto: make object! [a: none b: none c: none d: 0]
w: with proto [a 1 b (1 + 2) c: 2 * 3 "skip" d]
print [w/a w/b w/c w/d]                      ; expect: 1 3 6 none
print [proto/a proto/d]                      ; expect: none 0
w: with proto [a x]
print mold w/a                               ; expect: x
w: with proto [e: 7]
print w/e                                    ; expect: 7
print mold with 5 [a 1]                      ; expect: 5
print same? proto with proto "x"             ; expect: true

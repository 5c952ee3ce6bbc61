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
; Derived objects take all the prototype's fields at once, large prototypes
; (hashed) included; fields the spec adds go after them, only in that object,
; and the prototype's own changes afterwards reach none of them.
big: make object! [f1: 1 f2: 2 f3: 3 f4: 4 f5: 5 f6: 6 f7: 7 f8: 8 f9: 9 f10: 10 f11: 11 f12: 12 f13: 13 f14: 14]
kid: make big [f14: 140 extra: f1 + f13]
print [kid/f1 kid/f13 kid/f14 kid/extra big/f14]   ; expect: 1 13 140 14 14
print [length? words-of kid last words-of kid none? find words-of big 'extra]  ; expect: 15 extra true
grandkid: make kid [f2: 20]
big/f1: 100
print [grandkid/f1 grandkid/f2 grandkid/extra kid/f2 big/f1]  ; expect: 1 20 14 2 100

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

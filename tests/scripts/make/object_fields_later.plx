; Objects made from one prototype share its layout until one of them gains
; a field; lookups remembered along the way must follow such changes.

; A field added to one object leaves its siblings as they were, and paths
; over all of them still read the right entries.
proto: make object! [x: 0 y: 0]
a: make proto [x: 1]
b: make proto [x: 2]
set in a 'extra 5
print mold words-of a                        ; expect: [x y extra]
print mold words-of b                        ; expect: [x y]
pts: copy []
repeat i 5 [append pts make proto [x: i y: i * 10]]
set in pts/3 'extra 7
t: 0
foreach p pts [p/y: p/y + p/x t: t + p/y]
print t                                      ; expect: 165
print mold reduce [pts/3/extra words-of pts/4] ; expect: [7 [x y]]

; A spec that names a field twice keeps the last value.
c: make proto [x: 10 x: 11]
print c/x                                    ; expect: 11

; A word a function found in the global context, looked up from an object
; that later gains a field of that name.
zz: "global"
o: make object! [get-zz: does [zz]]
r: copy []
loop 3 [append r o/get-zz]
set in o 'zz "object"
append r o/get-zz
print mold r                                 ; expect: ["global" "global" "global" "object"]

; Spec words are bound to each new object, even when the spec block is run
; for many objects of one layout.
spec: [x: x + 1 y: does [x * 2]]
base: make object! [x: 1 y: none]
objs: copy []
loop 3 [append objs base: make base spec]
print mold reduce [objs/1/x objs/2/x objs/3/x objs/3/y] ; expect: [2 3 4 8]

; Objects made from one prototype share its field names until one side
; gains a field: the gain shows only on that side, on either side, for
; small and large (hashed) prototypes alike.
proto: make object! [x: 1 y: 2]
kid1: make proto [x: 10]
kid2: make proto []
proto/z: 3
kid1/w: 4
print mold reduce [words-of proto words-of kid1 words-of kid2] ; expect: [[x y z] [x y w] [x y]]
print mold reduce [kid1/x kid1/y kid1/w kid2/x proto/z]        ; expect: [10 2 4 1 3]
print error? try [kid2/z]                                      ; expect: true
kid3: make proto [y: 20]
print mold reduce [words-of kid3 kid3/z kid3/y proto/y]        ; expect: [[x y z] 3 20 2]
big: make object! [f1: 1 f2: 2 f3: 3 f4: 4 f5: 5 f6: 6 f7: 7 f8: 8 f9: 9 f10: 10 f11: 11 f12: 12 f13: 13 f14: 14]
k1: make big []
k2: make big [f3: 30]
big/f15: 15
k2/g: 7
print mold reduce [k1/f14 k2/f3 k2/g big/f15 big/f3]           ; expect: [14 30 7 15 3]
print mold reduce [length? words-of k1 length? words-of k2 length? words-of big] ; expect: [14 15 15]
print error? try [k1/f15]                                      ; expect: true
; Functions of each object see that object's fields, added ones included.
cp: make object! [n: 1 get-n: does [n] set-m: func [v] [self/m: v]]
c1: make cp [n: 2]
c1/set-m 5
c2: make cp []
print mold reduce [c1/get-n c2/get-n c1/m words-of c2]         ; expect: [2 1 5 [n get-n set-m]]

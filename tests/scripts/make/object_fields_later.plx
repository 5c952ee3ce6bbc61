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

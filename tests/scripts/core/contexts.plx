; Words, contexts and objects.
abc: 1 ABC: 2
print abc                              ; expect: 2
o: make object! [a: 1 f: does [a]]
print o/f                              ; expect: 1
o/a: 5
print o/f                              ; expect: 5
print mold words-of o                  ; expect: [a f]
print mold values-of make object! [x: 1 y: "s"]  ; expect: [1 "s"]
use [x] [x: 10]
print value? 'x                        ; expect: false
u: func [/local x] [x: 1 use [x] [x: 2] x]
print u                                ; expect: 2
unset 'never-defined-anywhere
print "ok"                             ; expect: ok
y: 3 unset 'y
print value? 'y                        ; expect: false
b: [w]
bind b o
w: "global"
print get 'abc                        ; expect: 2
w: in o 'a
print mold w                           ; expect: a
set [m n] [1 2]
print [m n]                            ; expect: 1 2
print same? o o/self                   ; expect: true
p: make o [b: 2]
print [p/a p/b p/f]                    ; expect: 5 2 5
p/a: 7
print [o/f p/f]                        ; expect: 5 7

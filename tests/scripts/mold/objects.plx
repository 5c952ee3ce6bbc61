; Object layout: one field per line, self skipped, words as lit-words,
; a reference back to the object written as make object! [...].
o: make object! [a: 1 w: 'name s: "x y"]
print mold o
; expect: make object! [
; expect:     a: 1
; expect:     w: 'name
; expect:     s: "x y"
; expect: ]
print form o
; expect: make object! [
; expect:     a: 1
; expect:     w: 'name
; expect:     s: x y
; expect: ]
o2: make object! [inner: make object! [b: 2]]
print mold o2
; expect: make object! [
; expect:     inner: make object! [
; expect:         b: 2
; expect:     ]
; expect: ]
me: make object! [a: 1 myself: none]
me/myself: me
print mold me
; expect: make object! [
; expect:     a: 1
; expect:     myself: make object! [...]
; expect: ]
print mold func [a][print a]  ; expect: func [a][print a]

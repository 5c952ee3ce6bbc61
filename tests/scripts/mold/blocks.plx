; Mold and form of blocks, parens, paths and words; self-containing blocks.
print mold [1 [2 3] "a b"]   ; expect: [1 [2 3] "a b"]
print form [1 [2 3] "a b"]   ; expect: 1 2 3 a b
print mold/only [1 2]        ; expect: 1 2
print mold/only []           ; expect:
print mold first [(a "b")]  ; expect: (a "b")
print form first [(a "b")]  ; expect: (a b)
print mold next [a b c]      ; expect: [b c]
print mold load "1 2"
; expect: [1 2
; expect: ]
print mold [a: :a 'a /a]     ; expect: [a: :a 'a /a]
print mold [a/b/1 a/b: :a/b 'a/b]  ; expect: [a/b/1 a/b: :a/b 'a/b]
b: [1 2]
poke b 2 b
print mold b                 ; expect: [1 [...]]
p: to-paren [1 2]
poke p 2 p
print mold p                 ; expect: (1 (...))
print mold reduce [b b]      ; expect: [[1 [...]] [1 [...]]]
; Nesting past the limit is an error, not a crash.
deep: []
loop 9999 [deep: reduce [deep]]
print length? mold deep      ; expect: 20000
e: disarm try [mold reduce [deep]]
print e/id                   ; expect: stack-overflow

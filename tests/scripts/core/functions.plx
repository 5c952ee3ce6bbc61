; Function values: specs, refinements, locals, recursion, return and exit.
fact: func [n] [either n <= 1 [1] [n * fact n - 1]]
print fact 10                          ; expect: 3628800
f: func [a /b c /local d] [d: either b [c] [0] a + d]
print [f 1 f/b 1 2 f 1 /b 5]           ; expect: 1 3 6
g: func ["doc" a [integer!] "arg doc"] [a * 2]
print g 21                             ; expect: 42
print mold spec-of :g                  ; expect: ["doc" a [integer!] "arg doc"]
h: func [] [loop 5 [return 9] 1]
print h                                ; expect: 9
k: func [] [exit 1]
print unset? k                         ; expect: false
print none? k                          ; expect: true
lit: func ['w] [w]
print mold lit (1 + 2)                 ; expect: (1 + 2)
print mold lit foo                     ; expect: foo
get-arg: func [:w] [w]
print mold get-arg :print              ; expect: :print
print unset? do does []                ; expect: true
; apply: frame order is positional arguments, then refinement flags and args
two: func [a b /r x] [reduce [a b r x]]
print mold apply :two [1 2 true 4]     ; expect: [1 2 true 4]
; an error leaving a function restores its parameters
p: func [v] [if v = 2 [1 / 0] v]
q: func [v] [try [p 2] v]
print q 5                              ; expect: 5
; a global named spec or body reads correctly inside functions
spec: "global spec" body: "global body"
r: func [] [reduce [spec body]]
print r                                ; expect: global spec global body
; an inner function sees the outer call's values only while it runs
mk: func [n] [f: func [x] [x + n] f 1]
print mk 5                             ; expect: 6
; a body that is not a block is refused when the function is made
e: disarm try [func [] 5]
print [e/id e/arg1 e/arg2]             ; expect: expect-arg make body

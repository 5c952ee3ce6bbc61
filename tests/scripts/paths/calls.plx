; Functions reached by a path are called; the path's words are refinements.
f: func [a /double /add-n n] [
    if double [a: a * 2]
    if add-n [a: a + n]
    a
]
print f 5                        ; expect: 5
print f/double 5                 ; expect: 10
print f/add-n 5 1                ; expect: 6
; Refinements are gathered in path order, after the positional argument.
print f/add-n/double 5 1         ; expect: 11
; Non-word elements are ignored; a refinement the function does not have
; raises (it was dropped, and its argument taken for the next expression).
print f/2/double 5               ; expect: 10
e: disarm try [find/skip [a 1 b 2] 'b 2]
print [e/id e/arg1 e/arg2]       ; expect: no-refinement find /skip
print error? try [f/nothing 5]   ; expect: true

; A function held in an object field: the words after it are refinements.
o: make object! [
    k: 3
    g: func [x /neg] [either neg [negate x * k] [x * k]]
]
print o/g 2                      ; expect: 6
print o/g/neg 2                  ; expect: -6
; A get-path never calls.
print function? :o/g             ; expect: true
print function? :f/double        ; expect: true

; Later fields of the object see a changed field.
o/k: 10
print o/g 2                      ; expect: 20

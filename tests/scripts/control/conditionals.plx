; Conditionals, case, switch, all and any.
print mold if true [1]           ; expect: 1
print mold if false [1]          ; expect: none
print mold if 0 ["zero is true"] ; expect: "zero is true"
print mold if "" [1]             ; expect: 1
print mold if [] [1]             ; expect: 1
print mold if none [1]           ; expect: none
print mold if () [1]             ; expect: none
print mold either 1 [2] [3]      ; expect: 2
print mold either false [2] [3]  ; expect: 3
print mold unless false [4]      ; expect: 4
print mold unless true [4]       ; expect: none
; The block runs from its head whatever its position.
print mold if true next [1 2]    ; expect: 2

; case: the first true condition's branch; /all keeps going.
print mold case [false 1 true 2 true 3]       ; expect: 2
print mold case/all [false 1 true 2 true 3]   ; expect: 3
print mold case [true]                        ; expect: true
print mold case [false 1]                     ; expect: none
print mold case [1 = 2 [a] 2 = 2 [3 + 4]]     ; expect: 7
x: 42
print mold case [true x]                      ; expect: 42
print mold case [true 'x]                     ; expect: x
print mold case 5                             ; expect: none
n: 0
case/all [true [n: n + 1] false [n: n + 10] true [n: n + 100]]
print n                                       ; expect: 101
print error? try [case [true undefined-branch]]     ; expect: true

; switch: values are not evaluated; equal? decides.
print mold switch 2 [1 [10] 2 3 [20]]         ; expect: 20
print mold switch 3 [1 [10] 2 3 [20]]         ; expect: 20
print mold switch 1.0 [1 [10]]                ; expect: 10
print mold switch "A" ["a" [1]]               ; expect: none
print mold switch 'abc [ABC [1]]              ; expect: 1
print mold switch 'integer [integer! [1]]     ; expect: 1
print mold switch integer! [integer [1]]      ; expect: 1
print mold switch type? "s" [integer! [1] string! [2]]   ; expect: 2
print mold switch/default 9 [1 [10]] [99]     ; expect: 99
print mold switch/default 9 [1 [10]] x        ; expect: 42
print mold switch 9 [1 [10]]                  ; expect: none
print mold switch 1 [1]                       ; expect: none
print mold switch 1 5                         ; expect: none
print mold switch 1 [1 (5 + 5)]               ; expect: 10

; all and any.
print mold all []                ; expect: none
print mold any []                ; expect: none
print mold all [1 2]             ; expect: 2
print mold all [1 none 2]        ; expect: none
print mold any [none false 3 4]  ; expect: 3
print mold any [none false]      ; expect: none
print mold all 5                 ; expect: 5
print mold any "s"               ; expect: "s"
print mold comment [anything at all]   ; expect: none

; Arguments the control natives cannot use raise expect-arg naming the
; native and the argument; documented fallbacks stay as they are.
why: func [code /local e] [e: disarm try code  reduce [e/id e/arg1 e/arg2]]
print mold why [if true 5]                    ; expect: [expect-arg if then-block]
print mold why [either true [1] 2]            ; expect: [expect-arg either false-block]
print mold why [unless false "x"]             ; expect: [expect-arg unless block]
print mold why [while [true] 5]               ; expect: [expect-arg while body-block]
print mold why [until 5]                      ; expect: [expect-arg until block]
print mold why [loop 2.5 [1]]                 ; expect: [expect-arg loop count]
print mold why [repeat i [1 2] [1]]           ; expect: [expect-arg repeat value]
print mold why [repeat 5 2 [1]]               ; expect: [expect-arg repeat word]
print mold why [foreach x [1] 5]              ; expect: [expect-arg foreach body]
print mold why [foreach 5 [1] [1]]            ; expect: [expect-arg foreach word]
print mold why [foreach [x 5] [1] [1]]        ; expect: [expect-arg foreach word]
print mold why [foreach [] [1] [1]]           ; expect: [invalid-arg word none]
print mold why [forall 5 [1]]                 ; expect: [expect-arg forall word]
print mold why [forskip b 2 5]                ; expect: [expect-arg forskip body]
print mold why [remove-each x [1] 5]          ; expect: [expect-arg remove-each body]
print mold why [compose 5]                    ; expect: [expect-arg compose value]
print mold why [collect 5]                    ; expect: [expect-arg collect body]
print mold why [forever 5]                    ; expect: [expect-arg forever body]
; Fallbacks: non-block data, cases, skips and values.
print mold remove-each x 5 [true]        ; expect: 5
print mold switch 1 "cases"              ; expect: none
print mold case "block"                  ; expect: none
b: [1 2 3]
forskip b "two" [prin first b] print ""  ; expect: 123

; User function calls as decoded bodies run them: each function is called
; often enough that its body and the blocks inside it run decoded. The
; function's own context is shared by all its calls; a call saves its values
; and puts them back when it ends.

; Recursion with locals: an inner call starts with the locals of the call
; running then, and the outer call finds its own again afterwards.
walk: func [n /local mine seen] [
    seen: mine
    mine: n * 10
    if n > 0 [walk n - 1]
    reduce [mine seen]
]
print mold walk 3                            ; expect: [30 none]
print mold walk 3                            ; expect: [30 none]
depth: func [n /local here] [here: n either n = 0 [here] [(depth n - 1) + here]]
print mold reduce [depth 4 depth 10]         ; expect: [10 55]

; Refinements through recursion: a call without the refinement sees none,
; whatever the outer call had.
count: func [n /by step] [
    either n <= 0 [0] [either by [step + count n - 1] [1 + count/by n - 1 100]]
]
print mold reduce [count 3 count/by 3 5]     ; expect: [102 106]

; return from blocks nested in the body, conditionals at its top level and
; deeper, and the value after the conditional when none returns.
first-over: func [items limit] [
    foreach x items [if x > limit [return x]]
    none
]
print mold reduce [first-over [1 5 9] 4 first-over [1 2] 4]  ; expect: [5 none]
sign: func [n] [
    if n < 0 [return -1]
    either n = 0 [return 0] [if n > 100 [return 'big]]
    1
]
print mold reduce [sign -5 sign 0 sign 7 sign 500]            ; expect: [-1 0 1 big]
early: func [n] [either n > 0 [(return n * 2) 99] [exit]]
print mold reduce [early 3 none? early 0 early 4]             ; expect: [6 true 8]

; A block bound to the function's context reads the context as it is now:
; inside a later call the values of that call, the innermost one while it
; recurses, and after the calls the values of none running.
grab: func [n /with blk] [
    either with [either n = 0 [do blk] [grab/with n - 1 blk]] [bind [n] 'n]
]
b: grab 1
peek: func [n blk] [do blk]
print mold reduce [do b peek 7 b grab/with 0 b do b]   ; expect: [none none 0 none]
print mold reduce [grab/with 3 b grab/with 3 b do b]  ; expect: [0 0 none]

; A function made inside a call sees that call's values while it runs, and
; its own parameters shadow the outer ones.
outer: func [n /local add] [
    add: func [x] [x + n]
    reduce [add 1 add n]
]
print mold reduce [outer 10 outer 20]        ; expect: [[11 20] [21 40]]
shadow: func [n] [inner: func [n] [n * 2] reduce [inner 3 n]]
print mold shadow 5                          ; expect: [6 5]

; Calls whose arguments are calls, operators over call results, and a call
; in an argument of the same function.
twice: func [x] [x * 2]
add3: func [a b c] [a + b + c]
print add3 twice 1 twice twice 2 (twice 3) + 1   ; expect: 17
print twice twice twice 1                         ; expect: 8

; A function redefined while an outer call of it is running: the running
; body goes on, and later calls use the new function.
re: func [n] [if n = 1 [re: func [n] ['new]] either n > 0 [re n - 1] ['old]]
print mold reduce [re 3 re 3]                ; expect: [new new]

; An error inside nested calls reaches its handler, and every function's
; context is back as it was for the calls after it.
boom: func [n /peek /local was] [if peek [return was] was: n either n = 0 [1 / 0] [boom n - 1]]
keep: func [n] [loop 3 [try [boom 4]] reduce [n error? try [boom n]]]
print mold keep 2                            ; expect: [2 true]
print mold boom/peek 0                       ; expect: none

; A function whose body only passes its arguments on to a native gives what
; its body gives, also after the body is changed.
pass-body: compose [do (:add) a b]
pass: func [a b] pass-body
print mold reduce [pass 2 3 pass 2 3]        ; expect: [5 5]
poke pass-body 2 :multiply
print mold reduce [pass 2 3 pass 4 5]        ; expect: [6 20]
poke pass-body 2 :add
print mold reduce [pass 2 3 pass 4 5]        ; expect: [5 9]
append pass-body [* 10]
print pass 2 3                               ; expect: 32

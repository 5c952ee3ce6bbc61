; Functions made by FUNC, DOES, HAS, FUNCTION, FUNCT and CLOSURE, and objects
; made by CONTEXT, resolve their free words where they were made: the
; constructors' own arguments (spec, body, vars, locals, blk) never show through.
spec: "global spec"  body: "global body"  vars: "global vars"  locals: "global locals"  blk: "global blk"
f: func [x] [reduce [x spec body]]
print mold f 1                        ; expect: [1 "global spec" "global body"]
g: does [reduce [spec body vars]]
print mold g                          ; expect: ["global spec" "global body" "global vars"]
h: has [a] [a: 2 reduce [a locals body]]
print mold h                          ; expect: [2 "global locals" "global body"]
k: function [x] [y] [y: x * 2 reduce [y vars spec]]
print mold k 3                        ; expect: [6 "global vars" "global spec"]
c: closure [x] [reduce [x body]]
print mold c 4                        ; expect: [4 "global body"]
o: context [a: 1 m: does [reduce [a blk spec]]]
print mold o/m                        ; expect: [1 "global blk" "global spec"]

; Locals stay local; FUNCT makes every set-word of the body local.
h
print value? 'a                       ; expect: false
ft: funct [x] [tmp: x + 1 inner: [deep: 1] tmp]
print ft 1                            ; expect: 2
print value? 'tmp                     ; expect: false
print mold collect-words/deep/set [a: 1 [b: 2 c] d]   ; expect: [a b]

; A function made inside another one sees the outer arguments.
outer: func [n] [inner: does [n * 10] inner]
print outer 5                         ; expect: 50
; ... and one made in a USE block sees the USE words.
use [hidden] [hidden: "in use" shown: does [hidden]]
print shown                           ; expect: in use

; Documentation strings and types do not become arguments.
d: func ["Adds one." n [integer!] "The number" /twice "Adds two"] [either twice [n + 2] [n + 1]]
print [d 1 d/twice 1]                 ; expect: 2 3
print mold first spec-of :d           ; expect: "Adds one."
; DOES and HAS take no arguments.
print mold spec-of does [1]           ; expect: []
print mold spec-of has [a b] [a]      ; expect: [/local a b]
print mold to-function [[x] [x + 1]]  ; expect: func [x][x + 1]
print [closure? :d closure? :print]   ; expect: true false

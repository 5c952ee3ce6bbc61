; Blocks run again and again are decoded once; every run must still give
; what evaluating the cells as they are now gives. Each case runs a block
; four times or more, so the later runs use the decoded form.
runs: func [b n /local r] [r: copy [] loop n [append/only r do b] r]

; A word that names a function of another arity later.
f: func [a] [a * 10]
b: [f 1 2]
r: runs b 3
f: func [a b] [a + b]
append r do b
print mold r                                 ; expect: [2 2 2 3]

; A word that named a value names a function later, and back.
x: 5
b: [x 1]
r: runs b 3
x: func [a] [a + 100]
append r do b
x: 7
append r do b
print mold r                                 ; expect: [1 1 1 101 1]

; A word after an expression becomes an operator.
x: 1 y: 2
b: [x y 5]
r: runs b 3
y: :+
append r do b
y: 2
append r do b
print mold r                                 ; expect: [5 5 5 6 5]

; An operator word names another operator, or none.
b: [1 plus 2]
plus: :+
r: runs b 3
plus: :*
append r do b
plus: 10
append r do b
print mold r                                 ; expect: [3 3 3 2 2]

; The block's cells change between runs, by every kind of change.
b: [1 + 2]
r: runs b 3
change next next b 10      append r do b
append b [* 2]             append r do b
poke b 1 5                 append r do b
insert b [100 +]           append r do b
remove/part b 2            append r do b
reverse b                  append r do b
clear b                    append r do b
print mold r                                 ; expect: [3 3 3 11 22 30 230 30 25 unset]

; A block that changes its own later cells while running.
n: 0
b: [n: n + 1 if n > 2 [poke b 11 1000] r: 1]
out: copy []
loop 5 [do b append out r]
print mold out                               ; expect: [1 1 1000 1000 1000]
n: 0
b: [n: n + 1 if n = 3 [append b [r: r * 2]] r: 1]
out: copy []
loop 5 [do b append out r]
print mold out                               ; expect: [1 1 2 2 2]

; Binding the block's words elsewhere.
o: make object! [k: 100]
k: 1
b: [k + 1]
r: runs b 3
bind b o
append r do b
print mold r                                 ; expect: [2 2 2 101]

; The same block run where its unbound words mean different things.
blk: [v * 2]
f1: func [v] [do blk]
f2: func [w v] [do blk]
out: copy []
loop 3 [append out f1 1 append out f2 0 5 append out f1 3]
print mold out                               ; expect: [2 10 6 2 10 6 2 10 6]

; Conditionals whose branches are written in place.
g: func [n] [either n < 2 [n] [(g n - 1) + (g n - 2)]]
print g 15                                   ; expect: 610
h: func [n] [if n > 0 [n * 2]]
print mold reduce [h 1 h 0 h 2 h -1]         ; expect: [2 none 4 none]
u: func [n] [unless n > 0 [n - 1]]
print mold reduce [u 1 u 0 u 2 u -1]         ; expect: [none -1 none -2]
; ...and when the conditional is replaced by something else.
k: func [n] [either n > 0 ["yes"] ["no"]]
out: copy []
loop 3 [append out k 1]
real-either: :either
either: func [c a b] [a]
append/only out k 1
either: :real-either
append out k 0
print mold out                               ; expect: ["yes" "yes" "yes" ["yes"] "no"]

; Exit signals inside decoded blocks.
s: func [n /local t] [t: 0 repeat i n [if i > 3 [break] t: t + i] t]
print mold reduce [s 2 s 10 s 10]            ; expect: [3 6 6]
e: func [n] [loop 10 [if n > 1 [return n * 2] n: n + 1] 0]
print mold reduce [e 0 e 5 e 0]              ; expect: [4 10 4]

; Errors in decoded blocks reach their handlers, and later runs go on.
d: func [n] [10 / n]
out: copy []
foreach n [1 2 0 5] [append out either error? v: try [d n] ['err] [v]]
print mold out                               ; expect: [10 5 err 2]

; Set-words name the functions they store, and set paths store.
b: [fn: func [] [1] o2/x: o2/x + 1]
o2: make object! [x: 0]
loop 4 [do b]
print o2/x                                   ; expect: 4
print mold first find mold :fn "func"        ; expect: #"f"

; Calls the evaluator finishes: refinements after the arguments, paths to
; functions, frames too large to keep on the stack, missing arguments.
f: func [a /twice] [either twice [a * 2] [a]]
print mold runs [f 5 /twice] 4               ; expect: [10 10 10 10]
o3: make object! [m: func [x] [x + 1]]
print mold runs [o3/m 1 + 1] 4               ; expect: [3 3 3 3]
many: func [a /local l1 l2 l3 l4 l5 l6 l7 l8 l9] [l9: a * 3 l9]
print mold runs [many 2] 4                   ; expect: [6 6 6 6]
g: func [a] [unset? get/any 'a]
print mold runs [g] 4                        ; expect: [true true true true]

; Operators on other than integers, and their errors.
x: 1.5
print mold runs [x + 1] 4                    ; expect: [2.5 2.5 2.5 2.5]
print mold runs ["a" = "a"] 4                ; expect: [true true true true]
zero: 0
print mold runs [error? try [10 // zero]] 4  ; expect: [true true true true]

; Parens of one integer operation are answered in place; other operands,
; a zero divisor and a changed paren go the ordinary way.
a: 3
p: [(a * 7) // (a - 1)]
r: runs p 3
a: 1.5 append r do p
a: 1 append r error? try [do p]
a: 3 poke first p 2 '+ append r do p
print mold r                                 ; expect: [1 1 1 0.0 true 0]

; Top-level set-words store through a remembered entry: a word new to the
; global context is still added there, and a run from inside a function
; still stores globally.
b: [cnt: cnt + 1 fresh-word: cnt]
cnt: 0
loop 4 [do b]
print [cnt fresh-word]                       ; expect: 4 4
g: func [n] [do b]
cnt: 10 loop 4 [g 1]
print [cnt fresh-word]                       ; expect: 14 14
h: func [cnt] [do b cnt]
print [h 100 h 100 cnt]                      ; expect: 101 101 14

; Paths of two words are read and stored like words while their head names
; an object with the field; anything else, the path's own cells changed
; included, takes the full path evaluation.
pa: make object! [v: 1]
pb: make object! [w: 1 v: 20]
b: [pa/v: pa/v + 1 pa/v * 10]
r: runs b 3
pa: pb append r do b                         ; another object, the field elsewhere
pa: [v 7] append r do b                      ; a block: the word selects
print mold r                                 ; expect: [20 30 40 210 80]
pa: make object! [v: func [n] [n + 1]]
print do [pa/v 5]                            ; expect: 6
pa: make object! [v: 1]
b: [pa/v]
r: runs b 3
bind b make object! [pa: make object! [v: 99]]
append r do b                                ; the path's head rebound
print mold r                                 ; expect: [1 1 1 99]
b: [pa/new: 5]
loop 3 [do b]
print mold words-of pa                       ; expect: [v new]
pa: none
print error? try [do [pa/v]]                 ; expect: true

; do, reduce, compose, collect and keep.
print mold do [1 + 2]                    ; expect: 3
print mold do []                         ; expect: unset
; do runs a block from its head; reduce honours the block's position.
print mold do at [1 2 3] 2               ; expect: 3
print mold reduce at [1 2 3] 2           ; expect: [2 3]
print mold reduce [1 + 1 'x]             ; expect: [2 x]
print mold reduce 5                      ; expect: 5
print mold do "1 + 1"                    ; expect: 2
print mold do "plexa [title: {T}] 7 8"   ; expect: 8
print mold do next "x 9"                 ; expect: 9
print mold do 5                          ; expect: 5
print mold do 'word                      ; expect: word
f: does [10]
print mold do :f                         ; expect: 10
x: 1
do "x: x + 1"
print x                                  ; expect: 2

; do of a file: its header is dropped and its code runs here.
write %do-fixture.tmp "plexa [title: {fixture}] loaded: 'yes 41 + 1"
print mold do %do-fixture.tmp            ; expect: 42
print loaded                             ; expect: yes
delete %do-fixture.tmp
e: disarm try [do %no-such-file.plx]
print e/id                               ; expect: cannot-open

; compose: parens are replaced; a one-value block gives its value.
print mold compose [(1 + 1) ([x]) ([x y]) x]   ; expect: [2 x [x y] x]
print mold compose [a [(1 + 1)]]               ; expect: [a [(1 + 1)]]
print mold compose next [(1) (2)]              ; expect: [1 2]

; collect and keep.
print mold collect [keep 1 keep [2 3] 4]       ; expect: [1 [2 3]]
print mold collect [keep 1 keep collect [keep 2] keep 3]   ; expect: [1 [2] 3]
print mold keep 5                              ; expect: 5
print mold collect []                          ; expect: []
; An error inside collect leaves no collect running.
try [collect [keep 1 1 / 0]]
b: collect [try [collect [1 / 0]] keep 'after]
print mold b                                   ; expect: [after]

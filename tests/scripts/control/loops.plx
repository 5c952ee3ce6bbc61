; Loops: results, loop words, break and return.
print mold loop 0 [print "never"]        ; expect: none
print mold loop -3 [print "never"]       ; expect: none
print mold loop 3 [1]                    ; expect: 1
print mold loop 3 [break]                ; expect: none
n: 0 loop 4 [n: n + 1]
print n                                  ; expect: 4

i: 'untouched
print mold repeat i 0 [print "never"]    ; expect: none
print i                                  ; expect: untouched
print mold repeat i 3 [i * 10]           ; expect: 30
print i                                  ; expect: 3
repeat j 5 [if j = 3 [break] prin j]
print ""                                 ; expect: 12

print mold while [false] [1]             ; expect: none
k: 0
print mold while [k < 3] [k: k + 1]      ; expect: 3
k: 0
print mold while [true] [k: k + 1 if k = 5 [break] k]   ; expect: none
print k                                  ; expect: 5
print mold until [1]                     ; expect: 1
k: 0
print mold until [k: k + 1 k >= 4]       ; expect: true
print k                                  ; expect: 4
k: 0
print mold forever [k: k + 1 if k = 6 [break]]   ; expect: none
print k                                  ; expect: 6

; for: counts up or down; a zero bump counts by 1.
for i 1 3 1 [prin i] print ""            ; expect: 123
for i 1 3 0 [prin i] print ""            ; expect: 123
for i 3 1 -1 [prin i] print ""           ; expect: 321
for i 1 2 0.5 [prin [i ""]] print ""     ; expect: 1 1.5 2.0
print mold for i 5 1 1 [i]               ; expect: none
print mold for i 1 10 4 [i]              ; expect: 9
for c #"a" #"e" 2 [prin c] print ""      ; expect: ace
for t 0:00 0:30 0:15 [prin [t ""]] print ""   ; expect: 0:00 0:15 0:30
for m $1 $2 $0.5 [prin [m ""]] print ""  ; expect: $1.00 $1.50 $2.00
for m $1 $3 $0 [prin [m ""]] print ""    ; expect: $1.00 $2.00 $3.00
for t 1.1.1 1.1.3 0.0.1 [prin [t ""]] print ""   ; expect: 1.1.1 1.1.2 1.1.3
for d 30-Dec-1999 1-Jan-2000 1 [prin [d ""]] print ""   ; expect: 30-Dec-1999 31-Dec-1999 1-Jan-2000
; A counter that would wrap past the largest integer stops instead.
print for i 9223372036854775806 9223372036854775807 1 [i]   ; expect: 9223372036854775807
; Counters that cannot be ordered or stepped raise an error before the body.
err: func [code /local e] [e: disarm try code  e/id]
print err [for i 1 "z" 1 [print "never"]]         ; expect: expect-arg
print err [for i "a" "z" 1 [print "never"]]       ; expect: cannot-use
print err [for i 1 5 "x" [print "never"]]         ; expect: expect-arg
print err [for i 1 5 $1 [print "never"]]          ; expect: expect-arg

; foreach over blocks (n words at a time) and strings.
foreach x [1 2 3] [prin x] print ""      ; expect: 123
foreach [a b] [1 2 3] [prin [a b "| "]] print ""   ; expect: 1 2 | 3 none |
foreach c "ab" [prin mold c] print ""    ; expect: #"a"#"b"
print mold foreach x #{0102} [x]         ; expect: none
print mold foreach x %file [x]           ; expect: none
print mold foreach x [] [x]              ; expect: none
print mold foreach x next [1 2 3] [x]    ; expect: 3
print mold foreach x [1 2 3] [if x = 2 [break] x]   ; expect: none
; The tail is read again after each body: the body may grow the series.
s: "ab"
foreach c s [if c = #"a" [append s "c"] prin c] print ""   ; expect: abc

; forall and forskip step the word's series and restore it afterwards.
blk: next [1 2 3]
forall blk [prin first blk] print ""     ; expect: 23
print mold blk                           ; expect: [2 3]
blk: [1 2 3 4 5]
forskip blk 2 [prin first blk] print ""  ; expect: 135
print index? blk                         ; expect: 1
forskip blk 0 [prin first blk] print ""  ; expect: 12345
forall blk [if 3 = first blk [break]]
print index? blk                         ; expect: 1
str: "xyz"
print mold forall str [first str]        ; expect: #"z"
print mold forall undefined-word [1]     ; expect: none
; The word comes back also when the body fails.
blk: [1 2 3]
try [forall blk [if 2 = first blk [1 / 0]]]
print index? blk                         ; expect: 1

; remove-each removes in place and returns the same series.
data: [1 2 3 4]
r: remove-each x data [even? x]
print mold r                             ; expect: [1 3]
print same? r data                       ; expect: true
print mold remove-each x "abc" [true]    ; expect: "abc"
print mold remove-each [k v] [a 1 b 2 c 3] [v = 2]   ; expect: [a 1 c 3]
; A break ends remove-each at once.
print mold remove-each x [1 2 3 4] [if x = 3 [break] true]   ; expect: [3 4]

; A return inside a loop body leaves the function.
f: func [] [foreach x [1 2 3] [if x = 2 [return x * 100]] 0]
print f                                  ; expect: 200
g: func [] [loop 5 [while [true] [return 'out]] 'fell-through]
print g                                  ; expect: out

; Loop words go to the function's context, or the current context chain.
h: func [/local x] [x: 0 foreach x [7] [] x]
print h                                  ; expect: 7

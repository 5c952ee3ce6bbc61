; Block sets: order of first appearance, duplicates as each operation keeps
; them, membership by the find equality.
print mold union [a b a] [b c]              ; expect: [a b c]
print mold intersect [a b a] [a]            ; expect: [a a]
print mold exclude [a b a] [b]              ; expect: [a a]
print mold difference [a b] [b c]           ; expect: [a c]
print mold difference [a b b c] [c d d]     ; expect: [a b d]
print mold intersect [1 2] []               ; expect: []

; Chars and strings match without regard to case; other text types, words of
; different kinds and blocks holding strings do not.
print mold union [{A} #"b"] [{a} #"B" {A}]  ; expect: ["A" #"b"]
print mold union [%a <t>] [%A <T> <t>]      ; expect: [%a <t> %A <T>]
print mold union [a a: :a 'a] [A A: /a]     ; expect: [a a: :a 'a /a]
print mold union [[1 "a"]] [[1.0 "a"] [1 "A"]]   ; expect: [[1 "a"] [1 "A"]]
; Numbers across integer! and decimal!, dates by instant, times by length.
print mold union [1 0.0 2.5] [1.0 -0.0 2 2.5]    ; expect: [1 0.0 2.5 2]
print mold union [1-Jan-2000/10:00+1:00] [1-Jan-2000/9:00 1-Jan-2000/9:00+1:00]
; expect: [1-Jan-2000/10:00+1:00 1-Jan-2000/9:00+1:00]
print mold union [1:00 $1 1x2 1.2.3] [0:60 $1.00 1x2 1.2.3.0]   ; expect: [1:00 $1.00 1x2 1.2.3 1.2.3.0]
; A datatype member matches the values of its type.
print mold union reduce [1 integer!] reduce [string! "x" string!]   ; expect: [1 string! "x"]
print mold intersect reduce [integer! string! integer!] [5]           ; expect: [integer! integer!]
print mold exclude [5 "x"] reduce [integer!]                          ; expect: [5 "x"]

; Arguments are read whole from their heads and left untouched.
a: next [1 2 3]  b: tail [3 4]
print mold union a b                        ; expect: [1 2 3 4]
print mold intersect a b                    ; expect: [3]
print [mold head a index? a mold head b]    ; expect: [1 2 3] 2 [3 4]
c: [x y]
print same? c union c []                    ; expect: false

; Any other pair of types gives the first argument back.
s: "ab"
print same? s union s "bc"                  ; expect: true
print mold reduce [union [a] "x" intersect 1-Jan-2000 [1] exclude first [(a)] [a] difference [a] charset "a"]
; expect: [[a] 1-Jan-2000 (a) [a]]

; Large sets keep their order and sizes (the member index grows).
x: copy [] y: copy []
repeat i 1000 [append x i  append y i + 500.0]
u: union x y
print [length? u first u last u]            ; expect: 1500 1 1500.0
print length? intersect x y                 ; expect: 500
print length? exclude x y                   ; expect: 500
d: difference x y
print [length? d pick d 500 pick d 501]     ; expect: 1000 500 1001.0

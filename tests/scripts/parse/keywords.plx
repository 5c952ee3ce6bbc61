; The keywords of rules blocks and integer repetition.
print [parse "" [end]  parse "a" [end]  parse "a" ["a" end end]]       ; expect: true false true
print [parse "a" [none "a" none]  parse "" [none]]                       ; expect: true true
print [parse "ab" [skip skip]  parse "a" [skip skip]  parse [1 x] [skip skip]]  ; expect: true false true

; some needs one match, any and opt none; opt takes at most one.
print [parse [1 2 3] [some integer!]  parse [] [some integer!]  parse [] [any integer!]]  ; expect: true false true
print [parse "x" [opt "y" "x"]  parse "yx" [opt "y" "x"]  parse "yyx" [opt "y" "x"]]        ; expect: true true false
print [parse "x" [any "y" "x"]  parse "x" [some "y" "x" | "x"]]                              ; expect: true true
; A repetition stops when an iteration consumes nothing, and still counts it.
print [parse "aaa" [some ["a" | none]]  parse "b" [some [none] "b"]  parse "" [any [opt "a"]]]  ; expect: true true true
; A repetition that fails at once skips its whole element, prefixes and all.
print [parse "b" [any copy x "a" "b"]  parse "b" [opt 2 "a" "b"]  parse "b" [any to "a" "b"]]  ; expect: true true true
; Whitespace is skipped before every repetition, and given back when it fails.
print [parse "a a a" [some "a"]  parse/all "a a" [some "a"]  parse "a " [some "a" " "]]  ; expect: true false false
print parse/all "a " [some "a" " "]     ; expect: true

; Integer counts; a count before a count multiplies; below 1, nothing.
print [parse "aaa" [3 "a"]  parse "aa" [3 "a"]  parse "aaaa" [3 "a"]]     ; expect: true false false
print [parse "aaaaaa" [2 3 "a"]  parse "aaaaa" [2 3 "a"]  parse "abab" [2 ["a" "b"]]]  ; expect: true false true
print [parse "a" [0 "a"]  parse "a" [-1 "a"]  parse "" [0 "a"]]            ; expect: true true false
print [parse "a a" [2 "a"]  parse/all "a a" [2 "a"]]                       ; expect: true false

; to stops before the match, thru after it; both scan to the tail.
parse "abc" [to "c" x: skip]
print x                                  ; expect: c
parse "abc" [thru "b" copy y to end]
print y                                  ; expect: c
print [parse "abc" [to end]  parse "abc" [thru end]  parse "" [to end]]   ; expect: true true true
print [parse "abc" [to "x"]  parse "abc" [thru "x" | to end]]             ; expect: false true
print [parse "aXbXc" [any [thru "x"] "c"]  parse/case "aXbXc" [any [thru "x"] "c"]]  ; expect: true false
print [parse "a-b" [to #"-" skip "b"]  parse "abc" [thru ["b" "c"]]]     ; expect: true true
parse "abc" [to ["b" "c"] z: to end]
print z                                  ; expect: bc
; A set-word is an element too: whitespace is skipped before it.
parse "a  b" [to " " p: to end]
print mold p                             ; expect: "b"
print [parse [a b 1 c] [to integer! 2 skip]  parse [a 1] [thru integer!]  parse [a] [to integer!]]  ; expect: true true false
; Trailing whitespace needs `end`, also after a long run of scans.
big: copy ""
loop 100000 [append big "ab "]
print [parse big [any [thru "a" "b"]]  parse big [any [thru "a" "b"] end]]   ; expect: false true

; not and and look ahead without consuming.
print [parse "ab" [not "b" skip skip]  parse "ab" [and "a" "ab"]  parse "ab" [not "a" skip skip]]  ; expect: true true false
print [parse "" [not skip]  parse "b" [not "a" "b"]  parse "a" [and "b" | "a"]]                   ; expect: true true true

; A keyword with no element after it fails (opt and any succeed with nothing).
print [parse "x" ["x" some]  parse "x" ["x" any]  parse "x" ["x" to]  parse "x" ["x" copy]]  ; expect: false true false false
; Keywords ignore letter case.
print parse "ab" [SOME "a" Thru "b" END]   ; expect: true

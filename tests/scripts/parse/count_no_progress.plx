; A repeat count over a rule that matches without moving ends at once, with
; the result the full count of rounds would reach (it used to run 2^63 rounds).
print parse [] [9223372036854775807 none]              ; expect: true
print parse "aaa" [9223372036854775807 0 "a" 2 "a"]    ; expect: true
print parse "aaa" [9223372036854775807 [opt "b"] 3 "a"] ; expect: true
print parse "aaa" [9223372036854775807 [opt "a"]]      ; expect: true
print parse [1 2] [9223372036854775807 [opt integer!]] ; expect: true
print parse "ab" [9223372036854775807 "a"]             ; expect: false
n: 0 print parse "" [1000 (n: n + 1)] print n          ; expect: true
                                                       ; expect: 1

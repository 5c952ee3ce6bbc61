; reverse in place, and the extremes of a series.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print mold reduce [reverse 1x2 reverse [1 2 3] reverse "abc" reverse #{0102} reverse []]
; expect: [2x1 [3 2 1] "cba" #{0201} []]
b: [1 2 3 4 5]
print mold reduce [reverse next b b]           ; expect: [[5 4 3 2] [1 5 4 3 2]]
print mold reduce [reverse/part [1 2 3 4] 2 reverse/part [1 2 3] 10 reverse/part [1 2 3] -1]
; expect: [[2 1 3 4] [3 2 1] [1 2 3]]
b: [1 2 3 4 5]
reverse/part next b at b 4
print mold b                                   ; expect: [1 3 2 4 5]
s: "abcdef"
reverse/part s find s "d"
print s                                        ; expect: cbadef
; Other values, parens and the other text types come back as they are.
print mold reduce [reverse 5 reverse %ab reverse first [(1 2)] reverse none]   ; expect: [5 %ab (1 2) none]
err [reverse/part [1 2] 1.5]                   ; expect: expect-arg reverse range
; minimum-of, maximum-of: the first extreme of the whole series and its index.
print mold reduce [maximum-of [3 7 7 1] minimum-of [3 1 1 2] minimum-of [] maximum-of next [9 1]]
; expect: [[7 2] [1 2] [] [9 1]]
print mold reduce [minimum-of ["b" "B" "a"] maximum-of [1 2.5 2] minimum-of [1:00 0:30]]
; expect: [["B" 2] [2.5 2] [0:30 2]]
print mold reduce [maximum-of "hello" minimum-of #{030102}]   ; expect: [[#"o" 5] [1 2]]
err [maximum-of 5]                             ; expect: expect-arg maximum-of series

; env: P2_TRACE=1
; The error trace shows at most twelve neighbours of the failing value.
x: 1
b: [1 2 3 4 5 6 7 8 x / 0 9 10 11 12 13 14 15]
try b
; expect-stderr: ** error 'divide-by-zero  ' near: 5 6 7 8 x / 0 9 10 11 12 13
print "done"   ; expect: done

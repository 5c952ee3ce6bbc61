; quit ends the process at once; quit/return chooses the exit status; output
; written so far is not lost.
print "before"                    ; expect: before
f: does [prin "pending" quit/return 3]
loop 2 [f print "not reached"]    ; expect: pending
print "after"
; expect-exit: 3

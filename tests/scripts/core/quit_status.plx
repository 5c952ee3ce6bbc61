; quit/return ends the process with the status given, from 0 to 255, even
; inside try; other statuses are refused.
e: disarm try [quit/return 256]
print [e/id e/arg1]              ; expect: invalid-arg return
print error? try [quit/return -1] ; expect: true
f: does [try [quit/return 42]]
f
print "not reached"
; expect-exit: 42

; A script file with a stray closing bracket used to run only the part before
; it and drop the rest without a word. Now nothing of it runs: the scan of
; the whole file fails first and is reported like any uncaught error.
print "before"
]
print "after"
; expect-stderr: ** Script error: syntax unexpected ] line 5
; expect-exit: 1

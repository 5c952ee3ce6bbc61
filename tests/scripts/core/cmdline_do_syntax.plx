; no-file
; A --do line whose block is not closed is reported, not run.
; args: --do "print 1 print [2"
; expect-stderr: ** Script error: syntax missing ] line 1
; expect-exit: 1

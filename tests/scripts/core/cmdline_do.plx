; no-file
; args: --do "print 1 + 1 1 / 0"
; expect: 2
; expect-stderr: ** Script error: divide-by-zero  
; expect-exit: 1

; no-file
; The console: prompt, result lines, errors and break at the prompt.
; stdin: 1 + 2
; stdin: none
; stdin: print "x"
; stdin:
; stdin: break
; stdin: undefined-word
; stdin: 3
; expect: PLEXA 2 clone -- 2.7.8.3.1 (deda9-2026-11-10)
; expect: >> == 3
; expect: >> >> x
; expect: >> >> >> >> == 3
; expect: >> 
; expect-stderr: ** not-defined 'undefined-word' idx=1 len=1 root?=0 near: undefined-word
; expect-stderr: ** Script error: not-defined undefined-word 

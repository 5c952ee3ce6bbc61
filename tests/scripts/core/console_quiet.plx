; no-file
; With -q the console starts without its banner; the prompt comes at once.
; args: -q
; stdin: 1 + 2
; expect: >> == 3
; expect: >>

; no-file
; args: -q no-such-script.plx
; expect-exit: 1
; expect-stderr: ** Script error: cannot-open no-such-script.plx 

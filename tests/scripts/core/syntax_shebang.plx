#!/usr/bin/env plexa-view
; Lines are counted in the file as it is, the "#!" line included.
print (1 + 2
; expect-stderr: ** Script error: syntax missing ) line 3
; expect-exit: 1

; A --do line: the chain (a library function here, whose own code is not
; shown: the code is the user's block it ran) without a file part.
; no-file
; args: --do "f: does [map-each n [1 2] [n + none]] f"
; expect-stderr: ** Script error: cannot-use add none!
; expect-stderr: ** In: map-each <- f
; expect-stderr: ** Code: n + none
; expect-exit: 1

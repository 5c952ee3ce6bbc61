; Ten thousand nested user-function calls and more run without error.
deep: func [n] [either n = 0 [0] [1 + deep n - 1]]
print deep 10000                       ; expect: 10000
print deep 100000                      ; expect: 100000
; A paren that holds itself twice recurses until the stack runs out; its
; blocks are decoded along the way without following the cycle.
b: copy [] p: to paren! b insert/only b p insert/only b p
r: disarm try [do p]
print r/id                             ; expect: stack-overflow

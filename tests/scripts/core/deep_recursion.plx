; Ten thousand nested user-function calls and more run without error.
deep: func [n] [either n = 0 [0] [1 + deep n - 1]]
print deep 10000                       ; expect: 10000
print deep 20000                       ; expect: 20000
; A runaway recursion ends in stack-overflow long before it takes 100 MB
; (it used to grow the stack to a gigabyte and keep it), and the error hands
; the deep stack's pages back.
status: func [field /local x] [
    parse read %/proc/self/status [thru field copy x to "kB"]
    to-integer trim x
]
runaway: does [runaway]
e: disarm try [runaway]
print e/id                             ; expect: stack-overflow
print 100000 > status "VmHWM:"         ; expect: true
print 40000 > status "VmRSS:"          ; expect: true
; A paren that holds itself twice recurses until the stack runs out; its
; blocks are decoded along the way without following the cycle.
b: copy [] p: to paren! b insert/only b p insert/only b p
r: disarm try [do p]
print r/id                             ; expect: stack-overflow

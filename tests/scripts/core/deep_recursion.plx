; Ten thousand nested user-function calls and more run without error.
deep: func [n] [either n = 0 [0] [1 + deep n - 1]]
print deep 10000                       ; expect: 10000
print deep 100000                      ; expect: 100000

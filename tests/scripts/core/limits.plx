; Runaway recursion and deep nesting end in a clear error, not a crash.
e: disarm try [forever-down: func [n] [forever-down n + 1] forever-down 1]
print e/id                             ; expect: stack-overflow
nest: func [n /local s] [s: copy "" loop n [append s "["] s]
e: disarm try [load nest 20000]
print e/id                             ; expect: stack-overflow
b: copy [] append/only b b
print mold b                           ; expect: [[...]]
e: disarm try [compose/deep b]
print e/id                             ; expect: stack-overflow

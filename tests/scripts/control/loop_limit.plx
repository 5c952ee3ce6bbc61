; P2_LOOP_LIMIT caps every loop call quietly at that many body runs.
; env: P2_LOOP_LIMIT=5
n: 0 forever [n: n + 1]
print n                                  ; expect: 5
n: 0 print mold loop 100 [n: n + 1]      ; expect: 5
n: 0 while [true] [n: n + 1]
print n                                  ; expect: 5
n: 0 until [n: n + 1 false]
print n                                  ; expect: 5
print mold repeat i 10 [i]               ; expect: 5
print mold for i 1 1000000 1 [i]         ; expect: 5
n: 0 foreach x [1 2 3 4 5 6 7] [n: n + 1]
print n                                  ; expect: 5
n: 0 foreach c "abcdefg" [n: n + 1]
print n                                  ; expect: 5
b: [1 2 3 4 5 6 7]
n: 0 forall b [n: n + 1]
print n                                  ; expect: 5
; Each call has its own count.
n: 0 loop 3 [loop 3 [n: n + 1]]
print n                                  ; expect: 9
; remove-each has no cap.
print mold remove-each x [1 2 3 4 5 6 7 8] [true]   ; expect: []

; unique: the equality of equal? (case counts), from the position on.
print mold unique [{A} {a} {A} #"b" #"B"]   ; expect: ["A" "a" #"b" #"B"]
print mold unique [1 1.0 a A a: [1] [1.0] 2 1]   ; expect: [1 a a: [1] 2]
print mold unique next [1 2 1 3 2]          ; expect: [2 1 3]
print mold unique []                        ; expect: []
b: [c c]
print same? b unique b                      ; expect: false
print mold b                                ; expect: [c c]
print mold reduce [unique "aab" unique 5 unique first [(1 1)]]   ; expect: ["aab" 5 (1 1)]

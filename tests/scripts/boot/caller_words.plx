; Library functions that evaluate a block given to them (REJOIN, REFORM,
; REPEND, JOIN, AJOIN, REMOLD, MAP-EACH) or read a word given to them (??,
; DEFAULT, ++) find the caller's words, also words that only exist in the
; caller's function context (an undeclared loop word).
f: does [
    repeat i 2 [print rejoin ["n" i]]
    foreach w [x] [print reform ["w" w]]
    repeat j 1 [print mold map-each k [1 2] [k + j]]
    repeat n 1 [?? n]
]
f
; expect: n1
; expect: n2
; expect: w x
; expect: [2 3]
; expect: n: 1
g: func [data] [
    use [total] [
        total: 0
        foreach v data [total: total + v]
        join "total " total
    ]
]
print g [1 2 3]                       ; expect: total 6

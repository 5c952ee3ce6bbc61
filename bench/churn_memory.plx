; Allocation churn over the core workloads (strings, blocks, objects, parse,
; closures, errors): each round makes and drops values of every kind, so
; memory must stay flat however many rounds run. CHURN_N sets the number of
; rounds (bench/memory_flat.sh varies it).
rounds: either count: get-env "CHURN_N" [to-integer count] [1000000]
digits: charset "0123456789"
make-adder: func [n] [func [x] compose [x + (n)]]
total: 0
repeat i rounds [
    name: append copy "item-" i
    pair: reduce [name i]
    o: make object! [a: i b: copy [x y]]
    parse/all name [copy k to "-" skip copy v some digits]
    add-i: make-adder i
    e: try [i / 0]
    total: total + (length? name) + (length? pair) + (add-i 1) - o/a - i
]
print total

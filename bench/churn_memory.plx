; Allocation churn: make and drop short-lived strings and blocks; memory must stay flat.
; CHURN_N sets the number of rounds (bench/memory_flat.sh varies it).
rounds: either count: get-env "CHURN_N" [to-integer count] [1000000]
total: 0
repeat i rounds [
    name: append copy "item-" i
    pair: reduce [name i]
    total: total + (length? name) + (length? pair)
]
print total

; Sorting: fill a block with 300000 pseudo-random integers, sort it, sum it.
n: 300000
x: 1
b: make block! n
repeat i n [x: x * 75 + 74 // 65537  append b x]
sort b
total: 0
foreach v b [total: total + v]
print [total first b last b pick b 150000]

; Paths in a hot loop: object fields through paths and block elements through blk/:i.
counter: make object! [count: 0 total: 0]
table: copy []
repeat i 1000 [append table i * i]
loop 3000 [
    repeat i 1000 [
        counter/count: counter/count + 1
        counter/total: counter/total + table/:i
    ]
]
print counter/count
print counter/total

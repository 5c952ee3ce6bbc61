; Block growth and traversal: append integers one by one, then sum them with foreach.
blk: copy []
repeat i 3000000 [append blk i * 3]
sum: 0
foreach x blk [sum: sum + x]
print length? blk
print sum

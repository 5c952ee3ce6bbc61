# Block growth and traversal: append integers one by one, then sum them with a for loop.
blk = []
for i in range(1, 3000001):
    blk.append(i * 3)
total = 0
for x in blk:
    total = total + x
print(len(blk))
print(total)

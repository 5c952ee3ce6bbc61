# Sorting: fill a list with 300000 pseudo-random integers, sort it, sum it.
n = 300000
x = 1
b = []
for i in range(n):
    x = (x * 75 + 74) % 65537
    b.append(x)
b.sort()
total = 0
for v in b:
    total += v
print(total, b[0], b[-1], b[149999])

# Paths in a hot loop: object fields through attributes and list elements by index.
class Counter:
    def __init__(self):
        self.count = 0
        self.total = 0


counter = Counter()
table = []
for i in range(1, 1001):
    table.append(i * i)
for _ in range(3000):
    for i in range(1, 1001):
        counter.count = counter.count + 1
        counter.total = counter.total + table[i - 1]
print(counter.count)
print(counter.total)

# Integer arithmetic in a counting loop: add, subtract, multiply, remainder.
total = 0
for i in range(1, 5000001):
    total = total + (i * 7) % 13 - i % 5
print(total)

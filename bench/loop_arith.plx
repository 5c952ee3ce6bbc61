; Integer arithmetic in a counting loop: add, subtract, multiply, remainder.
sum: 0
repeat i 5000000 [
    sum: sum + ((i * 7) // 13) - (i // 5)
]
print sum

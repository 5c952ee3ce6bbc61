# Allocation churn: make and drop short-lived strings and blocks; memory must stay flat.
# CHURN_N sets the number of rounds (bench/memory_flat.sh varies it).
import os

rounds = int(os.environ.get("CHURN_N", "1000000"))
total = 0
for i in range(1, rounds + 1):
    name = "item-" + str(i)
    pair = [name, i]
    total = total + len(name) + len(pair)
print(total)

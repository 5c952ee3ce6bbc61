# Allocation churn over the core workloads (strings, lists, objects, a
# pattern match, closures, errors): each round makes and drops values of
# every kind, so memory must stay flat. CHURN_N sets the number of rounds.
import os

rounds = int(os.environ.get("CHURN_N", "1000000"))


class Record:
    def __init__(self, a):
        self.a = a
        self.b = ["x", "y"]


def make_adder(n):
    return lambda x: x + n


total = 0
for i in range(1, rounds + 1):
    name = "item-" + str(i)
    pair = [name, i]
    o = Record(i)
    k, _, v = name.partition("-")
    add_i = make_adder(i)
    try:
        i / 0
    except ZeroDivisionError as e:
        err = e
    total = total + len(name) + len(pair) + add_i(1) - o.a - i
print(total)

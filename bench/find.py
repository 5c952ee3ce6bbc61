# Text search: build a string from 1000000 appends, count with find the
# places where each of a few short patterns occurs, then search the whole
# string 100 times for a word that is not there.
n = 500000
parts = []
for i in range(1, n + 1):
    parts.append(str(i))
    parts.append(",")
s = "".join(parts)
counts = []
for pattern in ["77,", "123", "99999,"]:
    count = 0
    pos = s.find(pattern)
    while pos != -1:
        count += 1
        pos = s.find(pattern, pos + 1)
    counts.append(count)
misses = 0
for _ in range(100):
    if s.find("needle") == -1:
        misses += 1
print(len(s), " ".join(map(str, counts)), misses)

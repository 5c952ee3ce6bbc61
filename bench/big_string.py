# Big strings: 140 MB from a 20-byte piece repeated, and about 143 MB from a
# 34-byte line doubled 22 times, both kept to the end.
piece = b"0123456789abcdefghij"
s = piece * 7000000
t = b"the quick brown fox jumps over it\n"
for _ in range(22):
    t = t + t
print(len(s))
print(len(t))
print(s[139999990:140000000].decode())
print(t[142606316:146800020].decode())

# Tokenising text: about 5 MB of words, numbers and punctuation (a
# 10000-entry chunk repeated 40 times), counted by character classes.
import re
words = ["alpha", "beta", "gamma", "delta", "epsilon", "zeta"]
parts = []
for i in range(1, 10001):
    parts.append(words[i % 6])
    parts.append(" ")
    parts.append(str(i))
    parts.append(", ")
chunk = "".join(parts)
text = chunk * 40
nwords = len(re.findall(r"[a-z]+", text))
nnumbers = len(re.findall(r"[0-9]+", text))
print(len(text), nwords, nnumbers)

# Text growth and search: append short pieces one by one, then count a word with find.
# A bytearray is Python's growable text buffer, as a PLEXA string is.
text = bytearray()
for i in range(1, 4000001):
    text += b"needle " if i % 7 == 0 else b"hay "
count = 0
pos = text.find(b"needle")
while pos >= 0:
    count = count + 1
    pos = text.find(b"needle", pos + 1)
print(len(text))
print(count)

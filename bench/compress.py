# compress then decompress 30 MB of text: 238 KB of numbered lines doubled
# seven times (the repeats lie beyond the 32 KiB window).
import zlib

base = "".join(
    f"line {i}: the quick brown fox jumps over the lazy dog {i * i % 7919}\n" for i in range(1, 4001)
).encode()
data = base
for _ in range(7):
    data += data
packed = zlib.compress(data, 6)
back = zlib.decompress(packed)
print(len(data))
print(len(packed))
print(len(back))
print("true" if back == data else "false")

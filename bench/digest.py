# MD5 and SHA-1, each over 105 MB: a 13 MB text (100 bytes doubled 17
# times) hashed eight times.
import hashlib

data = b"The quick brown fox jumps over the lazy dog; PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS! 0123456789\n"
for _ in range(17):
    data += data
for _ in range(8):
    md5 = hashlib.md5(data).digest()
for _ in range(8):
    sha1 = hashlib.sha1(data).digest()
print(len(data))
print(md5.hex().upper())
print(sha1.hex().upper())

# Foreign calls: a million calls each of libc's strlen and libm's pow, and
# 300,000 rounds of struct field writes and reads (ctypes, packed).
import ctypes

libc = ctypes.CDLL("libc.so.6")
libm = ctypes.CDLL("libm.so.6")
strlen = libc.strlen
strlen.argtypes = [ctypes.c_char_p]
strlen.restype = ctypes.c_size_t
pow_ = libm.pow
pow_.argtypes = [ctypes.c_double, ctypes.c_double]
pow_.restype = ctypes.c_double


class Point(ctypes.Structure):
    _pack_ = 1
    _fields_ = [("x", ctypes.c_int32), ("y", ctypes.c_double)]


total = 0
for i in range(1000000):
    total += strlen(b"hello, world")
s = 0.0
for i in range(1000000):
    s += pow_(1.0000001, 2)
point = Point()
for i in range(300000):
    point.x = point.x + 1
    point.y = point.y + 0.5
print(total, round(s, 3), point.x, point.y)

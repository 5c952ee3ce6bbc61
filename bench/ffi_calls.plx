; Foreign calls: a million calls each of libc's strlen and libm's pow, and
; 300,000 rounds of struct field writes and reads through paths.
libc: load/library "libc.so.6"
libm: load/library "libm.so.6"
strlen: make routine! [text [string] return: [size_t]] libc "strlen"
pow: make routine! [x [double] y [double] return: [double]] libm "pow"
total: 0
repeat i 1000000 [total: total + strlen "hello, world"]
sum: 0.0
repeat i 1000000 [sum: sum + pow 1.0000001 2]
point: make struct! [x [integer] y [double]] none
repeat i 300000 [point/x: point/x + 1 point/y: point/y + 0.5]
print [total round/to sum 0.001 point/x point/y]

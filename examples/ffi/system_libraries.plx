PLEXA [title: "Calling C libraries from PLEXA"]
; Routines from the C library, the maths library and zlib. The expect
; comments give the output; the test suite runs this file and checks it.

libc: load/library "libc.so.6"
libm: load/library "libm.so.6"
zlib: load/library "z"                   ; tried as "z", "z.so", then "libz.so"

; Text in, sizes out: size_t is 64 bits wide.
strlen: make routine! [text [string] return: [size_t]] libc "strlen"
print strlen "hello, world"              ; expect: 12

; A string result is copied; a NULL one gives none.
getenv: make routine! [name [string] return: [string]] libc "getenv"
print getenv "PLEXA_EXAMPLE_UNSET_VARIABLE"   ; expect: none

; Doubles in and out.
sqrt: make routine! [x [double] return: [double]] libm "sqrt"
pow: make routine! [x [double] y [double] return: [double]] libm "pow"
print sqrt 2                             ; expect: 1.4142135623731
print pow 1.5 3                          ; expect: 3.375

; A variadic function: `...` marks where the variable arguments start. The
; buffer is a string the C function writes into.
snprintf: make routine! [
    buffer [string] size [size_t] format [string] ... n [integer] x [double] s [string]
    return: [integer]
] libc "snprintf"
buffer: head insert/dup copy "" " " 40
print snprintf buffer 40 "%d items at %.2f (%s)" 3 9.5 "each"   ; expect: 22
print copy/part buffer 22                ; expect: 3 items at 9.50 (each)

; zlib: a checksum, a size bound and the version text.
crc32: make routine! [crc [size_t] data [string] length [integer] return: [size_t]] zlib "crc32"
text: "The quick brown fox jumps over the lazy dog"
print crc32 0 text length? text          ; expect: 1095738169
compress-bound: make routine! [source-length [size_t] return: [size_t]] zlib "compressBound"
print compress-bound 1000                ; expect: 1013
zlib-version: make routine! [return: [string]] zlib "zlibVersion"
print string? zlib-version               ; expect: true

; A C function that fills a struct through a pointer. Structs are packed:
; the padding C puts before tm_gmtoff is declared as a field of its own.
tm: make struct! [
    sec [integer] min [integer] hour [integer] mday [integer] mon [integer]
    year [integer] wday [integer] yday [integer] isdst [integer]
    padding [integer] gmtoff [int64] zone [pointer]
] none
when: make struct! [seconds [int64]] reduce [365 * 86400 + 3661]
gmtime-r: make routine! [time [struct!] result [struct!] return: [pointer]] libc "gmtime_r"
gmtime-r when tm
print [tm/year + 1900 tm/mon + 1 tm/mday tm/hour tm/min tm/sec]   ; expect: 1971 1 1 1 1 1

; After free, every routine of the library refuses to run.
free zlib
print error? try [crc32 0 "x" 1]         ; expect: true

; Library functions with a caller-given step or size: extract's step went
; through skip's 32-bit offset (4294967296 stepped by 0, forever), and a
; size given to make is only a hint (it used to allocate 400 MB at once).
print mold extract [1 2 3] 4294967296                  ; expect: [1]
print mold extract [1 2 3 4 5 6] 2                     ; expect: [1 3 5]
print mold extract/index [1 2 3 4 5 6] 2 2             ; expect: [2 4 6]
print mold extract/index [1 2 3] 2 4294967297          ; expect: []
print mold extract/index [1 2 3] 9223372036854775807 1 ; expect: [1]
b: make block! 9223372036854775807
print length? b                                        ; expect: 0
append b 1 print mold b                                ; expect: [1]
print length? make string! 9223372036854775807         ; expect: 0
loop 10 [make block! 10000000]
print mold array/initial 3 0                           ; expect: [0 0 0]
status: func [field /local x] [
    parse read %/proc/self/status [thru field copy x to "kB"]
    to-integer trim x
]
print 200000 > status "VmHWM:"                         ; expect: true

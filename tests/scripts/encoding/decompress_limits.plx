; decompress inflates straight into its result, at most 1032 times the
; compressed size (DEFLATE's own limit), sized from the length trailer when
; that is sound; it used to build the output twice over.
zeros: "^@" loop 25 [append zeros zeros]       ; 32 MB of zero bytes
packed: compress zeros
print 40000 > length? packed                    ; expect: true
status: func [field /local x] [
    parse read %/proc/self/status [thru field copy x to "kB"]
    to-integer trim x
]
before: status "VmHWM:"
out: decompress packed
print (length? out) = length? zeros             ; expect: true
print out = zeros                               ; expect: true
print (status "VmHWM:") - before < 48000        ; expect: true
; A trailer that lies is only a hint: the stream decides the length.
lying: append copy/part packed (length? packed) - 4 #{FFFFFF7F}
print (length? decompress lying) = length? zeros ; expect: true
print decompress copy/part packed 100           ; expect: none

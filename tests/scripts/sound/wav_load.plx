; WAV data loads as a sound object: from a binary and from a file; data
; without a "data" chunk, or without a rate, is not a sound.
header: func [fmt [binary!] data-size [binary!]] [
    join join join #{52494646 00000000 57415645 666D7420 10000000} fmt #{64617461} data-size
]
; 2 channels, 22050 samples a second, 16 bits
stereo: header #{0100 0200 22560000 88580100 0400 1000} #{08000000}
append stereo #{0102030405060708}
snd: load stereo
print [snd/type snd/rate snd/channels snd/bits snd/volume]   ; expect: sound 22050 2 16 0.5
print mold snd/data                                          ; expect: #{0102030405060708}
print mold words-of snd                                      ; expect: [type rate channels bits volume data]
; a chunk that claims more bytes than there are keeps what is there
short: header #{0100 0100 401F0000 401F0000 0100 0800} #{FF000000}
append short #{0A0B}
print mold get in load short 'data                           ; expect: #{0A0B}
; no data chunk, or a rate of 0: not a sound (the bytes load as script text)
print object? attempt [load join #{52494646 00000000 57415645 666D7420 10000000} #{0100 0100 401F0000 401F0000 0100 0800}]
                                                             ; expect: false
print object? attempt [load header #{0100 0100 00000000 00000000 0100 0800} #{00000000}]
                                                             ; expect: false
write/binary %sound-fixture.wav stereo
snd: load %sound-fixture.wav
delete %sound-fixture.wav
print [snd/rate length? snd/data]                            ; expect: 22050 8

; compress then decompress 30 MB of text: 238 KB of numbered lines doubled
; seven times (the repeats lie beyond the 32 KiB window).
base: copy ""
repeat i 4000 [
    append base rejoin ["line " i ": the quick brown fox jumps over the lazy dog " i * i // 7919 newline]
]
data: copy base
loop 7 [append data data]
packed: compress data
back: decompress packed
print length? data
print (length? packed) - 4
print length? back
print back = data

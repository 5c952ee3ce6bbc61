; The synthetic text metrics: character widths from the two tables, line
; heights, size-text with tabs and wrapping, and the caret natives.
face: func [spec] [make object! append copy [text: "" font: none para: none size: 100x100] spec]
print [size-text face [text: "A"] size-text face [text: "AA"] size-text face [text: ""]]
; expect: 10x14 18x14 0x14
; Fixed pitch by name (any case); size 24 uses the large table and the
; line height (27 * 24 + 12) / 24.
print size-text face [text: "Wi" font: make object! [name: "Courier New" size: 12]]
; expect: 12x14
print size-text face [text: "A" font: make object! [size: 24]]
; expect: 19x27
print size-text face [text: "A^/BB^/C" font: make object! [size: 0]]
; expect: 18x42
; A tab at x = 50 with tabs 40 moves x to 80.
print size-text face [text: "WWWWWW^-" para: make object! [tabs: 40 wrap?: false]]
; expect: 80x14
; Wrapping at the last space: the width before it is the widest line.
print size-text face [text: "aaa bbbbbbbbbbbb" size: 60x100 para: make object! [wrap?: true origin: 2x2 margin: 2x2]]
; expect: 56x28
; A long text without spaces wraps in one pass.
long: make string! 200000
loop 200000 [append long "m"]
print size-text face [text: long size: 100x100 para: make object! [wrap?: true]]
; expect: 100x280014
f: face [text: "ab^/cd" para: make object! [origin: 3x4]]
print [caret-to-offset f 1 caret-to-offset f 3 caret-to-offset f 5 caret-to-offset f 99 caret-to-offset f none]
; expect: 3x4 21x4 11x18 20x18 3x4
print [caret-to-offset f skip f/text 4 caret-to-offset f "other"]
; expect: 11x18 3x4
print [index? offset-to-caret f 0x0 index? offset-to-caret f 16x20 index? offset-to-caret f 200x200]
; expect: 1 6 6
print index? offset-to-caret f 8x4
; expect: 2
; Counting starts at the text's own position.
g: face [text: next "xab^/cd"]
print [caret-to-offset g 2 index? offset-to-caret g 0x15 size-text g]
; expect: 9x0 5 16x28
info: make object! [start: none num-chars: none]
print [textinfo f info 1 index? info/start info/num-chars info/offset info/size]
; expect: none 4 2 3x4 17x14
textinfo f info 7
print [index? info/start info/num-chars]
; expect: 4 2
textinfo f info skip f/text 4
print [index? info/start info/num-chars]
; expect: 4 2
print [textinfo face [text: 5] info 0 textinfo f 5 0]
; expect: none none
; Extreme numbers: font sizes beyond a million pixels count as a million,
; and caret numbers below 1 count as the start.
print caret-to-offset face [text: "ab" font: make object! [size: 9223372036854775807]] 3
; expect: 1398101x0
print caret-to-offset f -9223372036854775807
; expect: 3x4

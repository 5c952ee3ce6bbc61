; Bitsets: bit operations, charset, complement; and the integer shift.
; bits: the byte values whose bits are set, found by searching a one-char string.
bits: func [b /local out] [
  out: copy []
  repeat c 256 [if find append copy "" to char! c - 1 b [append out c - 1]]
  out
]
b1: charset [a - d]
b2: charset [c - f]
print mold bits b1                          ; expect: [97 98 99 100]
; Ranges may end in chars too (they once set only their two ends).
print mold bits charset [#"a" - #"c"]       ; expect: [97 98 99]
print mold bits make bitset! [#"0" - #"2" x - #"z" #"a"]   ; expect: [48 49 50 97 120 121 122]
print mold bits charset [#"a" #"c"]         ; expect: [97 99]
print mold bits union b1 b2                 ; expect: [97 98 99 100 101 102]
print mold bits intersect b1 b2             ; expect: [99 100]
print mold bits exclude b1 b2               ; expect: [97 98]
print mold bits difference b1 b2            ; expect: [97 98 101 102]
print mold bits difference charset [a - c] charset [b - c]   ; expect: [97]
print length? bits complement b1            ; expect: 252
print mold bits intersect b1 complement b1  ; expect: []
print length? bits complement charset []   ; expect: 256
print mold bits b1                          ; expect: [97 98 99 100]

; charset: strings from their position (bytes from 128 on skipped), binaries
; from their head, bitsets merged, ranges of words or a word and a char.
print mold bits charset reduce [next "xyz" #{0102} b2 "é"]   ; expect: [1 2 99 100 101 102 121 122]
print mold bits charset [A - C x - #"z" q -]   ; expect: [65 66 67 120 121 122]
print mold bits charset [z - a]             ; expect: []
print mold bits charset "abc"               ; expect: [97 98 99]
print mold bits charset [1 "b" 2.5 -]       ; expect: [98]

print mold reduce [complement 0 complement -1 complement 5 complement true complement false]
; expect: [-1 0 -6 false true]
s: "x"
print same? s complement s                  ; expect: true
print mold reduce [complement #"a" complement 1.2.3]   ; expect: [#"a" 1.2.3]

print mold reduce [shift 1 4 shift -16 -2 shift 1 64 shift 1 63 shift 5 -64 shift -1 -100]
; expect: [16 -4 1 -9223372036854775808 5 -1]
print mold reduce [shift 1 -9223372036854775808 shift 1.5 1 shift 1 1.5 shift #{01} 1]
; expect: [1 1.5 1 #{01}]

; Big strings: 140 MB from a 20-byte piece with insert/dup, and about 143 MB
; from a 34-byte line doubled 22 times with append, both kept to the end.
piece: "0123456789abcdefghij"
s: copy ""
insert/dup s piece 7000000
t: copy "the quick brown fox jumps over it^/"
loop 22 [append t copy t]
print length? s
print length? t
print copy/part skip s 139999990 10
print copy/part skip t 142606316 20

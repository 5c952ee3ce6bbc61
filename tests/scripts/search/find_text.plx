; find in text: case, /tail, /match, /part, /last, /reverse, chars, bitsets.
print mold reduce [find "abcd" "BC" find/case "abcd" "BC" find/tail "abcd" "bc"]
; expect: ["bcd" none "d"]
print mold reduce [find/match "abcd" "ab" find/match "abcd" "bc" find/match/case "abcd" "AB"]
; expect: ["cd" none none]
print mold reduce [find "abc" "" find "" "" find "" "a" find "ab" "abc"]
; expect: ["abc" "" none none]
print mold reduce [find "aXbxc" #"x" find/case "aXbxc" #"x" find "a1c" char! find "abc" 98 find "abc" 'b]
; expect: ["Xbxc" "xc" "a1c" none none]
; The window: from the position, cut by /part (a count or a position).
s: "abcdef"
print mold reduce [find next s "a" find/part s "e" 4 find/part s "d" 4 find/part s "d" find s "d"]
; expect: [none none "def" none]
print mold reduce [find/part s "d" find s "e" find/part s "c" -1]   ; expect: ["def" none]
; /last: the match nearest the tail; empty text matches at the end.
print mold reduce [find/last "abcabc" "B" find/last/tail "abcabc" "bc" find/last "abc" ""]
; expect: ["bc" "" ""]
; /reverse: candidates end at the position and move towards the head.
s: "abcabc"
print mold reduce [find/reverse tail s "b" find/reverse at s 5 "bc" find/reverse at s 2 "bc"]
; expect: ["bc" "bcabc" none]
print mold reduce [find/reverse/last tail s "B" find/reverse/tail tail s "ab" find/reverse/case tail s "B"]
; expect: ["bcabc" "c" none]
print mold reduce [find/reverse/match tail s "bc" find/reverse/match tail s "ab"]  ; expect: ["" none]
print mold reduce [find/reverse tail "abc" 98 find/reverse tail "aBc" #"b" find/reverse/case tail "aBc" #"b"]
; expect: ["bc" "Bc" none]
; Bitsets: the first character in the set, either way.
vowels: make bitset! "aeiou"
print mold reduce [find "xyzoa" vowels find/last "xyzoa" vowels find/reverse tail "xaybz" vowels]
; expect: ["oa" "a" "aybz"]
print mold reduce [find/tail "xyo!" vowels find "xyz" vowels]   ; expect: ["!" none]
; The other text types are searched the same way and keep their datatype.
print mold reduce [find %docs/Read.ME "read" find/case %ABC "b"]   ; expect: [%Read.ME none]
t: find/tail <div class="x"> "CLASS="
print [mold type? t index? t]                      ; expect: tag! 11
print mold find/match http://example.com/path "HTTP://"    ; expect: example.com/path
; Searching a string for a binary compares bytes.
print mold find "abcd" #{6263}                  ; expect: "bcd"

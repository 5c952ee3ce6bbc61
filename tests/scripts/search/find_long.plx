; Searching long texts, where candidates are tested sixteen at a time: every
; position must still be found, including near both ends of the window.
s: make string! 0
repeat i 2000 [append s "abcdefgh"]
append s "NEEDLE"
repeat i 50 [append s "xyz"]
print [index? find s "needle" index? find/case s "NEEDLE" none? find/case s "needle"]
; expect: 16001 16001 true
print [index? find/last s "e" index? find/reverse tail s "Ee" index? find/reverse/last tail s "h"]
; expect: 16006 16002 8
print [index? find/part s "needle" 16006 none? find/part s "needle" 16005]  ; expect: 16001 true
print [index? find at s 16002 "e" index? find/reverse at s 16002 "n" length? find s "z"]
; expect: 16002 16001 148
; A text and pattern where almost every position looks like a match still
; finds the one that is, forward and backward.
s: head insert/dup copy "" "a" 20000
p: head insert/dup copy "" "a" 60
append p "ba"
change at s 15001 p
print [index? find s p index? find/last s p index? find/reverse tail s p index? find s uppercase p]
; expect: 15001 15001 15001 15001

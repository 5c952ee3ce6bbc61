; find/any and find/with: * matches any run, ? any one character.
print mold reduce [find/any "abcdef" "b*e" find/any/tail "abcdef" "b*" find/any "abcdef" "?d"]
; expect: ["bcdef" "cdef" "cdef"]
print mold reduce [find/any "abc" "*" find/any/tail "abc" "*" find/any "abc" "a?d" find/any "" "*"]
; expect: ["abc" "abc" none ""]
; A run takes as little as it can; a trailing one matches nothing.
print mold reduce [find/any/tail "a-b-c" "a*-" find/any/tail "axxbyyb" "x*b" find/any/tail "ab" "a*"]
; expect: ["b-c" "yyb" "b"]
print mold reduce [find/any "xAbC" "a*c" find/any/case "xAbC" "a*c" find/any/case "xAbC" "A?C"]
; expect: ["AbC" none "AbC"]
; Patterns that run past the text fail unless only runs are left.
print mold reduce [find/any "abc" "c?" find/any/tail "abc" "c**" find/any/part "abcdef" "b*e" 4]
; expect: [none "" none]
print mold reduce [find/any/match "abc" "?b" find/any/match "abc" "b*" find/any/last "abcabc" "b*c"]
; expect: ["c" none "bc"]
; /with names the wildcards: its first character is the run, its second the one.
print mold reduce [find/with "ab*d" "b+d" "+" find/with "abxd" "b+d" "+." find/with "abxd" "b.d" "+."]
; expect: ["b*d" "bxd" "bxd"]
print mold reduce [find/with "abcd" "b*d" "" find/with "a*c" "a*c" 5]   ; expect: ["bcd" "a*c"]
; /reverse ignores wildcards: the pattern is plain text.
print mold find/reverse/any tail "ab*c" "b*"           ; expect: "b*c"

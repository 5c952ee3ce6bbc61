; find in blocks, parens and binaries: find equality, patterns, datatypes.
print mold reduce [find [1 2 3 2 3] [2 3] find/last [1 2 3 2 3] [2 3] find/tail [1 2 3] [1 2]]
; expect: [[2 3 2 3] [2 3] [3]]
print mold reduce [find [1 2] [] find [] [] find [1 2] [2 3] find [a [b] c] [b]]
; expect: [[1 2] [] none none]
print mold reduce [find/match [1 2 3] [2] find/match [1 2 3] [1 2] find/part [1 2 3] 3 2]
; expect: [none [3] none]
print mold reduce [find [1 "a" 2] string! find [1 "a" 2] block! find reduce [integer!] integer!]
; expect: [["a" 2] none [integer!]]
; Chars and strings ignore case unless /case; other text types never do.
; Words match words of the same kind, ignoring case.
print mold reduce [find ["a" "B"] "b" find/case ["a" "B"] "b" find [#"a" #"B"] #"b" find [%a %A] %A]
; expect: [["B"] none [#"B"] [%A]]
print mold reduce [find [a b c] 'B find [x: 1] 'x find [1 2.0 3] 2 find [2 1] 1.0]
; expect: [[b c] none [2.0 3] [1]]
print mold reduce [find [[1 2] [3]] [[3]] find first [(1 2 3)] 2]   ; expect: [[[3]] (2 3)]
; /reverse: candidates end at the position; /last then gives the one nearest the head.
b: [1 2 3 2 3]
print mold reduce [find/reverse tail b [2 3] find/reverse/last tail b [2 3] find/reverse/tail tail b 2]
; expect: [[2 3] [2 3 2 3] [3]]
print mold reduce [find/reverse b 1 find/reverse at b 3 [1 2]]   ; expect: [none [1 2 3 2 3]]
; Binaries: bytes of a binary or text; a bitset; other values only backward.
print mold reduce [find #{0102} 2 find #{010203} #{0203} find #{616263} "B" find/case #{616263} "B"]
; expect: [none #{0203} #{6263} none]
print mold reduce [find/reverse tail #{010203} 2 find #{0102} #"^A" find #{6162} make bitset! "b"]
; expect: [#{0203} none #{62}]
; Anything that is not a searchable series gives none.
print mold reduce [find none 1 find 5 5 find 'abc "a" find make object! [a: 1] 'a find 1x2 1]
; expect: [none none none none none]

; sort: in place from the position, stable, with /case /skip /compare /part /all /reverse.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print mold reduce [sort [3 1 2] sort/reverse [3 1 2] sort [] sort [1]]   ; expect: [[1 2 3] [3 2 1] [] [1]]
b: next [9 3 1 2]
print mold reduce [sort b head b]               ; expect: [[1 2 3] [9 1 2 3]]
print mold sort/part [5 4 3 2 1] 3              ; expect: [3 4 5 2 1]
big: [9223372036854775807 -1 -9223372036854775808 256 0 255 -256]
print mold sort copy big      ; expect: [-9223372036854775808 -256 -1 0 255 256 9223372036854775807]
print mold sort/reverse big   ; expect: [9223372036854775807 256 255 0 -1 -256 -9223372036854775808]
b: [5 4 3 2 1]
print mold head sort/part next b at b 4         ; expect: [5 3 4 2 1]
; Text orders by bytes, lower-cased unless /case; equal values keep their order.
print mold reduce [sort ["b" "A" "a"] sort/case ["b" "a" "A"] sort/reverse ["a" "B" "A"]]
; expect: [["A" "a" "b"] ["A" "a" "b"] ["B" "a" "A"]]
print mold sort [%b %A %a <b> <a> #{02} #{01} "ab" "a"]   ; expect: [%A %a %b <a> <b> #{01} #{02} "a" "ab"]
foreach b [[1.5 1 2 -1 0.5] [$2 $1] [2:00 1:00] [b A c] [#"b" #"a"] [2x1 1x2 1x1] [1.2.4 1.2.3]] [
  prin [mold sort b ""]
]
print mold sort [1-Jan-2000 31-Dec-1999]
; expect: [-1 0.5 1 1.5 2] [$1.00 $2.00] [1:00 2:00] [A b c] [#"a" #"b"] [1x1 1x2 2x1] [1.2.3 1.2.4] [31-Dec-1999 1-Jan-2000]
; /all orders values of different types by their datatype first.
print mold sort/all [b "a" 2.0 #"c" 1 0.5 'a 3]  ; expect: [1 3 0.5 2.0 #"c" "a" b 'a]
; Values that cannot be ordered against each other stay as they were.
print mold sort [[2] [1] 1 "a"]                ; expect: [[2] [1] 1 "a"]
; /skip sorts records by their first values (or by the n-th with /compare n).
print mold reduce [sort/skip [3 a 1 b 2 c] 2 sort/skip/reverse [1 a 3 b 2 c] 2]
; expect: [[1 b 2 c 3 a] [3 b 2 c 1 a]]
print mold reduce [sort/skip/compare [1 z 2 b 3 c] 2 2 sort/skip [3 a 1 b 2] 2 sort/skip [2 a] 2]
; expect: [[2 b 3 c 1 z] [1 b 3 a 2] [2 a]]
print mold sort/skip [2 x 1 y 2 a 1 b] 2       ; expect: [1 y 1 b 2 x 2 a]
; /compare: the function gets the earlier and the later value; a positive
; answer (or true) puts the earlier one after the later.
print mold reduce [sort/compare [1 3 2] func [a b] [a - b] sort/compare [1 3 2] func [a b] [b - a]]
; expect: [[1 2 3] [3 2 1]]
print mold reduce [sort/compare [1 3 2] :greater? sort/compare [1 3 2] func [a b] [a < b]]
; expect: [[1 2 3] [3 2 1]]
print mold sort/compare ["bb" "a" "ccc" "dd"] func [a b] [(length? a) - (length? b)]
; expect: ["a" "bb" "dd" "ccc"]
print mold sort/compare/reverse [1 3 2] func [a b] [a - b]   ; expect: [3 2 1]
print mold sort/compare [3 1 2] func [a b] ["same"]         ; expect: [3 1 2]
; An error in the comparator leaves every value in the block.
b: [3 1 2 5 4]
err [sort/compare b func [x y] [if x = 1 [1 / 0] x - y]]   ; expect: zero-divide none none
print mold sort copy b                         ; expect: [1 2 3 4 5]
; A comparator may sort other blocks, and even clear the one being sorted.
print mold sort/compare [[3 1] [2 1]] func [x y] [sort x sort y (first x) - (first y)]
; expect: [[1 3] [1 2]]
b: [3 1 2]
print mold sort/compare b func [x y] [clear b x - y]    ; expect: []
; Other series come back unchanged; other values are refused.
print mold reduce [sort "cba" sort #{0201} sort %ba]   ; expect: ["cba" #{0201} %ba]
err [sort 5]                                   ; expect: expect-arg sort series
err [sort/skip [1 2] 'x]                       ; expect: expect-arg sort size

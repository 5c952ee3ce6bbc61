; select: the value after the match.
print mold reduce [select [a 1 b 2] 'b select [a 1 b] 'b select [a 1 b 2] 'c select [A 1] 'a]
; expect: [2 none none 1]
print mold reduce [select [1 2 3 4] [2 3] select ["x" 1] "X" select/case ["x" 1] "X"]
; expect: [4 1 none]
print mold reduce [select "abc" #"b" select "abc" "C" select "abc" "bc" select/any "abcd" "b*c"]
; expect: [#"c" none none #"d"]
print mold reduce [select/part [a 1 b 2] 'b 2 select first [(a 1)] 'a select %a.b "."]
; expect: [none 1 #"b"]
vowels: make bitset! "aeiou"
print mold select "xyoz" vowels                  ; expect: #"z"
; Binaries select nothing; objects give the value of a word.
o: make object! [a: 1 b: "x"]
print mold reduce [select #{0102} 1 select o 'B select o 'zz select o "a"]   ; expect: [none "x" none none]
print mold reduce [select none 1 select 5 5]   ; expect: [none none]

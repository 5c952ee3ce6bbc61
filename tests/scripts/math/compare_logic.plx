; Equality, strict equality, same?, ordering, minimum/maximum and logic.
print [1 = 1.0  1.0 = 1  strict-equal? 1 1.0  strict-equal? 1.0 1.0  1 <> 2]
; expect: true true false true true
print ["abc" = "ABC"  'abc = 'ABC  strict-equal? 'abc 'ABC  #"a" = #"A"  "a" = 'a  %a = "a"]
; expect: false true true false false false
print [$1 = $1.00  $1 = 1  1:00 = 1:00:00  1x2 = 1x2  none = none  none = false]
; expect: true false true true true false
print [1.2.3 = 1.2.3  1.2.3 = 1.2.3.0  1.2.3.0 < 1.2.3  2.0.0 > 1.255.255]
; expect: true false true true
; Dates compare as instants; the time flag and nanoseconds do not count.
print [1-Jan-2000/10:00+1:00 = 1-Jan-2000/9:00  1-Jan-2000/10:00+1:00 = 1-Jan-2000/10:00]
; expect: true false
print [1-Jan-2000 = 1-Jan-2000/0:00  1-Jan-2000/0:00:00.5 = 1-Jan-2000  31-Dec-1999/23:00-2:00 > 1-Jan-2000/0:30]
; expect: true true true
print [[1 "a"] = [1 "a"]  [1] = [1.0]  strict-equal? [1] [1.0]  [1 [2]] = [1 [2 3]]  (next [1 2]) = [2]]
; expect: true true false false true
; Blocks that hold themselves: the same block is equal at once; two distinct
; cycles end in an error instead of exhausting the stack.
b: [1 0]  poke b 2 b
print b = b                      ; expect: true
c: [1 0]  poke c 2 c
e: disarm try [b = c]
print e/id                       ; expect: stack-overflow

s: "abc"
print [same? s s  same? s next s  same? next s next s  same? "abc" "abc"  same? s copy s]
; expect: true false true false false
print [same? 1 1  same? 1 1.0  same? 'a 'A  same? [1] [1]  same? 1x2 1x2]
; expect: true false true false true

print ["abc" < "abd"  "ab" < "abc"  "B" < "a"  "abc" <= "abc"  "b" >= "abc"]
; expect: true true true true true
print [1 < "a"  1 > "a"  1 <= "a"  1 >= "a"  [1] < [2]]
; expect: false false true true false
print ['a < 'B  'b < 'A  'a <= 'A  1x2 < 1x3  2x0 > 1x9  $1 < $2  0:30 < 1:00]
; expect: true false true true true true true
print [1 < 1.5  2.5 > 2  9007199254740993 > 9007199254740992.0  -1 < -0.5]
; expect: true true true true
; The named forms of infix operators are infix too, hence the parens.
print [(lesser? 1 2) (greater? 1 2) (lesser-or-equal? 2 2) (greater-or-equal? 1 2) (not-equal? 1 1) (strict-not-equal? 1 1.0)]
; expect: true false true false false true

print [minimum 1 2  maximum 1 2.5  minimum 2.5 1  minimum 1x5 3x2  maximum 1x5 3x2]
; expect: 1 2.5 1 1x2 3x5
print [minimum 1.20.3 4.5.6.7  maximum 1.20.3 4.5.6.7  maximum 1.2.3 3.2.1]
; expect: 1.5.3.7 4.20.6.255 3.2.3
print [maximum "a" 1  minimum "a" 1  minimum "b" "a"  maximum 1 1.0]
; expect: a a a 1

print [not none  not 0  not false  not ""]
; expect: true false true false
print [true and none  1 and ""  false or 0  none or false  true xor true  true xor none]
; expect: false true true false false true
print mold and~ 1 2             ; expect: true

; The join and replace natives. The boot script puts script functions under
; these words, so the natives are reached through local words of the same names.
use [join replace] [
  join: native [block]
  replace: native [series search replace]
  ; join forms every value from the head, with no separator.
  print mold reduce [join [1 "a" x] join next [1 2] join [] join "ab" join [[1 2] #"c" 2.5]]
  ; expect: ["1ax" "12" "" "" "1 2c2.5"]
  ; replace: a new block with every value equal to search replaced.
  b: [1 2 1 3]
  print mold reduce [replace b 1 'x b replace [a "A" 1.0] 1 0 replace [[1] 2] [1] 'y]
  ; expect: [[x 2 x 3] [1 2 1 3] [a "A" 0] [y 2]]
  print mold reduce [replace "abc" "b" "x" replace 5 5 6]   ; expect: ["abc" 5]
]

; A scan whose element holds another scan used to try the inner scan afresh
; at every position, so each level of nesting multiplied the work by the
; input length (three levels over 20,000 characters ran for hours). Scans
; that run no paren and set no word now remember their outcome per position.
text: append head insert/dup copy "" "ab " 7000 "x"
print parse text [to to to "y" | to to to "x" to end]  ; expect: true
print parse text [to [to [to "y" skip] skip] to end]  ; expect: false
print parse text [thru [thru [to "x"]] skip]          ; expect: true
blk: append head insert/dup copy [] [1 a] 5000 'z
print parse blk [to [to [to 'q]] to end]              ; expect: false
print parse blk [thru [thru [thru 'z]]]                ; expect: true

; Parens still run at every position they are reached, and words set on the
; way keep the last value set: remembering stops where either happens.
n: 0
print parse "aaab" [to [(n: n + 1) "b"] skip]           ; expect: true
print n                                                ; expect: 4
print parse "abcabd" [to [copy c to "d" "x"] to end]    ; expect: false
print mold c                                           ; expect: none

; stdin:   yes
; stdin: NO
; stdin: maybe
; stdin: ok
; stdin: Cancel
; stdin:   padded answer
; ASK trims the answer; CONFIRM knows yes and no (ignoring case) or the given answers.
print mold confirm "Go? "                 ; expect: Go? true
print mold confirm "Go? "                 ; expect: Go? false
print mold confirm "Go? "                 ; expect: Go? none
print mold confirm/with "Go? " ["ok" "cancel"]    ; expect: Go? true
print mold confirm/with "Go? " ["ok" "cancel"]    ; expect: Go? false
print mold ask/hide ["Secret" 1 + 1 "? "] ; expect: Secret 2 ? "padded answer"
print mold ask "More? "                   ; expect: More? none
print mold confirm "Again? "              ; expect: Again? none

; trim: a new text from the position with blanks removed as the refinements say.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
s: "  a  b  "
print mold reduce [trim s trim/all s trim/head s trim/tail s trim/head/tail s]
; expect: ["a  b" "ab" "a  b  " "  a  b" "a  b"]
print mold s                                   ; expect: "  a  b  "
print mold reduce [trim " ^-^M^/x^/ " trim "" trim "   " trim next " a "]   ; expect: ["x" "" "" "a"]
print mold trim/lines "  a ^-b^/^/  c  ^/ "    ; expect: "a b c"
; /with adds its characters (a text or a char) to the blanks, all removed.
print mold reduce [trim/with "a-b_c d" "-_" trim/with "a-b c" #"-" trim/with/head " -a-" "-"]
; expect: ["abcd" "abc" "a"]
; /auto: blank leading lines go; later lines lose the first line's indentation.
print replace/all trim/auto "^/  ^/    a^/      b^/  c^/^-d" newline "|"   ; expect: a|  b|c|d
print mold reduce [trim/auto "  x  " trim/auto " ^/ ^/" trim/auto "a^/  b"]   ; expect: ["x  " "" "a^/  b"]
; Priority: /all or /with, then /auto, then /lines, then /head and /tail.
print mold reduce [trim/all/lines " a b " trim/auto/lines "  a^/  b " trim/lines/head " a  b "]
; expect: ["ab" "a^/b " "a b"]
; The other text types are trimmed too and keep their datatype; others come back.
print mold reduce [trim %" a b " trim/all <a b> trim 5 trim [" a "] trim none]
; expect: [%"a b" <ab> 5 [" a "] none]
err [trim/with "abc" 1]                        ; expect: expect-arg trim str

PLEXA [title: "Calculator"]
; A small calculator: digits and operators build an expression that the
; equals button evaluates from left to right, as PLEXA does.
expr: copy ""
press: func [key] [
    append expr key
    set-face display expr
]
keys: [
    "7" "8" "9" " / "
    "4" "5" "6" " * "
    "1" "2" "3" " - "
    "0" "." "C" " + "
]
spec: copy [title "Calculator" display: readout 208 row]
forall keys [
    append spec compose/deep [btn (trim copy first keys) 46x30 [key-pressed (first keys)]]
    if zero? (index? keys) // 4 [append spec 'next-row]
]
append spec [btn-enter "=" 208x30 [calculate]]
key-pressed: func [key] [either key = "C" [clear expr set-face display ""] [press key]]
calculate: does [
    if error? result: try [do expr] [result: "error"]
    print ["result" result]
    clear expr
    set-face display form result
]
view layout spec

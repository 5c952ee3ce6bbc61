; uppercase, lowercase and the as-string/as-binary views.
s: "abc"
print mold reduce [uppercase s uppercase/part s 2 s lowercase "AbC" uppercase next s]
; expect: ["ABC" "ABc" "abc" "abc" "BC"]
print mold reduce [uppercase #"a" lowercase #"Q" uppercase #"1" lowercase "Ä-Z"]
; expect: [#"A" #"q" #"1" "Ä-z"]
s: "abcdef"
print mold reduce [uppercase/part s find s "d" uppercase/part s 0 uppercase/part s -1 uppercase/part s 99]
; expect: ["ABCdef" "abcdef" "abcdef" "ABCDEF"]
print mold reduce [uppercase/part s next "xyz" lowercase %ABC uppercase <div> uppercase 5 lowercase [A]]
; expect: ["ABcdef" %abc <DIV> 5 [A]]
; The views share the series, at its head; changes show through both.
b: #{616263}
t: as-string next b
print mold reduce [t same? head b as-binary t]     ; expect: ["abc" true]
s: "xyz"
b: as-binary next s
append b #{21}
change s "X"
print mold reduce [s b]                        ; expect: ["Xyz!" #{58797A21}]
print mold reduce [as-string "a" as-binary #{00} as-string %f as-binary 5]   ; expect: ["a" #{00} %f 5]

; parse/all with a character, string or binary rule splits the input.
print mold parse/all "a,b,,c" #","       ; expect: ["a" "b" "" "c"]
print mold parse/all "a,b," #","         ; expect: ["a" "b" ""]
print mold parse/all "" #","             ; expect: [""]
print mold parse/all "a::b:c" "::"       ; expect: ["a" "b:c"]
; The delimiter matches exactly, whatever /case says.
print mold parse/all "aXbxc" "x"         ; expect: ["aXb" "c"]
print mold parse/all/case "aXbxc" "x"    ; expect: ["aXb" "c"]
; Input and delimiter are read from their positions.
print mold parse/all next "-a-b" next "x-"   ; expect: ["a" "b"]
; An empty delimiter gives a block holding the input itself.
s: "abc"
r: parse/all s ""
print [mold r same? first r s]           ; expect: ["abc"] true
; Binary and other text types split into strings.
print mold parse/all #{61006200} #{00}   ; expect: ["a" "b" ""]
print mold parse/all %a/b/c #"/"         ; expect: ["a" "b" "c"]
print mold parse/all "a b" %" "          ; expect: ["a" "b"]
; A block splits at values equal to the delimiter (exactly).
print mold parse/all [a "," b c "," ","] ","   ; expect: [[a] [b c] [] []]
print mold parse/all [#"x" 1 #"X"] #"x"        ; expect: [[] [1 #"X"]]
; Without /all a text rule is no rule at all.
print [parse "a,b" #","  parse "abc" "b"]    ; expect: false false

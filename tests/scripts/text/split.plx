; split: a block of new texts, cut at a delimiter that is dropped.
print mold reduce [split "a,b," #"," split "" #"," split "a b  c" none split ",a" ","]
; expect: [["a" "b" ""] [""] ["a" "b" "" "c"] ["" "a"]]
print mold reduce [split "a-b" "-x" split "a-b" next "x-" split "a b" "" split next "a,b" #","]
; expect: [["a" "b"] ["a" "b"] ["a" "b"] ["" "b"]]
s: "a,b"
pieces: split s #","
append first pieces "!"
print mold reduce [pieces s]                   ; expect: [["a!" "b"] "a,b"]
print mold reduce [split %dir/sub/file #"/" split [a b] #"," split none #","]
; expect: [[%dir %sub %file] [] []]

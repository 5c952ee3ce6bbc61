; Reading and writing files: whole, binary, as lines, in part, appended.
make-dir %tmp-rw/
f: %tmp-rw/data.txt
print mold write f "hello^/world^/"   ; expect: %tmp-rw/data.txt
print mold read f                     ; expect: "hello^/world^/"
print mold read/binary f              ; expect: #{68656C6C6F0A776F726C640A}
print mold read/lines f               ; expect: ["hello" "world"]
print mold read/part f 3              ; expect: "hel"
; the count is taken as unsigned: a negative one reads everything
print mold read/part f -1             ; expect: "hello^/world^/"
write/append f [1 2]
print mold read f                     ; expect: "hello^/world^/[1 2]"

; What write puts in the file.
write/lines f [1 "a" [b c]]
print equal? read f "1^/a^/b c^/"     ; expect: true
write/lines f 'word
print mold read f                     ; expect: "word^/"
write f next "abc"
print mold read f                     ; expect: "bc"
write/part f "abcdef" 2
print mold read f                     ; expect: "ab"
write/part f "abcdef" 99
print mold read f                     ; expect: "abcdef"
write f next #{010203}                ; a binary is written from its head
print mold read/binary f              ; expect: #{010203}
write f 5
print mold read f                     ; expect: "5"
write f [1 "a"]
print mold read f                     ; expect: {[1 "a"]}

; Lines: a CR before each LF goes, empty lines stay, a last line without LF counts.
write f #{610D0A0A620D0A0D0A63}
print mold read/lines f               ; expect: ["a" "" "b" "" "c"]
write f "x^/"
print mold read/lines f               ; expect: ["x"]
write f ""
print mold read/lines f               ; expect: []
print mold read f                     ; expect: ""

; Failures give none, not errors.
print mold read %tmp-rw/missing.txt               ; expect: none
print mold write %tmp-rw/no/such/file.txt "x"     ; expect: none
print mold write %tmp-rw/ "x"                     ; expect: none
delete f
print exists? f                       ; expect: false

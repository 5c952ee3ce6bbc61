; Relative file names are resolved against system/script/path, as text.
make-dir %tmp-resolve/
write %tmp-resolve/data.txt "inside"
system/script/path: %tmp-resolve/
print read %data.txt                               ; expect: inside
; `.`, `./` and the empty name stand for the base directory itself
print mold read %.                                 ; expect: [%data.txt]
print mold read %./                                ; expect: [%data.txt]
print mold read to-file ""                         ; expect: [%data.txt]
print exists? %tmp-resolve/data.txt                ; expect: false
; absolute names are used as written (a one-letter first segment is no drive)
print read clean-path %tmp-resolve/data.txt        ; expect: inside
print exists? %/c/                                 ; expect: false
; a base that is not a file! counts as ./
system/script/path: "tmp-resolve/"
print exists? %tmp-resolve/data.txt                ; expect: true
system/script/path: %./
delete %tmp-resolve/data.txt

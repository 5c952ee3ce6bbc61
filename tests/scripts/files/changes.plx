; File tests and changes: exists?, size?, dir?, make-dir, rename, delete.
make-dir %tmp-changes/
f: %tmp-changes/t.txt
write f "12345"
print [exists? f size? f dir? f]                   ; expect: true 5 false
print [dir? %tmp-changes/ dir? %tmp-changes]       ; expect: true true
g: %tmp-changes/missing.txt
print [exists? g size? g dir? g]                   ; expect: false none false

; make-dir makes one directory; /deep makes the missing ones on the way.
make-dir %tmp-changes/no/such/
print dir? %tmp-changes/no/                        ; expect: false
print mold make-dir/deep %tmp-changes/deep/er/     ; expect: %tmp-changes/deep/er/
print dir? %tmp-changes/deep/er/                   ; expect: true
make-dir/deep %tmp-changes/deep/er/                ; already there: no complaint
print mold make-dir 42                             ; expect: 42

; rename wants two file!s, each resolved against the base directory.
print mold rename f "u.txt"                        ; expect: %tmp-changes/t.txt
print exists? f                                    ; expect: true
rename f %tmp-changes/u.txt
print [exists? f exists? %tmp-changes/u.txt]       ; expect: false true
rename %tmp-changes/missing.txt %tmp-changes/v.txt ; a failure is not reported
print exists? %tmp-changes/v.txt                   ; expect: false

; delete removes files and empty directories (delete-dir empties a directory
; and then deletes it); a directory that still holds something is left, as
; are values other than files.
print mold delete %tmp-changes/u.txt               ; expect: %tmp-changes/u.txt
print exists? %tmp-changes/u.txt                   ; expect: false
write %tmp-changes/deep/keep.txt "k"
delete %tmp-changes/deep/
print dir? %tmp-changes/deep/                      ; expect: true
delete %tmp-changes/deep/er/
print dir? %tmp-changes/deep/er/                   ; expect: false
delete-dir %tmp-changes/deep/
print exists? %tmp-changes/deep/                   ; expect: false
print mold delete %tmp-changes/missing.txt         ; expect: %tmp-changes/missing.txt
print mold delete "tmp-changes"                    ; expect: "tmp-changes"

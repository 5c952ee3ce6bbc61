; The directory functions: the current directory is system/script/path, which
; relative file names are resolved against.
base: %/tmp/plexa-boot-files-test/
if exists? base [delete-dir base]
make-dir base
change-dir base
print what-dir = base                         ; expect: true
print mold system/script/path = base          ; expect: true
write %a.txt "alpha"
make-dir %sub
write %sub/b.txt "beta"
print read base/a.txt                         ; expect: alpha
do [list-dir]                                 ; expect: a.txt  sub/
ls %sub/                                      ; expect: b.txt
more %sub/b.txt                               ; expect: beta
info: info? %a.txt
print [info/size info/type]                   ; expect: 5 file
info: info? %sub/
print info/type                               ; expect: directory
print mold info? %missing.txt                 ; expect: none
print mold modified? %a.txt                   ; expect: none

; Relative changes and CD, IN-DIR.
cd sub
print mold to-relative-file join what-dir %x   ; expect: %x
print mold to-relative-file %/elsewhere/x     ; expect: %/elsewhere/x
change-dir %..
print what-dir = base                         ; expect: true
print mold in-dir %sub [read %b.txt]          ; expect: "beta"
print what-dir = base                         ; expect: true
print mold to-relative-file join base %sub/b.txt   ; expect: %sub/b.txt
print error? try [change-dir %no-such-dir]    ; expect: true
print what-dir = base                         ; expect: true

print mold reduce [undirize %a/b/ undirize "c/" undirize %d]   ; expect: [%a/b "c" %d]
echo %echo.txt
print mold system/ports/echo                  ; expect: %echo.txt
echo none
print mold system/ports/echo                  ; expect: none

delete-dir base
print [exists? base/a.txt exists? base/sub/b.txt]   ; expect: false false

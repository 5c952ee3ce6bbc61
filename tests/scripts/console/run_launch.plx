; env: PATH=./fake-bin:/usr/bin:/bin
; run hands its target to xdg-open as one argument, with no shell in between
; (the fake xdg-open in fake-bin records the arguments it was given).
foreach file [%tmp-run-args.txt %tmp-launch-1.txt %tmp-launch-2.txt] [delete file]
print mold run "a b; echo x"      ; expect: none
until [exists? %tmp-run-args.txt]
print read %tmp-run-args.txt      ; expect: 1|a b; echo x|
delete %tmp-run-args.txt
run %"my file.txt"
until [exists? %tmp-run-args.txt]
print read %tmp-run-args.txt      ; expect: 1|my file.txt|
delete %tmp-run-args.txt
print mold run none               ; expect: none

; launch starts this interpreter again on a script; the name stays one
; argument, with /as-is too. Each child signs in (written aside and renamed,
; so the file never shows up empty) and prints nothing of its own.
write %"tmp-launch child;1.src" {prin "" write %tmp-launch.part "one" rename %tmp-launch.part %tmp-launch-1.txt}
write %"tmp-launch child 2.src" {prin "" write %tmp-launch.part "two" rename %tmp-launch.part %tmp-launch-2.txt}
result: launch %"tmp-launch child;1.src"
until [exists? %tmp-launch-1.txt]
print read %tmp-launch-1.txt      ; expect: one
print mold result                 ; expect: none
launch/as-is "tmp-launch child 2.src"
until [exists? %tmp-launch-2.txt]
print read %tmp-launch-2.txt      ; expect: two
foreach file [%"tmp-launch child;1.src" %"tmp-launch child 2.src" %tmp-launch-1.txt %tmp-launch-2.txt] [
    delete file
]

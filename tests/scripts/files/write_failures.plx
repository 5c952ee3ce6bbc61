; Failures to write are failures: write and save used to ignore the results
; of writing and closing, so a full device looked like success.
print write %/dev/full "x"                    ; expect: none
print write/append %/dev/full "x"             ; expect: none
print save %/dev/full "x"                     ; expect: none
print save %/dev/full/x "x"                   ; expect: none
make-dir %tmp-failures
write %tmp-failures/keep.txt "old"
print save %tmp-failures/keep.txt [a b]       ; expect: tmp-failures/keep.txt
print read %tmp-failures/keep.txt             ; expect: a b
; A name holding NUL never reaches the system cut short (it used to write
; the file `a`): each native fails as for a file it cannot open.
nul-name: to-file "tmp-failures/a^@b.txt"
print write nul-name "x"                      ; expect: none
print save nul-name "x"                       ; expect: none
print read nul-name                           ; expect: none
print exists? nul-name                        ; expect: false
print exists? %tmp-failures/a                 ; expect: false
print error? try [load nul-name]              ; expect: true
print error? try [do nul-name]                ; expect: true
set-env "PLEXA_NUL" "a^@b" print get-env "PLEXA_NUL"   ; expect: none
set-env "PLEXA_NUL" "ab" print get-env "PLEXA_NUL^@x"  ; expect: none
print get-env "PLEXA_NUL"                     ; expect: ab
delete %tmp-failures/keep.txt

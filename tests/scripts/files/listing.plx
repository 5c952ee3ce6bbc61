; Directory listings: a directory named with a trailing / (or ending in . or ..)
; is listed, subdirectories with a trailing /; one named without it is an error.
print mold sort read %listing/                 ; expect: [%a.txt %sub/]
print mold sort read %listing/sub/..           ; expect: [%a.txt %sub/]
print mold read %listing/sub/.                 ; expect: [%b.txt]
print mold load %listing/sub/                  ; expect: [%b.txt]
print not none? find read %. %listing/         ; expect: true
print mold read %listing/no-such-dir/          ; expect: none

; The error names the directory's absolute path.
e: disarm try [read %listing]
print e/id                                     ; expect: cannot-open
print equal? e/arg1 form clean-path %listing   ; expect: true
e: disarm try [load %listing/sub]
print e/id                                     ; expect: cannot-open
print equal? e/arg1 form clean-path %listing/sub   ; expect: true

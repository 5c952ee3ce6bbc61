PLEXA [title: "Demo" version: 1 title: "Second"]
; The header of the script being run fills system/script; the first title counts.
print system/script/title                  ; expect: Demo
print mold system/script/header            ; expect: [title: "Demo" version: 1 title: "Second"]

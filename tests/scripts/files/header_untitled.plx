plexa [title: 5]
; A title that is not text leaves the script untitled.
print system/script/title                  ; expect: Untitled
print block? system/script/header          ; expect: true

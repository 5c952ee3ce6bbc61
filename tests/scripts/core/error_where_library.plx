; Code in a file run with `do` is reported with that file's lines; a long
; failing expression is cut to one line of about 100 characters.
do %error_where_library.src
print error? try [take-nothing "x"]   ; expect: true
take-nothing "x"
; expect-stderr: ** Script error: past-end
; expect-stderr: ** In: take-nothing (./error_where_library.src, line 6)
; expect-stderr: ** Code: ... first []
; expect-exit: 1

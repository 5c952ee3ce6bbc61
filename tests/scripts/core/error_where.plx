#!/usr/bin/env plexa-view
PLEXA [
    title: "Where errors happen"
]
; An error that reaches the top level is followed by the functions it was
; raised in (innermost first) with the script's file and line, and by the
; failing expression; the line counts the #! line and the header. Errors
; caught by try print nothing and keep their value.
check: func [x] [
    if x > 2 [
        x / 0
    ]
    x
]
main: func [] [
    loop 3 [check 1]
    check 5
]
e: disarm try [main]
print [e/id mold e/near]        ; expect: zero-divide [main]
main
; expect-stderr: ** Script error: divide-by-zero
; expect-stderr: ** In: check <- main (error_where.plx, line 11)
; expect-stderr: ** Code: x / 0
; expect-exit: 1

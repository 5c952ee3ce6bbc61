; A long failing expression is cut to one line of about 100 characters.
length? [
    aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffffff
    gggggggggg hhhhhhhhhh iiiiiiiiii jjjjjjjjjj kkkkkkkkkk
] + none
; expect-stderr: ** Script error: cannot-use add block!
; expect-stderr: ** In: error_where_long.plx, line 2
; expect-stderr: ** Code: length? [aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffffff gggggggggg hhhhhhhhhh ...
; expect-exit: 1

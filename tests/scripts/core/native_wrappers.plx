; Functions whose body only hands its arguments to a native (the library's
; append is one) behave exactly as running that body would.
wrap: func [series value /only /dup count] compose [do (:insert-at-tail) series :value only dup count]
b: copy [1]
wrap b [2 3] wrap/only b [4] wrap/dup b 0 2
print mold b                                 ; expect: [1 2 3 [4] 0 0]
s: copy "x" wrap/dup s "ab" 2
print s                                      ; expect: xabab
; A function handed over as the series is called by the body's plain word
; (and its result refused); as the value it is taken as it is.
seven: does [7]
print length? wrap copy [] :seven            ; expect: 1
print type? first append copy [] :seven      ; expect: function
r: try [wrap :seven 1]
print type? r                                ; expect: error
; The body's `do` is looked up where the body runs, every call.
shout: func [series value /only /dup count] compose [do (:insert-at-tail) series :value only dup count]
loud: make object! [
    do: func [f s v o d c] [append s "!" s]
    bound: func [series value /only /dup count] compose [do (:insert-at-tail) series :value only dup count]
]
print loud/bound copy "a" "b"                ; expect: a!
; A body changed after the function was made runs as changed.
print mold shout copy [1] 2                  ; expect: [1 2]
change/only at second :shout 4 [99]
print mold shout copy [1] 2                  ; expect: [1 99]
clear skip second :wrap 2
print type? try [wrap copy [] 6]             ; expect: error

; to the string, block, word and path types, datatype! and bitset!.
print mold to string! 1.5                    ; expect: "1.5"
print [mold to string! #{41} length? to string! #{41}]   ; expect: "#{41}" 5
s: next "abc"
print [same? s to string! s  mold to string! %a/b  mold to string! [a "b" 1]]
; expect: true "a/b" "a b 1"
print mold reduce [to binary! next "abc" to binary! #"a" to binary! 1.2.3 to binary! 12]
; expect: [#{6263} #{61} #{010203} #{3132}]
b: to block! next "x a b"
print [mold b length? b]                     ; expect: [a b] 2
print mold reduce [to block! 5 to block! [1] to block! first [(1 2)]]   ; expect: [[5] [1] [(1 2)]]
print mold to block! "plexa [title: {t}] 1 2"   ; expect: [1 2]
p: to paren! next [1 2 3]
print mold p                                 ; expect: (2 3)
print mold to paren! "a"                     ; expect: ("a")
print mold reduce [to word! next "xab" to set-word! 'a to get-word! "b" to lit-word! 12 to refinement! "r"]
; expect: [ab a: :b '12 /r]
print mold to word! 1.5                      ; expect: 1.5
; A piece of digits only is an integer, so "007" reads as 7.
print mold to path! "a//b/007/c3/"           ; expect: a/b/7/c3
print mold reduce [to path! next [x y z] to set-path! 'w to get-path! 5 to lit-path! [a]]
; expect: [y/z w: : 'a]
print mold reduce [to file! next "xab" to file! 12 to url! "http://a" to email! 'a@b]
; expect: [%ab %12 http://a a@b]
u: http://a
print same? u to url! u                      ; expect: true
print mold reduce [to issue! "ab" to tag! "b" to tag! <a>]   ; expect: [#ab <b> <<a>>]
print mold reduce [to datatype! "integer!" to datatype! "INTEGER!" to datatype! "integer" to datatype! 'block!]
; expect: [integer! integer! none! block!]
print mold to datatype! "series!"            ; expect: block!
print mold to datatype! money!               ; expect: money!
print mold to datatype! "bitset!"            ; expect: bitset!
print mold to datatype! "set-path!"          ; expect: set-path!
print mold reduce [to-integer "5" to-pair 2 to-hash 1 to-list [1] to-typeset "a b"]
; expect: [5 2x2 [1] [1] [a b]]
print mold reduce [to-date 0 to-money 1 to-issue "x" to-paren 1]   ; expect: [1-Jan-1970 $1.00 #x (1)]
print mold to none! 5                        ; expect: 5
print mold to 5 "x"                          ; expect: "x"

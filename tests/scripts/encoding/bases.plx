; enbase and debase in bases 64, 16 and 2, dehex and to-hex.

; Base 64 with its fill characters; binaries are read whole, strings from
; their position; other values give an empty string.
print enbase {abc}                      ; expect: YWJj
print enbase {ab}                       ; expect: YWI=
print enbase {a}                        ; expect: YQ==
print mold enbase {}                    ; expect: ""
print enbase next {abcd}                ; expect: YmNk
print enbase next #{616263}             ; expect: YWJj
print mold enbase 42                    ; expect: ""
print enbase/base {a} 7                 ; expect: YQ==
; RFC 4648 test vectors, and bytes that reach the last alphabet characters.
foreach [plain coded] [
    "" "" "f" "Zg==" "fo" "Zm8=" "foo" "Zm9v" "foob" "Zm9vYg==" "fooba" "Zm9vYmE=" "foobar" "Zm9vYmFy"
][
    if coded <> enbase plain [print ["enbase" mold plain]]
    if plain <> as-string debase coded [print ["debase" mold coded]]
]
print enbase #{FBFF}                    ; expect: +/8=
; No line breaks, however long the result.
long: copy ""
loop 100 [append long "xyz"]
print length? enbase long               ; expect: 400
print enbase/base {a} 16                ; expect: 61
print enbase/base #{00FF7F} 16          ; expect: 00FF7F
print enbase/base {a} 2                 ; expect: 01100001
print enbase/base #{80FF} 2             ; expect: 1000000011111111

; Base 64 skips everything outside the alphabet, fill and line breaks too;
; leftover bits are dropped.
print mold debase {YWJj}                ; expect: #{616263}
print mold debase {YW Jj}               ; expect: #{616263}
print mold debase "YWJj^/ZA=="          ; expect: #{61626364}
print mold debase {+/8=}                ; expect: #{FBFF}
print mold debase {Y}                   ; expect: #{}
print mold debase next {xYWJj}          ; expect: #{616263}
print mold debase #{616263}             ; expect: #{}
; Base 16 takes pairs without skipping: a blank shifts the pairing and counts
; as 0; an odd last character is ignored.
print mold debase/base {6162} 16        ; expect: #{6162}
print mold debase/base {616} 16         ; expect: #{61}
print mold debase/base {aBcD} 16        ; expect: #{ABCD}
print mold debase/base {61 62} 16       ; expect: #{6106}
print mold debase/base {zz} 16          ; expect: #{00}
; Base 2 skips anything but 0 and 1 and drops leftover bits.
print mold debase/base {0110 0001 01} 2 ; expect: #{61}
print mold debase/base {1111111100000001} 2 ; expect: #{FF01}

; dehex: %XX with both digits inside the text; everything else as it is.
print mold dehex {a%20b%2}              ; expect: "a b%2"
print mold dehex {%41%4a%zz+%}          ; expect: "AJ%zz+%"
print mold dehex next {x%41}            ; expect: "A"
print mold dehex 42                     ; expect: 42

; to-hex: eight upper-case digits of the low 32 bits.
print mold to-hex 255                   ; expect: #000000FF
print mold to-hex -1                    ; expect: #FFFFFFFF
print mold to-hex 4294967296            ; expect: #00000000
print mold to-hex 4294967297            ; expect: #00000001
print mold to-hex #"A"                  ; expect: #00000041
print mold to-hex 2.5                   ; expect: #00000003
print mold to-hex -2.5                  ; expect: #FFFFFFFD
print mold to-hex 1.4                   ; expect: #00000001
print mold to-hex "10"                  ; expect: #00000000
print mold type? to-hex 1               ; expect: issue!

; Text matching: literals, letter case, whitespace skipping, alternatives and
; backtracking. Results are printed as rows of logic values.
print [parse "abc" ["abc"]  parse "abc" ["ab"]  parse "abc" ["abcd"]]        ; expect: true false false
print [parse "ABC" ["abc"]  parse/case "ABC" ["abc"]  parse/case "abc" ["abc"]]  ; expect: true false true
print [parse "AbC" [#"a" #"B" #"c"]  parse/case "AbC" [#"A" #"b" #"C"]  parse/case "AbC" [#"a" #"b" #"c"]]  ; expect: true true false

; Without /all, tab, line feed, carriage return and space are skipped before
; each element, but never after the last one.
print [parse "a b" ["a" "b"]  parse/all "a b" ["a" "b"]  parse " ^-^/^Ma" ["a"]]   ; expect: true false true
print [parse "a " ["a"]  parse "a " ["a" end]  parse "   " [end]  parse "" []]     ; expect: false true true true
print [parse "a" []  parse "a" [[]]]                                             ; expect: false false
; Other bytes are not whitespace.
print parse "a^@b" ["a" "b"]    ; expect: false

; The first alternative that succeeds wins, even if the rest of the input is left.
print [parse "ab" ["a" | "ab"]  parse "ab" [["a" | "ab"] end]  parse "ab" ["ab" | "a"]]  ; expect: false false true
; A failed sequence restores the position for the next alternative.
print [parse "abd" ["ab" "c" | "a" "bd"]  parse "abd" [["ab" "c" | "ab"] "d"]]  ; expect: true true
print parse "x" ["a" | "b" | "c"]          ; expect: false
print parse "c" ["a" | "b" | "c"]          ; expect: true
; An empty alternative always succeeds.
print [parse "" ["a" |]  parse "b" ["a" | ] ]   ; expect: true false

; Words name rules: a block is a sub-rule, text and characters are literals.
digit: make bitset! "0123456789"
number: [some digit]
sign: #"-"
unit: "px"
print [parse "-12px" [opt sign number unit]  parse "12" [opt sign number unit]]  ; expect: true false
; A sub-rule starts from its head whatever the block's position.
print [parse "xab" next ["x" "ab"]  parse "ab" next ["x" "ab"]]  ; expect: true false

; Bitsets test bit (c and 7) of byte (c >> 3).
hex: make bitset! "0123456789abcdefABCDEF"
print [parse "c0FFee" [some hex]  parse "c0fg" [some hex]]   ; expect: true false
; Bitsets are exact even without /case; whitespace between bytes is still skipped.
lower: make bitset! "abc"
print [parse "ABC" [some lower]  parse "a b c" [some lower]  parse/all "a b c" [some lower]]  ; expect: false true false

; Binary input matches byte by byte like text.
print [parse #{616263} ["abc"]  parse #{616263} [#"a" 2 skip]  parse #{00FF} [2 skip]]  ; expect: true true true
print [parse #{0102} [#{0102}]  parse #{0102} [#{01} #{02}]  parse #{0103} [#{0102}]]  ; expect: true true false
; A binary rule on text input fails.
print parse "ab" [#{6162}]               ; expect: false

; Other text types are parsed as text; literal files and tags do not match text.
print [parse %dir/file.txt [thru "." "txt"]  parse http://a.b ["http://" to end]  parse <b> ["b"]]  ; expect: true true true
print [parse "a.txt" [%a.txt]  parse "b" [<b>]]   ; expect: false false

; Input must be a string type, binary or block; rules must be a block.
print [parse 12 []  parse 'word []  parse "abc" none  parse "abc" "b"  parse "abc" 1]  ; expect: false false false false false
print parse/all "abc" none              ; expect: false

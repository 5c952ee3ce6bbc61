; Block input: datatypes, words, literal values and into.
print [parse [a 1 "x" 2.5 #"c"] [word! integer! string! decimal! char!]  parse [1] [string!]]  ; expect: true false
; Pseudo-types match the type whose code they carry; code 0 matches anything.
print [parse [[1] 1] [series! number!]  parse ["x"] [series!]  parse [1.5] [number!]]  ; expect: true false false
print [parse [a "b" 1] [any-type! any-type! any-type!]  parse [x] [none!]  parse [] [any-type!]]  ; expect: true true false
; Datatype values in the rules (not words) behave the same on blocks and
; match any byte of text.
print [parse [1] reduce [integer!]  parse "ab" reduce [string! block!]  parse [integer!] [integer!]  parse reduce [integer!] [integer!]]  ; expect: true true false true

; Words without a value match words of that name; lit-words and get-words
; match any word type, ignoring case.
print [parse [a b] ['a 'b]  parse [a b] [a b]  parse [A b] [a 'B]]       ; expect: true true true
print [parse [a: :b 'c /d] ['a 'b 'c 'd]  parse [a] [:a]  parse [a] ['b]]  ; expect: true true false
print [parse "ab" ['a 'b]  parse "a" [:a]]                                ; expect: false false
; A word holding a word, lit-word or datatype matches through its value; other
; values leave the word to match itself.
w: 'x
k: integer!
v: 5
print [parse [x] [w]  parse [3] [k]  parse [5] [v]  parse [v] [v]]       ; expect: true true false true

; Literal items: equal? without /case, exact comparison with it.
; (An integer in the rules is a count, so numbers are matched by decimals here.)
print [parse ["ABC" #"A" 1] ["abc" #"a" 1.0]  parse/case ["ABC"] ["abc"]  parse/case [#"A"] [#"a"]]  ; expect: true false false
print [parse/case [1] [1.0]  parse/case ["abc" 2.0] ["abc" 2.0]  parse [1x2 3.4.5] [1x2 3.4.5]]  ; expect: false true true
; A block in the rules is always a sub-rule, never a literal.
print [parse [[a]] [[a]]  parse [[a]] [[[a]]]  parse [[a]] [into [a]]]     ; expect: false false true
; Whitespace is never skipped for block input (strings are values here).
print parse [" a"] ["a"]                 ; expect: false

; into parses the nested series to its tail.
print [parse [1 [2 3]] [integer! into [integer! integer!]]  parse [1 [2 3]] [integer! into [integer!]]]  ; expect: true false
print [parse [(1 x)] [into [integer! word!]]  parse ["ab c"] [into ["ab" "c"]]  parse/all ["ab c"] [into ["ab" "c"]]]  ; expect: true true false
inner: [some integer!]
print [parse [[1 2]] [into inner]  parse [[1]] [into integer!]  parse "abc" [into ["abc"]]  parse [] [into []]]  ; expect: true false false false
print [parse [#{0102}] [into [#{01} #{02}]]  parse [%a.b] [into ["a" to end]]  parse [1] [into []]]  ; expect: true true false
; Nested captures see the nested series.
parse [x [a b c]] [word! into [skip copy rest to end]]
print mold rest                          ; expect: [b c]

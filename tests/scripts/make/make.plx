; make with a datatype, and make with a prototype value.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
s: make string! 100
print [mold s length? s]                     ; expect: "" 0
print mold reduce [make string! next "abc" make string! 1.5 make string! [a b]]
; expect: ["bc" "1.5" "a b"]
t: "abc"
print same? t make string! t                 ; expect: false
b: [a b]
print same? b make block! b                  ; expect: true
print mold reduce [make block! 10 make block! "x" make block! none]   ; expect: [[] ["x"] [none]]
bin: #{01}
print same? bin make binary! bin             ; expect: true
print mold reduce [make binary! next "abc" make binary! 10 make binary! 5.5]  ; expect: [#{6263} #{} #{}]
print mold reduce [make integer! 5 make integer! "5" make decimal! 2.5 make decimal! 2]  ; expect: [5 0 2.5 0.0]
print mold reduce [make tuple! [1 2 3] make pair! "3x4" make word! "w" make set-word! 'v]
; expect: [1.2.3 3x4 w v:]
print mold reduce [make file! next "xab" make file! 12]    ; expect: [%ab %12]
; Datatypes with no make rule are returned themselves.
print mold reduce [make char! 65 make paren! [a] make url! "x" make logic! 1]
; expect: [char! paren! url! logic!]
; make money! converts as to does (it once returned the datatype).
print mold reduce [make money! 5 make money! 2.5 make money! "$8.17"]   ; expect: [$5.00 $2.50 $8.17]
bs: make bitset! "abc"
print mold bs
; expect: make bitset! #{
; expect: 0000000000000000000000000E00000000000000000000000000000000000000
; expect: }
print mold make bitset! next "a^(80)b"
; expect: make bitset! #{
; expect: 0000000000000000000000000400000000000000000000000000000000000000
; expect: }
; A block is read as charset reads it.
print (mold make bitset! [#"a" "bc"]) = mold bs   ; expect: true
print (mold to bitset! [#"a" "bc"]) = mold bs     ; expect: true
print mold make bitset! 5
; expect: make bitset! #{
; expect: 0000000000000000000000000000000000000000000000000000000000000000
; expect: }
err [make routine! [] [] "f"]                ; expect: invalid-arg routine! none
err [make struct! 5 none]                    ; expect: invalid-arg struct! none

; Functions: the body is bound to the parameters.
f: make function! [x y] [x * y]
print f 3 4                                  ; expect: 12
g: make function! [a /b c] [either b [c] [a]]
print [g 1 g/b 1 2]                          ; expect: 1 2
; A paren after the body presets the first parameter; a call with no
; arguments (through apply) still sees it.
h: make function! [x] [x] (5)
print [apply :h [] h 1 apply :h []]          ; expect: 5 1 5

; Prototypes: an empty series of the prototype's type, or the prototype.
p: make "abc" 10
print [mold p same? p "abc"]                 ; expect: "" false
print mold reduce [make #{01} none make [1 2] 4 make first [(a)] none]  ; expect: [#{} [] ()]
print mold reduce [make 5 6 make 'w none make 1.2.3 [4]]   ; expect: [5 w 1.2.3]

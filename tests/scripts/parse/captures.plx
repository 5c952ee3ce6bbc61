; Captures (copy, set), set-words marking positions, and parens.
parse "abc" [copy y to "b" to end]
print y                                   ; expect: a
parse "abc" [copy y none to end]
print mold y                              ; expect: none
parse "a  b" [copy y to end]
print mold y                              ; expect: "a  b"
; A capture makes a new series of the input's kind.
s: "hello"
parse s [copy y 4 skip skip]
append y "!"
print [s y]                               ; expect: hello hell!
parse #{010203} [skip copy b 2 skip]
print [mold b type? b]                    ; expect: #{0203} binary
parse %dir/name.txt [copy f to "/" skip copy g to end]
print [mold f mold g]                     ; expect: %dir %name.txt
parse [1 2 3 a b] [copy blk some integer! to end]
print mold blk                            ; expect: [1 2 3]
; A failing capture leaves its word alone.
y: 'untouched
print parse "abc" [copy y "x" | to end]   ; expect: true
print y                                   ; expect: untouched

; set takes the value where the match started; at the tail it gives none.
parse [1 x "s"] [set a integer! set b word! set c string! set d opt integer!]
print mold reduce [a b c d]               ; expect: [1 x "s" none]
parse [[1 2] 3] [set e block! skip]
print mold e                              ; expect: [1 2]

; Set-words hold the input at the current position.
parse "abc" [skip p: to end]
print mold p                              ; expect: "bc"
print same? head p head "abc"             ; expect: false
t: "xyz"
parse t [2 skip q: skip]
print [same? head q t index? q]          ; expect: true 3
parse [a b c] [skip r: to end]
print mold r                              ; expect: [b c]

; Targets inside a function go to its locals.
f: func [s /local w] [parse s [copy w to end] w]
print f "xyz"                             ; expect: xyz
print value? 'w                           ; expect: false

; Parens run each time they are reached, also in alternatives that fail.
log: copy []
parse "ab" [["a" (append log 1) "x"] | "ab" (append log 2)]
print mold log                            ; expect: [1 2]
n: 0
parse "aaa" [some ["a" (n: n + 1)]]
print n                                   ; expect: 3
; Parens consume nothing and always succeed, whatever they return.
print parse "a" [(false) "a" (none)]      ; expect: true
; A paren may change the input; matching goes on from the same offset.
s: "a-b-c"
parse s [any [to "-" m: (change m " ") skip] to end]
print s                                   ; expect: a b c

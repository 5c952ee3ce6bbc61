; Errors out of parse, deep recursion, and exits from parens.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
; A failing rule never raises; set on text or binary input does.
print parse "abc" [set x "z" | to end]   ; expect: true
err [parse "abc" [set x skip]]           ; expect: invalid-arg set none
err [parse #{01} [set x skip]]           ; expect: invalid-arg set none
; Errors raised in parens unwind out of parse.
err [parse "a" [(1 / 0)]]                ; expect: zero-divide none none
err [parse "a" ["a" (no-such-word)]]    ; expect: no-value not-defined no-such-word
                                         ; expect-stderr: ** not-defined 'no-such-word' idx=1 len=1 root?=0 near: no-such-word
print catch [parse "abc" [skip (throw 'caught)] 'missed]   ; expect: caught
; Words in rules are looked up, never evaluated: an unknown word is a literal.
print parse "a" [no-such-rule | "a"]     ; expect: true

; Rules that call themselves without end, or too deeply, end in stack-overflow.
r: [r]
err [parse "a" r]                        ; expect: stack-overflow stack-overflow none
; Deep but finite recursion works.
s: copy ""
loop 20000 [append s "a"]
nest: ["a" nest | end]
print parse s nest                       ; expect: true
b: copy []
loop 20000 [b: reduce [b]]
deep: [into deep | end]
print parse b deep                       ; expect: true
; Moderate depth is fine, and parse works again after an overflow.
print parse "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" nest  ; expect: true

; break and return in a paren stop parse at once and leave through it.
log: copy []
loop 3 [parse "abc" [some [skip (append log 1 break)]] append log 2]
print mold log                           ; expect: [1]
f: func [] [parse "abc" [some [skip (return 42)]] 7]
print f                                  ; expect: 42

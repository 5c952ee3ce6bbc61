; Constants, aliases and the small value functions of the library.
print [on off yes no zero]                    ; expect: true false true false 0
print mold reduce [null bs tab newpage escape cr lf]  ; expect: [#"^@" #"^H" #"^-" #"^L" #"^[" #"^M" #"^/"]
print mold reduce [slash backslash crlf]      ; expect: [#"/" #"\" "^M^/"]
print same? PLEXA system                      ; expect: true
print [min 3 4 max 3 4 abs -2]                ; expect: 3 4 2
print [empty? [] empty? next [1] empty? [1]]  ; expect: true true false
print [! false ! 1]                           ; expect: true false
print [closure! = function! none? about view? pro? net-watch]   ; expect: true true true false false

print [sign? -2.5 sign? 0 sign? 3 sign? -$1]  ; expect: -1 0 1 -1
print mold as-pair 3 4                        ; expect: 3x4
print mold as-pair 2.9 -1                     ; expect: 2x-1
print [mod 7 3 mod -7 3 mod 7 -3]             ; expect: 1 2 1
print [modulo -7 3 modulo 6 3]                ; expect: 2 0
print [found? find [1 2] 2 found? find [1 2] 3]   ; expect: true false
print [true? 0 true? none true? false]        ; expect: true false false
print mold also 1 2                           ; expect: 1
print mold quote (1 + 2)                      ; expect: (1 + 2)
print mold quote word                         ; expect: word

n: 5
print [++ n n -- n n]                         ; expect: 5 6 6 5
s: [a b]
++ s
print mold s                                  ; expect: [b]
-- s
print mold s                                  ; expect: [a b]
unset 'fresh
print mold default fresh 7                    ; expect: 7
print mold default fresh 8                    ; expect: 7
maybe: none
print mold default maybe "x"                  ; expect: "x"

; ?? and PROBE print and return.
x: [1 "a"]
y: ?? x                                       ; expect: x: [1 "a"]
print same? x y                               ; expect: true
print probe 1 + 1                             ; expect: 2
                                              ; expect: 2

print mold throw-on-error [1 + 1]             ; expect: 2
print error? catch [throw-on-error [1 / 0]]   ; expect: true
print mold attempt [1 / 0]                    ; expect: none

o: make object! [a: 1 b: 2]
t: make object! [a: none b: 5 c: 3]
resolve t o
print mold values-of t                        ; expect: [1 5 3]
resolve/all t o
print mold values-of t                        ; expect: [1 2 3]
resolve/all/only t make object! [a: 9 c: 9] [c]
print mold values-of t                        ; expect: [1 2 9]

print [component? 'core component? 'view component? 'pro]   ; expect: true true false
queue-boot [print "first"]
queue-boot [print "second"]
free-boot                                     ; expect: first
                                              ; expect: second
print mold boot-list                          ; expect: []
usage                                         ; expect: Usage: plexa-view [options] [script]
                                              ; expect:   -s file   run script
                                              ; expect:   -q        quiet
                                              ; expect:   --do code run code

; The natives put back after start-up, and the script functions kept.
print [native? :forall native? :forskip native? :round native? :apply]   ; expect: true true true true
print [native? :func native? :does function? :has function? :append]     ; expect: true true true true
print [value? 'action value? 'infix value? 'native]                      ; expect: false false true
print [1 + 2 * 3 7 // 4 2 ** 3 5 <> 6 1 < 2 true and false]              ; expect: 9 3 8.0 true true false
print op? :add                                ; expect: true

; One-argument maths, negate and absolute, number tests and random.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print [square-root 16 exp 0 log-e 1 log-10 1000 log-2 8 log-2 1024]
; expect: 4.0 1.0 0.0 3.0 3.0 10.0
print [sine 90 cosine 0 sine 0 arcsine 1 arccosine 1 arctangent 1]
; expect: 1.0 1.0 0.0 90.0 0.0 45.0
print (tangent 45) - 1 < 1e-15  ; expect: true
x: square-root -1
print x = x                     ; expect: false
err [square-root "a"]           ; expect: expect-arg square-root value
err [sine none]                 ; expect: expect-arg sine value

print [negate 5 negate -1.5 negate 1x-2 negate $1 negate 1:30]
; expect: -5 1.5 -1x2 -$1.00 -1:30
print negate -9223372036854775808   ; expect: -9223372036854775808
print [absolute -5 absolute -1.5 absolute 3]
; expect: 5 1.5 3
print absolute -9223372036854775808 ; expect: -9223372036854775808
; Values the two do not handle come back unchanged.
print mold negate "a"            ; expect: "a"
print [absolute -1x-1 absolute negate $1]
; expect: -1x-1 -$1.00

print [even? 2 even? 3 even? 2.0 odd? -3 odd? 4 odd? 1.0]
; expect: true false false true false false
print [zero? 0 zero? 0.0 zero? -0.0 zero? $0 zero? 0:00 zero? 1]
; expect: true true true false false false
print [positive? 1 positive? 0 positive? 0.5 positive? $1 negative? -0.5 negative? 0 negative? "a"]
; expect: true false true false true false false

print [random 1 random 0 random -5 random 1.5 random 1x1 random 0.0.1]
; expect: 1 0 0 1.5 1x1 0.0.0
x: random 10
print (x >= 1) and (x <= 10)    ; expect: true
x: random 3x1000
print [x = minimum x 3x1000  x = maximum x 1x1]  ; expect: true true
print mold random "abc"          ; expect: "abc"
; random as the boot script defines it, with its /seed refinement.
random: native [value /seed]
print mold random/seed 42        ; expect: none
a: random 1000  b: random 1000
random/seed 42
print [(random 1000) = a (random 1000) = b]  ; expect: true true

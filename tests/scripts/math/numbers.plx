; Integer and decimal arithmetic: wrapping, exact and inexact division,
; remainders, powers, zero divisors and the cannot-use naming rule.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print mold 7 / 2               ; expect: 3.5
print mold 6 / 2               ; expect: 3
print mold -6 / 3              ; expect: -2
print mold 7 // 2              ; expect: 1
print mold -7 // 2             ; expect: -1
print mold 7 // -2             ; expect: 1
print mold 2 ** 10             ; expect: 1024.0
print mold 2 + 3 * 4           ; expect: 20
print 9223372036854775807 + 1  ; expect: -9223372036854775808
print -9223372036854775808 - 1 ; expect: 9223372036854775807
print 4611686018427387904 * 4  ; expect: 0
; The one quotient with no integer form becomes a decimal; its remainder is 0.
print (-9223372036854775808 / -1) = 9223372036854775808.0  ; expect: true
print -9223372036854775808 // -1                         ; expect: 0
print mold 1 + 0.5             ; expect: 1.5
print mold 0.5 * 4             ; expect: 2.0
print mold 7.5 // 2            ; expect: 1.5
print mold -7.5 // 2           ; expect: -1.5
print mold 2.0 ** 0.5 = square-root 2  ; expect: true
err [1 / 0]                    ; expect: zero-divide none none
err [1 // 0]                   ; expect: zero-divide none none
err [1.5 / 0]                  ; expect: zero-divide none none
err [1 / 0.0]                  ; expect: zero-divide none none
; A decimal remainder by zero is NaN, not an error.
x: 7 // 0.0
print x = x                    ; expect: false
; cannot-use names the left operand unless it is a number, time, date or money.
err [1 + "a"]                  ; expect: cannot-use add string!
err ["a" + 1]                  ; expect: cannot-use add string!
err [none - 1]                 ; expect: cannot-use subtract none!
err [1 + #"a"]                 ; expect: cannot-use add char!
err [#"a" * 2]                 ; expect: cannot-use multiply char!
err [2 ** $1]                  ; expect: cannot-use power money!
err [[1] // 2]                 ; expect: cannot-use remainder block!
err [1.5 - 1:00]               ; expect: cannot-use subtract time!
err [multiply 1x1 "a"]         ; expect: cannot-use multiply pair!

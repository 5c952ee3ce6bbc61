; Pair, tuple and char arithmetic.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print 1x2 + 3x4                ; expect: 4x6
print 3x4 - 1x6                ; expect: 2x-2
print 3x4 * 2x3                ; expect: 6x12
print 7x-7 / 2x2               ; expect: 3x-3
print 5x5 + 1.5                ; expect: 7x7
print 5x5 - 1.5                ; expect: 3x3
print 5x5 * 1.5                ; expect: 7x7
print 7x-7 / 2                 ; expect: 3x-3
print 2 * 3x4                  ; expect: 6x8
print 1.5 + 3x4                ; expect: 5x6
print 1x1 / 0                  ; expect: -9223372036854775808x-9223372036854775808
print 9223372036854775807x0 + 1x0  ; expect: -9223372036854775808x0
err [4x6 / 2x0]                ; expect: zero-divide none none
err [2 - 3x4]                  ; expect: cannot-use subtract pair!
err [2 / 1x1]                  ; expect: cannot-use divide pair!
err [1x1 // 1x1]               ; expect: cannot-use remainder pair!

; Tuple with tuple: wrapping sums, capped products, zero for a zero divisor.
print 200.100.50 + 100.100.100 ; expect: 44.200.150
print 10.20.30 - 5.30.40       ; expect: 5.246.246
print 10.20.30 * 30.2.10       ; expect: 255.40.255
print 100.20.30 / 7.0.4        ; expect: 14.0.7
print 100.20.30 // 7.0.4       ; expect: 2.0.2
print 1.2.3 ** 1.2.3           ; expect: 0.0.0
; The shorter tuple lends its hidden fourth byte (255) to the longer length.
print 1.2.3 + 1.2.3.4          ; expect: 2.4.6.3
print 1.2.3.4.5 - 1.1.1        ; expect: 0.1.2.5.5
; Tuple with number: clamped into 0..255, the decimal truncated first.
print 200.100.50 + 100         ; expect: 255.200.150
print 10.20.30 - 15            ; expect: 0.5.15
print 10.20.30 * 20            ; expect: 200.255.255
print 10.20.30 * 1.5           ; expect: 10.20.30
print 10.20.30 // 7            ; expect: 3.6.2
print 10.20.30 // 0            ; expect: 0.0.0
print 10.20.30 ** 2            ; expect: 10.20.30
print 10.20.30 / 4             ; expect: 2.5.7
print 10.20.30 / 2.5           ; expect: 4.8.12
print 10.20.30 / 0             ; expect: 0.0.0
print 1.2.3.4.5 + 1            ; expect: 2.3.4.5.6
print 1.5 * 10.20.30           ; expect: 15.30.45
print 20 * 10.20.30            ; expect: 200.255.255
print -2 * 10.20.30            ; expect: 0.0.0
print (1.2.3 + 1) = 2.3.4      ; expect: true
err [2 + 1.2.3]                ; expect: cannot-use add tuple!
err [1.2.3 + "a"]              ; expect: cannot-use add tuple!

print mold #"a" + 1            ; expect: #"b"
print mold #"b" - 1            ; expect: #"a"
print mold #"a" + 256          ; expect: #"a"
print mold #"a" - 256          ; expect: #"a"
err [1 + #"a"]                 ; expect: cannot-use add char!
err [#"a" + 1.0]               ; expect: cannot-use add char!
err [#"a" + #"b"]              ; expect: cannot-use add char!

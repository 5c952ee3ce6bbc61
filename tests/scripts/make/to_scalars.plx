; to logic!, integer!, decimal!, char!, money!, tuple! and pair!.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print mold reduce [to logic! 0 to logic! none to logic! "" to logic! false]  ; expect: [true false true false]
print mold reduce [to integer! " 12 " to integer! "  -7" to integer! next "a+5"]  ; expect: [12 -7 5]
print mold reduce [to integer! 2.9 to integer! -2.9 to integer! $3.99 to integer! $-3.99]  ; expect: [2 -2 3 -3]
print mold reduce [to integer! true to integer! #"A" to integer! 3x4 to integer! 1:00:30.9 to integer! [1]]
; expect: [1 65 3 3630 0]
print to integer! "99999999999999999999"     ; expect: 9223372036854775807
print to integer! 1e300                      ; expect: -9223372036854775808
; Text that is not wholly a literal of the target raises, naming the target
; (to-integer "12abc" once gave 12, to-decimal "x" 0.0, to-money "8.17" $0.00).
err [to integer! "abc"]                      ; expect: invalid-arg integer! abc
err [to integer! ""]                         ; expect: invalid-arg integer!
err [to integer! "12abc"]                    ; expect: invalid-arg integer! 12abc
err [to integer! "1.5"]                      ; expect: invalid-arg integer! 1.5
err [to decimal! "x"]                        ; expect: invalid-arg decimal! x
err [to decimal! "1 2"]                      ; expect: invalid-arg decimal! 1 2
err [to money! "8.17x"]                      ; expect: invalid-arg money! 8.17x
err [to pair! "3x"]                          ; expect: invalid-arg pair! 3x
err [to pair! "junk"]                        ; expect: invalid-arg pair! junk
err [to tuple! "1.2.x"]                      ; expect: invalid-arg tuple! 1.2.x
print mold reduce [to decimal! 1:30 to decimal! " -2.5e2 " to decimal! ".5" to decimal! "7"]
; expect: [5400.0 -250.0 0.5 7.0]
print mold reduce [to decimal! 3 to decimal! $1.25 to decimal! 0:00:00.5 to decimal! true]
; expect: [3.0 1.25 0.5 0.0]
print mold reduce [to char! 321 to char! next "xyz" to char! "" to char! 1.5]
; expect: [#"A" #"y" #"^@" #"^@"]
print mold reduce [to money! 1.234 to money! 1.235 to money! -1.235 to money! 5 to money! "$5"]
; expect: [$1.23 $1.24 -$1.24 $5.00 $5.00]
print mold reduce [to-money "8.17" to-money " -$0.50" to-money "$-2" to-money "3"]
; expect: [$8.17 -$0.50 -$2.00 $3.00]

print mold to tuple! "1.2"                   ; expect: 1.2.0
print mold to tuple! "300.2.3.4.5"           ; expect: 255.2.3.4.5
print mold to tuple! "1.2.3.4.5.6.7.8.9.10.11"   ; expect: 1.2.3.4.5.6.7.8.9.10
t: to tuple! 255
print [mold t length? t]                     ; expect: 0.0.0 3
print mold reduce [to tuple! 16909060 to tuple! 3.6 to tuple! #"A" to tuple! 3x4]
; expect: [1.2.3.4 0.0.0.4 0.0.0.65 3.4.0]
print mold reduce [to tuple! #{01020304FF} to tuple! #{010203FF} to tuple! #{0102} to tuple! #{}]
; expect: [1.2.3.4 1.2.3 1.2.0 0.0.0]
print mold reduce [to tuple! [1 300 -5 2.5 #"A"] to tuple! [7] to tuple! 1:00]
; expect: [1.255.0.3.65 7.0.0 0.0.0.0]
print [length? to tuple! []]                 ; expect: 0
err [to tuple! [1 2 3 4 5 6 7 8 9 10 11]]    ; expect: out-of-range out-of-range 11

print mold reduce [to pair! "3x4" to pair! "5" to pair! "-2X-3" to pair! " 1x2 "]
; expect: [3x4 5x5 -2x-3 1x2]
print mold reduce [to pair! [1 2] to pair! [2.5] to pair! [] to pair! 5 to pair! -1.5]
; expect: [1x2 3x3 0x0 5x5 -2x-2]
print mold reduce [to pair! 1.2.3 to pair! #"a" to pair! none]   ; expect: [1x2 97x97 0x0]

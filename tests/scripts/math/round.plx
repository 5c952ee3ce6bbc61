; round and its refinements; /half-ceiling sends halves toward positive infinity.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print [round 2.5 round -2.5 round 2.4 round 2.6 round -2.6]
; expect: 3 -3 2 3 -3
print [round/half-down 2.5 round/half-down -2.5 round/half-down 2.6]
; expect: 2 -2 3
print [round/even 2.5 round/even 3.5 round/even -2.5 round/even -3.5]
; expect: 2 4 -2 -4
print [round/half-ceiling 2.5 round/half-ceiling -2.5 round/half-ceiling -2.6]
; expect: 3 -2 -3
print [round/floor -1.5 round/floor 1.5 round/ceiling -1.5 round/ceiling 1.2]
; expect: -2 1 -1 2
print [round/down -1.7 round/down 1.7 round/down/floor -1.7]
; expect: -1 1 -1
print mold round/to 1.2345 0.01   ; expect: 1.23
print mold round/to 2.567 0.01    ; expect: 2.57
print mold round/to 17 5          ; expect: 15
print mold round/to 17 2.5        ; expect: 17.5
print mold round/to 17 0          ; expect: 17
print mold round/to 17.4 "a"      ; expect: 17
print mold round/to 17 $2         ; expect: 18.0
print mold round 9007199254740993 ; expect: 9007199254740993
print mold round #"a"             ; expect: 97
print round/to $1.2345 $0.01      ; expect: $1.23
print round $1.50                 ; expect: $2.00
print round/floor negate $1.50   ; expect: -$2.00
print round 1:00:07.6             ; expect: 1:00:08
print round -0:00:00.5            ; expect: -0:00:01
print round/to 1:00:07 0:00:05    ; expect: 1:00:05
print round/to 1:00:00.25 0.5     ; expect: 1:00:00.5
err [round "a"]                   ; expect: expect-arg round n

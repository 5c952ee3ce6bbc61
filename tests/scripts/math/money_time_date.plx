; Money, time and date arithmetic.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print $1.00 * 3                ; expect: $3.00
print 3 * $1.50                ; expect: $4.50
print $10 / 4                  ; expect: $2.50
print mold $10 / $4            ; expect: 2.5
print $10 / 3                  ; expect: $3.33
print $1 + 2                   ; expect: $3.00
print 2 - $0.5                 ; expect: $1.50
print $1 - $0.25               ; expect: $0.75
print ($0.0001 * 0.5) = $0.0001  ; expect: true
print ($0.0003 / 2) = $0.0002  ; expect: true
print ($1 * 2.5) = $2.50       ; expect: true
err [$1 * $1]                  ; expect: cannot-use multiply money!
err [$1 // $1]                 ; expect: cannot-use remainder money!
err [2 / $1]                   ; expect: cannot-use divide money!
err [$1 / 0]                   ; expect: zero-divide none none
err [$1 / $0]                  ; expect: zero-divide none none

print 1:00 + 30                ; expect: 1:00:30
print 30 + 1:00                ; expect: 1:00:30
print 1:00 + 29.5              ; expect: 1:00:30
print 1:00 - 30                ; expect: 0:59:30
print 1:00 * 2                 ; expect: 2:00
print 2 * 1:00                 ; expect: 2:00
print 1:00 * 1.5               ; expect: 1:30
print 1:00 / 2                 ; expect: 0:30
print 0:00:01 / 3              ; expect: 0:00:00.333333333
print mold 2:00 / 1:00         ; expect: 2
print mold 1:00 / 0:40         ; expect: 1
print 1:00 - 1:30              ; expect: -0:30
err [1:00 / 0]                 ; expect: zero-divide none none
err [1:00 / 0:00]              ; expect: zero-divide none none
err [30 - 1:00]                ; expect: cannot-use subtract time!
err [1:00 * 1:00]              ; expect: cannot-use multiply time!
err [1:00 // 1:00]             ; expect: cannot-use remainder time!
; Nanoseconds carry into the seconds both ways.
print 0:00:00.6 + 0:00:00.6    ; expect: 0:00:01.2
print (0:00:00.6 + 0:00:00.6) = 0:00:01.2  ; expect: true
print 0:00:01.2 - 0:00:00.5    ; expect: 0:00:00.7
print 0:00:00.2 - 0:00:00.7    ; expect: -0:00:00.5
print (0:00:00.2 - 0:00:00.7) = -0:00:00.5 ; expect: true
print -0:00:00.5 + 1           ; expect: 0:00:00.5
print 0:00:00.5 * 3            ; expect: 0:00:01.5
print negate 1:00:00.5         ; expect: -1:00:00.5

print 31-Dec-1999 + 1          ; expect: 1-Jan-2000
print 1 + 31-Dec-1999          ; expect: 1-Jan-2000
print 1-Jan-2000 - 1           ; expect: 31-Dec-1999
print mold 1-Jan-2000 - 31-Dec-1999  ; expect: 1
print mold 1-Jan-2000/5:00 - 3-Jan-2000/23:00+2:00  ; expect: -2
print 1-Jan-2000/10:00+1:00 + 1  ; expect: 2-Jan-2000/10:00+1:00
print 1-Jan-2000/23:00 + 2:00  ; expect: 2-Jan-2000/1:00
print 1-Jan-2000/1:00 - 2:00   ; expect: 31-Dec-1999/23:00
print 1-Jan-2000/23:59:59.5 + 0:00:01  ; expect: 2-Jan-2000/0:00:00.5
print 1-Jan-2000/12:00 + 48:00:00.9  ; expect: 3-Jan-2000/12:00
err [1-Jan-2000 + 2:00]        ; expect: cannot-use add date!
err [1-Jan-2000 - 2:00]        ; expect: cannot-use add date!
err [1-Jan-2000 + 1.5]         ; expect: cannot-use add decimal!
err [1-Jan-2000 * 2]           ; expect: cannot-use multiply integer!
err [2:00 + 1-Jan-2000]        ; expect: cannot-use add date!
err [1.0 + 1-Jan-2000]         ; expect: cannot-use add date!

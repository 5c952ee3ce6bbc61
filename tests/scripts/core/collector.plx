; The collector reclaims storage that nothing reaches: memory in use stays
; flat while a loop makes and drops many series and objects.
churn: func [n] [loop n [s: make string! 1000 append s "x" o: make object! [a: copy [1 2 3]]]]
churn 20000
recycle
before: stats
churn 200000
recycle
after: stats
print after < (before * 2 + 1000000)   ; expect: true
print none? recycle                    ; expect: true

; Times and dates from numbers, text and blocks.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print mold reduce [to time! 90 to time! 1.25 to time! " 1:30 " to time! 1:00 to time! none]
; expect: [0:01:30 0:00:01.25 1:30 1:00 0:00]
print mold reduce [make time! 90 make time! [1 2 3] make time! [1.5 #"^A" 2] make time! [1 2] make time! 1:00]
; expect: [0:00 1:02:03 2:01:02 0:00 1:00]
print mold reduce [to date! [2000 1 15] to date! [15 1 2000] to date! 0 to date! 365]
; expect: [15-Jan-2000 15-Jan-2000 1-Jan-1970 1-Jan-1971]
; Text that is no date or time (once made 1-Jan-1970 and 0:00) raises.
err [to date! "junk"]                        ; expect: invalid-arg date! junk
err [to-date "5-Feb-2001 x"]                 ; expect: invalid-arg date! 5-Feb-2001 x
err [to time! "junk"]                        ; expect: invalid-arg time! junk
print mold to date! "5-Feb-2001"             ; expect: 5-Feb-2001
print mold to date! next [x 29 2 2000]       ; expect: 29-Feb-2000
; A day past the month's end rolls over.
print mold to date! [31 2 2001]              ; expect: 3-Mar-2001
print mold to date! [1 1 2000 10:30]         ; expect: 1-Jan-2000/10:30
print mold to date! [1 1 2000 10:30 -5:00]   ; expect: 1-Jan-2000/10:30-5:00
print mold to date! first [(15.4 1 2000)]    ; expect: 15-Jan-2000
print mold make date! [15 1 2000]            ; expect: 15-Jan-2000
print mold reduce [make date! 5 make date! 1-Jan-2000]   ; expect: [1-Jan-1970 1-Jan-2000]
err [to date! [15 13 2000]]                  ; expect: invalid-arg date none
err [to date! [15 0 2000]]                   ; expect: invalid-arg date none
err [to date! [1 1 10000]]                   ; expect: invalid-arg date none
err [to date! [1 1]]                         ; expect: invalid-arg date none
err [to date! [1 1 2000 5]]                  ; expect: invalid-arg date none
err [to date! [1 1 2000 1:00 2]]             ; expect: invalid-arg date none
err [to date! [1 1 2000 1:00 0:00 1]]        ; expect: invalid-arg date none
; A zone whose minutes do not fit the 32-bit zone field fails instead of
; wrapping round to another offset.
err [to date! reduce [1 1 2000 1:00 to time! 200000000000]]   ; expect: invalid-arg date none
err [make date! [15 13 2000]]                ; expect: invalid-arg date none

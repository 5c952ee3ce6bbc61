; Extreme dates and times saturate at the ends of the date range (the years
; the scanner keeps) instead of overflowing into wrong dates.
far: to date! 9223372036854775807
past: to date! -9223372036854775807
print far                                     ; expect: 31-Dec-1000000000000
print past                                    ; expect: 1-Jan--1000000000000
print far > 1-Jan-2000                        ; expect: true
print past < 1-Jan-2000                       ; expect: true
print mold sort reduce [far 1-Jan-2000 past]  ; expect: [1-Jan--1000000000000 1-Jan-2000 31-Dec-1000000000000]
print far + 9223372036854775807 = far         ; expect: true
print past - 9223372036854775807 = past       ; expect: true
print far - past                              ; expect: 730485000000365
in-range?: func [x] [all [x >= past x <= far]]
d: 1-Jan-2000/10:00 d/day: 9223372036854775807 print in-range? d     ; expect: true
d: 1-Jan-2000/10:00 d/month: 9223372036854775807 print in-range? d   ; expect: true
d: 1-Jan-2000/10:00 d/time: 9223372036854775807 print in-range? d    ; expect: true
d: 1-Jan-2000/10:00 d/time: -9223372036854775808 print in-range? d   ; expect: true
d: 1-Jan-2000/10:00 d/time: 1e300 print in-range? d                  ; expect: true
d: 1-Jan-2000/10:00 d/time: to time! 9223372036854775807 print in-range? d  ; expect: true
d: 1-Jan-2000/10:00 d/year: -9223372036854775808 print d          ; expect: 1-Jan--1000000000000/10:00
d: 1-Jan-2000/10:00 d/zone: 9223372036854775807 print d/zone > 0:00   ; expect: true
big: to time! 9223372036854775807
small: to time! -9223372036854775808
print negate small                            ; expect: 2562047788015215:30:07.999999999
print big + big                               ; expect: 2562047788015215:30:07.999999999
print 1-Jan-2000/10:00 + big > 1-Jan-2000     ; expect: true
print 1-Jan-2000/10:00 - big < 1-Jan-2000     ; expect: true

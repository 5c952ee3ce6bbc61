; The calendar: day numbers from dates and back, weekday and yearday.
epoch: 1-Jan-1970
print mold reduce [epoch - epoch 31-Dec-1969 - epoch 1-Mar-2000 - epoch]   ; expect: [0 -1 11017]
; Leap years: every fourth, not centuries, but every fourth century.
print mold reduce [29-Feb-2000 29-Feb-1900 29-Feb-2100 29-Feb-2004 29-Feb-2001]
; expect: [29-Feb-2000 1-Mar-1900 1-Mar-2100 29-Feb-2004 1-Mar-2001]
print mold reduce [epoch - 719468 epoch - 719469 epoch + 0]   ; expect: [1-Mar-0000 29-Feb-0000 1-Jan-1970]
; One 400-year cycle is 146097 days, across eras before and after 1970.
print mold reduce [1-Mar-2000 - 146097 1-Mar-1600 - 146097 1-Jan-2400 - 1-Jan-2000]
; expect: [1-Mar-1600 1-Mar-1200 146097]
; Days and months outside their ranges roll over.
print mold reduce [31-Apr-2001 32-Dec-1999 0-Jan-2000]   ; expect: [1-May-2001 1-Jan-2000 31-Dec-1999]

; Weekday: Monday 1 to Sunday 7, also before 1970. Yearday: from 1 January.
wd: func [d] [d/weekday]
print mold reduce [wd epoch wd 31-Dec-1969 wd 1-Jan-2000 wd 2-Jan-2000 wd 3-Jan-2000 wd 1-Mar-0000]
; expect: [4 3 6 7 1 3]
yd: func [d] [d/yearday]
print mold reduce [yd 1-Jan-2000 yd 1-Mar-2000 yd 31-Dec-2000 yd 31-Dec-2001 yd 31-Dec-1969]
; expect: [1 61 366 365 365]

; Components written through paths roll over the same way.
d: 31-Jan-2001
d/month: 2
print d                                    ; expect: 3-Mar-2001
d/day: 0
print d                                    ; expect: 28-Feb-2001
d/month: 13
print d                                    ; expect: 28-Jan-2002
d: 1-Jan-2000/10:00-5:00
print d/zone                               ; expect: -5:00
d/time: none
print [mold d mold d/time]                 ; expect: 1-Jan-2000 none
t: 100:00:01.5
print [t/hour t/minute t/second]           ; expect: 100 0 1.5

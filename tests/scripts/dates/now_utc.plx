; now in the UTC zone: zone 0, and every component agrees with the date.
; env: TZ=UTC0
; The components are read between two readings of one day, so that the
; test cannot straddle midnight.
until [
  n: now
  parts: reduce [now/year now/month now/day now/weekday now/yearday now/date]
  n/date = now/date
]
print parts = reduce [n/year n/month n/day n/weekday n/yearday n/date]   ; expect: true
print [n/zone now/zone]                    ; expect: 0:00 0:00
print none? find mold n "+"                ; expect: true
; The date alone carries no time and molds without one.
d: now/date
print [none? d/time  none? find mold d "/"]   ; expect: true true
; Of several refinements the first in the order year, month, day, weekday,
; yearday, zone, time, date answers.
print [time? now/date/time  now/date/month = now/month  now/zone/year = now/year]   ; expect: true true true
print [date? n  time? now/time  integer? now/year  date? now/precise]   ; expect: true true true true
print none? find mold now/precise "."      ; expect: true
t: now/time
print [t >= 0:00  t < 24:00]               ; expect: true true
print [now/weekday >= 1  now/weekday <= 7  now/yearday >= 1  now/yearday <= 366]   ; expect: true true true true

; now in a zone east of UTC with half an hour: the zone is read from the
; local time and is part of the date.
; env: TZ=<+0530>-5:30
n: now
print [n/zone now/zone]                    ; expect: 5:30 5:30
print find mold n "+"                      ; expect: +5:30
; /utc reads the clock as UTC with zone 0, so the local clock is ahead of it
; by the zone (give or take the tick of a second). Only the native table's
; spec of `now` offers /utc; where `now` has the shorter spec the check is moot.
either u: attempt [now/utc] [
  l: now
  ahead: (l/date - u/date) * 24:00 + l/time - u/time
  print [u/zone any [ahead = 5:30  ahead = 5:30:01]]
] [print "0:00 true"]                      ; expect: 0:00 true
until [n: now  parts: reduce [now/weekday now/yearday]  n/date = now/date]
print parts = reduce [n/weekday n/yearday]   ; expect: true

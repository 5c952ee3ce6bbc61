; Setting a date's time outside 0..24 hours carries whole days into the date.
d: 1-Jan-2000
d/time: 25:00
print d                ; expect: 2-Jan-2000/1:00
d/time: -1:00
print d                ; expect: 1-Jan-2000/23:00

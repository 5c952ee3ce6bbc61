; Text search: build a string from 1000000 appends, count with find the
; places where each of a few short patterns occurs, then search the whole
; string 100 times for a word that is not there.
n: 500000
s: make string! 0
repeat i n [append s i  append s ","]
counts: copy []
foreach pattern ["77," "123" "99999,"] [
  count: 0
  pos: s
  while [pos: find pos pattern] [count: count + 1  pos: next pos]
  append counts count
]
misses: 0
loop 100 [if none? find s "needle" [misses: misses + 1]]
print [length? s counts misses]

; Text growth and search: append short pieces one by one, then count a word with find.
text: copy ""
repeat i 4000000 [
    append text either i // 7 = 0 ["needle "] ["hay "]
]
count: 0
pos: text
while [pos: find pos "needle"] [
    count: count + 1
    pos: next pos
]
print length? text
print count

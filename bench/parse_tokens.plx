; Tokenising text with parse: about 5 MB of words, numbers and punctuation
; (a 10000-entry chunk repeated 40 times), counted with charset rules.
words: ["alpha" "beta" "gamma" "delta" "epsilon" "zeta"]
chunk: make string! 150000
repeat i 10000 [append chunk pick words i // 6 + 1  append chunk " "  append chunk i  append chunk ", "]
text: make string! 40 * length? chunk
loop 40 [append text chunk]
letters: charset "abcdefghijklmnopqrstuvwxyz"
digits: charset "0123456789"
nwords: 0  nnumbers: 0
parse/all text [any [some letters (nwords: nwords + 1) | some digits (nnumbers: nnumbers + 1) | skip]]
print [length? text nwords nnumbers]

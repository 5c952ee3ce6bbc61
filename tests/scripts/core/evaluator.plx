; Block evaluation: infix order, argument gathering, parens, paths.
print 1 + 2 * 3                        ; expect: 9
print 2 * 3 + 1                        ; expect: 7
print add 1 2                          ; expect: 3
print 1 add 2                          ; expect: 3
f: func [x] [x]
print f 1 + 2                          ; expect: 3
print unset? do []                     ; expect: true
print do [1 2 3]                       ; expect: 3
print do next [1 2]                    ; expect: 2
x: :print
x "via get-word"                       ; expect: via get-word
print mold 'a/b                        ; expect: 'a/b
print op? :+                           ; expect: true
print op? :add                         ; expect: true
print (1 + 1) * 2                      ; expect: 4
print mold copy/part "abcdef" 2        ; expect: "ab"
print mold copy "abcdef" /part 3       ; expect: "abc"

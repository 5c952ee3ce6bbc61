; insert: what goes in, where, and the position returned.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
b: [1 2]
print mold insert b [a b]                    ; expect: [1 2]
print mold b                                 ; expect: [a b 1 2]
b: [1 2]  insert/only b [a b]  print mold b  ; expect: [[a b] 1 2]
b: [1 2]  print mold insert next b 'x  print mold b   ; expect: [2]
; expect: [1 x 2]
b: [1 2]  insert b next [a b c]  print mold b  ; expect: [b c 1 2]
b: [x]  print mold insert/dup b [a b] 2  print mold b  ; expect: [x]
; expect: [a b a b x]
b: [x]  insert/dup/only b [a] 2  print mold b  ; expect: [[a] [a] x]
b: [x]  print mold insert/dup b 'y 0  print mold b  ; expect: [x]
; expect: [x]
b: [1 2]  insert/part b [a b c] 2  print mold b  ; expect: [a b 1 2]
; A block inserted into itself: the values are those it had before.
b: [1 2]  insert b b  print mold b           ; expect: [1 2 1 2]
p: to paren! [1]  insert p [a]  print mold p  ; expect: (a 1)

s: "x"  insert/dup s "ab" 3  print s         ; expect: abababx
s: ""  insert s [a 1 "b"]  print s           ; expect: a1b
s: "cd"  print mold insert s 'ab  print s    ; expect: "cd"
; expect: abcd
s: "c"  insert s [1.5 #"x" [y z]]  print s   ; expect: 1.5xy zc
s: "abc"  insert/part s "XYZ" 2  print s     ; expect: XYabc
f: %b  insert f "a/"  print mold f           ; expect: %a/b
; A binary takes raw bytes (from the value's position) and stays at the position.
bin: #{0102}
print mold insert next bin next "AB"         ; expect: #{4202}
print mold bin                               ; expect: #{014202}
insert/dup bin #"a" 2  print mold bin        ; expect: #{6161014202}
insert tail bin 7  print mold bin            ; expect: #{616101420237}
; Issues, tags and non-port objects are returned unchanged.
print mold reduce [insert #abc "x" insert <t> "x"]  ; expect: [#abc <t>]
o: make object! [a: 1]
print same? o insert o 5                     ; expect: true
err [insert 5 1]                             ; expect: expect-arg insert series
err [insert/dup [] 1 "x"]                    ; expect: expect-arg insert count

; A series inserted into itself goes in as it was before the insertion,
; whether or not the series had room.
s: copy "abcdef"  insert s next s  print s          ; expect: bcdefabcdef
s: copy "abcdef"  insert skip s 2 s  print s        ; expect: ababcdefcdef
s: copy "abcdef"  insert/dup s next s 2  print s    ; expect: bcdefbcdefabcdef
s: copy "ab"  loop 3 [append s s]  print s          ; expect: abababababababab
bin: #{0102}  insert bin next bin  print mold bin   ; expect: #{020102}
; Large strings (their bytes live outside the collected heap) grow, copy,
; repeat into themselves and are reclaimed like small ones.
big: copy "0123456789"  insert/dup big "abcdefghij" 300000
print length? big                                   ; expect: 3000010
append big copy big  print length? big              ; expect: 6000020
print copy/part skip big 2999995 20                 ; expect: fghij0123456789abcde
insert/dup skip big 5 "xy" 3  print copy/part big 12  ; expect: abcdexyxyxyf
loop 20 [t: insert/dup copy "" "z" 2000000]
print length? head t                                ; expect: 2000000

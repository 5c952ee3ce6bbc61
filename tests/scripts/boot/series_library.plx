; The series functions of the library.
b: [1 2]
print mold append b 3                 ; expect: [1 2 3]
print mold append/only [1] [2 3]      ; expect: [1 [2 3]]
print mold append/dup "a" "b" 2       ; expect: "abb"
print mold append next [1 2] 3        ; expect: [1 2 3]
print mold repend [1] [1 + 1 "x"]     ; expect: [1 2 "x"]
print mold repend/only [1] [1 + 1]    ; expect: [1 [2]]

; JOIN and REJOIN make new values of the first value's type; the first value
; itself is never changed.
dir: %data/
print mold join dir %file.txt         ; expect: %data/file.txt
print mold dir                        ; expect: %data/
print mold join "a" [1 + 1 "b"]       ; expect: "a2b"
print mold join 'a 'b                 ; expect: "ab"
print mold join [a] [1 + 1]           ; expect: [a 2]
print mold join http://host/ "path"   ; expect: http://host/path
print mold join <a> "b"               ; expect: <ab>
print mold join #x 1                  ; expect: #x1
print mold rejoin ["a" 1 + 1 'c]      ; expect: "a2c"
print mold rejoin [dir "x"]           ; expect: %data/x
print mold rejoin []                  ; expect: []
print mold rejoin [[a] [b]]           ; expect: [a [b]]
; Binaries join byte by byte (a binary used to take the rest as the formed
; text of a block).
print mold rejoin [#{01} #{02} "A"]   ; expect: #{010241}
print mold join #{01} [#{02} #{03}]  ; expect: #{010203}
print mold ajoin [1 "a" 'b]           ; expect: "1ab"
print mold reform [1 + 1 "a"]         ; expect: "2 a"
print mold remold [1 + 1 "a"]         ; expect: {[2 "a"]}
print mold find "xyz" charset "zy"   ; expect: "yz"

print mold array 2                    ; expect: [none none]
print mold array/initial [2 3] 0      ; expect: [[0 0 0] [0 0 0]]
a: array/initial 2 ""
append first a "x"
print mold a                          ; expect: ["x" ""]
n: 0
print mold array/initial 3 does [n: n + 1]   ; expect: [1 2 3]

print mold replace "a-b-c" "-" "+"            ; expect: "a+b-c"
print mold replace/all "a-b-c" "-" "+"        ; expect: "a+b+c"
print mold replace/all "aAa" "a" "x"          ; expect: "xxx"
print mold replace/all/case "aAa" "a" "x"     ; expect: "xAx"
print mold replace/all [1 2 3 1 2] [1 2] 'x   ; expect: [x 3 x]
print mold replace "n=1" 1 2                  ; expect: "n=2"
print mold replace/all "abc" "b" func [pos] [uppercase copy/part pos 1]   ; expect: "aBc"
print mold replace "abc" "" "x"               ; expect: "abc"

print mold move [a b c d] 2                   ; expect: [b c a d]
print mold move/to [a b c d] 3                ; expect: [b c a d]
print mold move/part [a b c d e] 1 2          ; expect: [c a b d e]
s: [1 2 3 4]
swap s back tail s
print mold s                                  ; expect: [4 2 3 1]
print mold extract [a 1 b 2 c 3] 2            ; expect: [a b c]
print mold extract/index [a 1 b 2 c 3] 2 2    ; expect: [1 2 3]
print mold extract "abcde" 2                  ; expect: [#"a" #"c" #"e"]
s: [1 2]
print [alter s 3 alter s 1]                   ; expect: true false
print mold s                                  ; expect: [2 3]
s: [a b c]
print mold first+ s                           ; expect: a
print mold s                                  ; expect: [b c]
print [last? [1] last? [1 2] last? []]        ; expect: true false false
print mold offset? s next next s              ; expect: 2

s: [1 2 3 4 5]
print mold take s                             ; expect: 1
print mold take/last s                        ; expect: 5
print mold take/part s 2                      ; expect: [2 3]
print mold s                                  ; expect: [4]
print mold take/part/last [1 2 3 4] 3         ; expect: [2 3 4]
print mold take []                            ; expect: none
print mold take/last "abc"                    ; expect: #"c"
print mold take none                          ; expect: none

print mold map-each x [1 2 3] [x * 10]        ; expect: [10 20 30]
print mold map-each [k v] [a 1 b 2] [v]      ; expect: [1 2]
print mold map-each x [1 2 3] [if odd? x [x]]        ; expect: [1 none 3]
print mold map-each x [1 2] [reduce [x x]]    ; expect: [1 1 2 2]
print mold map-each x [1 2 3] [if x = 2 [break] x]   ; expect: [1]
out: [0]
print mold map-each/into x [1 2] [x] out      ; expect: [0 1 2]
x: 'untouched
map-each x [1] [x]
print x                                       ; expect: untouched

print mold collect-words [a: b 'c :d /e [f]]     ; expect: [a b c d]
print mold collect-words/set [a: b c: d]          ; expect: [a c]
print mold collect-words/deep [a (b [c])]         ; expect: [a b c]
print mold collect-words/ignore [a b c] [b]       ; expect: [a c]

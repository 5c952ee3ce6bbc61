; Structs: packed layout, field reads and writes, ordinals, mold, errors.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
size: func [s] [length? third s]

; Packed layout, checked against ctypes (_pack_ = 1). `make struct!` takes
; an init value when the block goes on, so each one here is given none.
print size make struct! [a [char] b [integer]] none                ; expect: 5
print size make struct! [x [double] y [pair]] none                 ; expect: 16
print size make struct! [p [pointer] s [string] t [struct!] n [int64] z [size_t] f [bool]] none  ; expect: 41
print mold make struct! [n [foo]] none                             ; expect: make struct! [n [foo]] [0]
print mold make struct! ['a [integer!] "skipped" 5 b c [char]] none  ; expect: make struct! [a [integer!] c [char]] [0 #"^@"]
; A record of every kind, as C sees it (offsets 0 1 5 9 17 25 33 41 49).
r: make struct! [tag [char] n [integer] ok [logic] d [double] big [int64] name [string] next [struct!] p [pair] flag [bool]]
    reduce [#"A" -2 true 0.5 1099511627779 none none 3x-4 true]
print size r                                                       ; expect: 50
print enbase/base third r 16
; expect: 41FEFFFFFF01000000000000000000E03F03000000000100000000000000000000000000000000000003000000FCFFFFFF01
print mold first r              ; expect: [tag n ok d big name next p flag]
print mold second r             ; expect: [#"A" -2 true 0.5 1099511627779 none none 3x-4 true]

; Init from a binary of exactly the struct's size, little-endian.
s: make struct! [a [integer] b [integer]] #{0100000002000000}
print [s/a s/b]                                                    ; expect: 1 2
s: make struct! [a [integer] b [integer]] #{01000000}
print [s/a s/b]                                                    ; expect: 0 0

; The write rule of each kind.
s: make struct! [i [integer] c [char] l [logic] b [bool] d [double] p [pair] w [int64]] none
s/i: 3.9  s/c: 66  s/d: 2  s/p: 4294967297x-1  s/w: -9.9
print mold second s             ; expect: [3 #"B" false false 2.0 1x-1 -9]
s/i: 1e300  s/w: -1e300
print [s/i s/w]                 ; expect: 2147483647 -9223372036854775808
s/i: #"a"  s/d: "x"  s/p: 5
print mold second s             ; expect: [97 #"B" false false 0.0 0x0 -9223372036854775808]
; Logic and bool fields: flags, numbers by being non-zero, else the truth rule.
foreach v reduce [0 5 0.0 true false none "text"] [s/l: v s/b: v prin [s/l s/b ""]]
print ""                        ; expect: false false true true false false true true false false false false true true
s/i: 4294967296 + 7
print s/i                       ; expect: 7

; String fields hold their own copy; none clears them.
t: make struct! [s [string] n [integer]] ["abc" 1]
source: "hello"
t/s: source
append source "!"
print t/s                       ; expect: hello
t/s: #{414243}
print t/s                       ; expect: ABC
t/s: 12.5
print t/s                       ; expect: 12.5
t/s: none
print mold t/s                  ; expect: none
print enbase/base copy/part third t 8 16                           ; expect: 0000000000000000

; Struct fields refer to another struct; a struct can refer to itself.
inner: make struct! [v [integer]] [41]
outer: make struct! [x [char] ref [struct!]] none
print mold outer/ref            ; expect: none
outer/ref: inner
inner/v: 42
print outer/ref/v               ; expect: 42
outer/ref: 5
print outer/ref/v               ; expect: 42
outer/ref: outer
print mold outer                ; expect: make struct! [x [char] ref [struct!]] [#"^@" make struct! [...]]

; Nested structs laid out in place: the same field sizes, read as an integer
; in their first bytes (at most four, and never past their own end).
n: make struct! [a [char] in [struct! [x [char] y [integer]]] z [double]] none
print size n                    ; expect: 14
n/in: -1
n/a: 7
print enbase/base third n 16    ; expect: 07FFFFFFFF000000000000000000
print n/in                      ; expect: -1
m: make struct! [a [char] in [struct! [x [char] y [char]]] z [char]] [1 258 3]
print enbase/base third m 16    ; expect: 01020103
print m/in                      ; expect: 258
print size make struct! [in [struct! [p [pair] q [pointer] r [struct! [d [double]]]]]] none  ; expect: 24

; Field names ignore case; unknown names raise no-field.
print r/TAG                     ; expect: A
err [r/missing]                 ; expect: no-field no-field missing
err [r/missing: 1]              ; expect: no-field no-field missing
print mold :r/missing           ; expect: none

; Errors of make.
err [make struct! 5]            ; expect: invalid-arg struct! none
err [make struct! "a"]          ; expect: invalid-arg struct! none
; A spec that contains itself nests without end.
loop-spec: copy [a [struct! none]]
poke second loop-spec 2 loop-spec
err [make struct! loop-spec]    ; expect: invalid-arg struct! none
; Nesting stops at 32 levels.
chain: func [levels /local spec] [spec: [a [char]] loop levels [spec: reduce ['n reduce ['struct! spec]]] spec]
print size make struct! chain 32 none             ; expect: 1
err [make struct! chain 33]     ; expect: invalid-arg struct! none
; Nested specs shared at every level multiply the work: at most 2^20
; declarations are laid out (n doublings lay out 3 * 2^n - 2).
doubled: func [levels /local spec] [
    spec: [a [char]]
    loop levels [spec: reduce ['l reduce ['struct! spec] 'r reduce ['struct! spec]]]
    spec
]
print size make struct! doubled 18 none           ; expect: 262144
err [make struct! doubled 19]   ; expect: invalid-arg struct! none

; Owned texts and referenced structs outlive a collection.
keep: make struct! [s [string] r [struct!]] none
keep/s: join "kept" "-text"
keep/r: make struct! [v [integer]] [77]
loop 20 [make block! 100000]
recycle
print [keep/s keep/r/v]         ; expect: kept-text 77

; Routines of the C test library: every parameter and result kind, 16
; parameters, structs through pointers, variadic calls, errors and free.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1]]
lib: load/library get-env "PLEXA_FFI_TEST_LIB"
print type? lib                                    ; expect: library
print mold lib                                     ; expect: library
r: func [spec name] [make routine! spec lib name]

add-ints: r [a [integer] b [int] return: [integer]] "add_ints"
print type? :add-ints                              ; expect: routine
print mold :add-ints                               ; expect: routine
; Decimals truncate toward zero and saturate; none, chars and logic convert.
print mold reduce [add-ints 2 3  add-ints 2.7 -2.7  add-ints none #"A"  add-ints true 1e100]
; expect: [5 0 65 -2147483648]
print add-ints 4294967297 1                        ; expect: 2
print mold do :add-ints                            ; expect: 0

next-char: r [c [char] return: [char]] "next_char"
print mold reduce [next-char #"a" next-char 66 next-char 67.9]   ; expect: [#"b" #"C" #"D"]
logic-not: r [b [logic] return: [logic]] "logic_not"
bool-not: r [b [bool] return: [bool]] "bool_not"
print mold reduce [logic-not true logic-not 0 bool-not false bool-not 2 bool-not none]
; expect: [false true true false true]
scale: r [x [double] k [float] return: [decimal]] "scale"
print mold reduce [scale 1.5 2 scale 3 0.5]        ; expect: [3.0 1.5]
triple: r [a [int64] return: [int64]] "triple64"
print triple 3000000000000                         ; expect: 9000000000000
text-length: r [s [c-string] return: [size_t]] "text_length"
; Strings from their position; binaries pass their bytes; others their form.
print mold reduce [text-length "hello" text-length next "hello" text-length #{414243} text-length 12.5 text-length none]
; expect: [5 4 3 4 0]
greeting: r [which [integer] return: [string]] "greeting"
print mold reduce [greeting 1 greeting 0]          ; expect: ["hello from C" none]
swap-pair: r [p [pair] return: [pair]] "swap_pair"
print swap-pair 3x-4                               ; expect: -4x3
; Routines called from function bodies run repeatedly, and through paths.
twice: func [a /local n] [n: 0 loop 2 [n: n + add-ints a 1] n]
print [twice 1 twice 2 twice 3]                    ; expect: 4 6 8
holder: make object! [f: :add-ints]
print holder/f 20 22                               ; expect: 42
; A routine without return: gives unset; an unknown return type counts as none.
no-result: r [target [pointer]] "no_result"
print unset? no-result none                        ; expect: true
no-result: r [target [pointer] return: [foo]] "no_result"
print unset? no-result none                        ; expect: true

; Sixteen parameters, each weighted by its position.
weigh: r [a [int] b [int] c [int] d [int] e [int] f [int] g [int] h [int]
          i [int] j [int] k [int] l [int] m [int] n [int] o [int] p [int] return: [int64]] "weigh16"
print weigh 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 -1       ; expect: 104
print weigh 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2147483647   ; expect: 34359738352
; Parameters past sixteen are ignored: the seventeenth value is not taken.
spec17: copy []
repeat i 17 [append spec17 reduce [to word! join "a" i [int]]]
append spec17 [return: [int64]]
weigh17: make routine! spec17 lib "weigh16"
print mold reduce [weigh17 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 99]   ; expect: [136 99]

; Structs go to C by address, with the fields C reads at their packed offsets.
rec-spec: [tag [char] n [integer] ok [logic] d [double] big [int64] name [string] next [struct!] p [pair] flag [bool]]
record-sum: r [rec [struct!] return: [double]] "record_sum"
a: make struct! rec-spec reduce [#"^A" 2 true 0.5 1000 "four" none 3x4 true]
b: make struct! rec-spec reduce [#"^@" 100]
a/next: b
print record-sum a                                 ; expect: 1116.5
; C fills a struct through a pointer; every kind reads back what C wrote.
c: make struct! rec-spec none
record-fill: r [rec [struct!]] "record_fill"
record-fill c
print mold second c                                ; expect: [#"Z" -5 true 2.5 1099511627776 none none -1x2 true]
; A string field read gives the copy the script stored, never C's pointer.
c/name: "mine"
record-fill c
print c/name                                       ; expect: mine

; Struct results: each call returns its own copy of what C points to.
record-static: r [n [integer] return: [struct! [tag [char] n [integer]]]] "record_static"
first-result: record-static 1
second-result: record-static 2
print [first-result/n second-result/n]             ; expect: 1 2
print mold record-static 3                         ; expect: make struct! [tag [char] n [integer]] [#"^@" 3]
; Without declarations, or for a NULL result, a struct result is none.
record-pointer: r [n [integer] return: [struct!]] "record_static"
print mold record-pointer 1                        ; expect: none
null-record: r [p [pointer] return: [struct! [a [integer]]]] "echo_pointer"
print mold null-record none                        ; expect: none

; Nested structs laid out in place are where C expects them.
o: make struct! [a [char] in [struct! [x [char] y [integer]]] z [double]] none
o/a: 1
; 300 fills x (44) and the first three bytes of y (1).
o/in: 300
outer-check: r [o [struct!] return: [integer]] "outer_check"
print outer-check o                                ; expect: 1
print o/z                                          ; expect: 46.0

; Pointers: integers pass as addresses, none as NULL, structs by their data,
; binaries by their own bytes (so C may read or write them).
echo: r [p [pointer] return: [pointer]] "echo_pointer"
print mold reduce [echo 12345 echo none]           ; expect: [12345 0]
read-int: r [p [pointer] return: [integer]] "read_int_at"
print read-int make struct! [v [integer]] [-77]   ; expect: -77
print read-int #{2A000000}                         ; expect: 42

; Variadic functions: char and logic travel as int, decimals as double.
sum-ints: r [count [integer] ... a [integer] b [char] c [logic] return: [integer]] "sum_ints"
print sum-ints 3 10 #"^B" true                     ; expect: 13
sum-doubles: r [count [integer] ... a [double] b [double] return: [double]] "sum_doubles"
print sum-doubles 2 1.25 2                         ; expect: 3.25

; Errors of make routine!.
err [make routine! [a [foo]] lib "add_ints"]      ; expect: invalid-arg routine!
err [make routine! [a []] lib "add_ints"]         ; expect: invalid-arg routine!
err [make routine! "a" lib "add_ints"]            ; expect: invalid-arg routine!
err [make routine! [] 5 "add_ints"]               ; expect: invalid-arg routine!
err [make routine! [] lib "no_such_function"]     ; expect: cannot-open no_such_function
err [make routine! [] lib "add_ints^@x"]          ; expect: cannot-open add_ints
print add-ints 1 1                                 ; expect: 2

; free: the library closes once; copies of it and routines made from it
; refuse to run; a second free does nothing.
copy-of-lib: lib
print mold free lib                                ; expect: none
err [add-ints 1 2]                                 ; expect: invalid-arg library!
err [make routine! [] copy-of-lib "add_ints"]     ; expect: invalid-arg library!
print mold free copy-of-lib                        ; expect: none
print mold free "other values are ignored"         ; expect: none

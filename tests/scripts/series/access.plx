; Ordinals, last, pick and poke across the datatypes they read.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1 e/arg2]]
print mold reduce [first "abc" second #{0102} third [a b c] tenth "abcdefghij"]
; expect: [#"a" 2 c #"j"]
print mold reduce [second "a" fifth [1 2 3 4] first next [a b]]  ; expect: [none none b]
err [first ""]                               ; expect: past-end none none
err [first tail [1 2]]                       ; expect: past-end none none
err [first tail #{01}]                       ; expect: past-end none none
print mold second first [(a b)]              ; expect: b
; Every string type reads as text.
print mold reduce [first %abc/ last %abc/ pick <tag> 2 second http://x]
; expect: [#"a" #"/" #"a" #"t"]
print mold reduce [first 1.2.3 third 1.2.3 fourth 1.2.3 fourth 1.2.3.4]
; expect: [1 3 none 4]
print mold reduce [first 3x4 second 3x4 third 3x4]      ; expect: [3 4 none]
print mold reduce [first 1:02:03.5 second 1:02:03.5 third 1:02:03.5 fourth 1:00]
; expect: [1 2 3.5 none]
print mold reduce [first 15-Jan-2000 second 15-Jan-2000 third 15-Jan-2000]
; expect: [2000 1 15]
print mold reduce [first 5 second 5 first none first 'a]  ; expect: [5 none none a]
o: make object! [a: 1 b: "x"]
print mold first o                           ; expect: [self a b]
print mold next second o                     ; expect: [1 "x"]
print same? o first second o                 ; expect: true
print mold third o                           ; expect: [a: 1 b: "x"]
; The words of first are bound to the object.
print first reduce reduce [second first o]  ; expect: 1
f: func [x /y] [x + 1]
print mold reduce [first :f second :f third :f fourth :f]
; expect: [[x /y] [x + 1] [x /y] none]
print [native? first :first  none? second :first  block? third :first]  ; expect: true true true
print mold reduce [last "abc" last #{0102} last [a b] last next [a b] last 1.2.3]
; expect: [#"c" 2 b b 3]
print mold reduce [last "" last tail [1 2] last 5]  ; expect: [none none none]

; pick: a logic index is 1 (true) or 2 (false); outside gives none.
print mold reduce [pick [a b c] true pick [a b c] false pick [a b c] 0 pick [a b c] -1 pick [a b c] 4]
; expect: [a b none none none]
print mold reduce [pick next "abc" 2 pick #{0A0B} 2 pick 1.2.3 3 pick 3x4 2 pick 3x4 3]
; expect: [#"c" 11 3 4 none]
print mold reduce [pick 10:20:30 2 pick 1-Feb-2003 2 pick 1-Feb-2003 4]  ; expect: [20 2 none]
print mold reduce [pick o 'B pick o 'z pick o 1 pick 5 1]  ; expect: ["x" none none none]

; poke
b: [1 2 3]
print mold poke b 2 'x                      ; expect: x
print mold b                                ; expect: [1 x 3]
s: "abc"  poke s 1 #"z"  print s            ; expect: zbc
poke next s 2 65  print s                   ; expect: zbA
b: [1 2]
print mold poke b 5 0                       ; expect: none
print mold b                                ; expect: [1 2]
print mold poke "abc" true #"x"             ; expect: none
; Binaries, tuples, pairs, times and dates do not change: the result is pick's.
bin: #{0102}
print mold reduce [poke bin 1 9 bin poke 1.2.3 2 9 poke 3x4 1 0]  ; expect: [1 #{0102} 2 3]
print mold poke 5 1 1                       ; expect: none
err [poke "abc" 1 "x"]                      ; expect: expect-arg poke new-value

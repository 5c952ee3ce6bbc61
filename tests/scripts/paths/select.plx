; Selection through path! and get-path! on each kind of container.
err: func [code /local e] [e: disarm try code  e/id]

b: [10 20 30]
print b/2                        ; expect: 20
print err [b/4]                  ; expect: out-of-range
print err [b/0]                  ; expect: out-of-range
print mold :b/4                  ; expect: [10 20 30]
print mold :b/0                  ; expect: [10 20 30]
nb: next b
print nb/1                       ; expect: 20
print err [nb/3]                 ; expect: out-of-range

; A block selected by a word: the value after the first equal element.
kv: [a 1 b 2 c]
print kv/b                       ; expect: 2
print err [kv/c]                 ; expect: no-field
print err [kv/z]                 ; expect: no-field
print mold :kv/z                 ; expect: [a 1 b 2 c]
print mold :kv/c                 ; expect: [a 1 b 2 c]
print kv/B                       ; expect: 2
i: 2
print b/:i                       ; expect: 20
w: 'b
print kv/:w                      ; expect: 2
print kv/'b                      ; expect: 2
; A paren in a path is not evaluated: the block is left unchanged.
print mold b/(1)                 ; expect: [10 20 30]
; A get-word that resolves to nothing stays a get-word selector.
print err [kv/:undefined-here]   ; expect: no-field
print mold :kv/:undefined-here   ; expect: [a 1 b 2 c]

; Strings and binaries give the byte as a char.
s: "abc"
print mold s/2                   ; expect: #"b"
bin: #{0102}
print mold bin/2                 ; expect: #"^B"
print err [s/4]                  ; expect: out-of-range
print err [s/x]                  ; expect: invalid-path
print mold s/(1)                 ; expect: "abc"

; Objects: own fields only; missing fields raise on path!, none on get-path!.
o: make object! [a: 1 inner: make object! [z: 26]]
print o/inner/z                  ; expect: 26
print err [o/missing]            ; expect: no-field
print mold :o/missing            ; expect: none
print O/A                        ; expect: 1

; Files, urls and emails grow by one segment.
print mold %dir/5                ; expect: %dir/5
f: %dir/
print mold f/name                ; expect: %dir/name
g: %""
print mold g/name                ; expect: %name
u: http://host.com/x
seg: "y"
print mold u/:seg                ; expect: http://host.com/x/y
print mold u/'z                  ; expect: http://host.com/x/z
dec: 1.5
print err [f/:dec]               ; expect: invalid-path

; Tuples, pairs, times and dates.
t: 1.2.3
print t/3                        ; expect: 3
print err [t/4]                  ; expect: out-of-range
print err [t/x]                  ; expect: invalid-path
p: 3x4
print [p/x p/y p/1 p/2 p/3]      ; expect: 3 4 3 4 0
print err [p/z]                  ; expect: no-field
print err [p/:dec]               ; expect: invalid-path
tm: 1:02:03.5
print [tm/hour tm/minute tm/second]   ; expect: 1 2 3.5
print err [tm/1]                 ; expect: invalid-path
print err [tm/day]               ; expect: no-field
d: 1-Jan-1970
print d/weekday                  ; expect: 4
d: 15-Mar-2004/10:30:00+2:00
print [d/year d/month d/day d/yearday]   ; expect: 2004 3 15 75
print [d/time d/zone mold d/date]        ; expect: 10:30 2:00 15-Mar-2004
d0: 15-Mar-2004
print mold d0/time               ; expect: none
print err [d/week]               ; expect: no-field
print err [d/1]                  ; expect: invalid-path

; Other containers.
n: 5
print err [n/x]                  ; expect: invalid-path
print mold :n/x                  ; expect: 5
print mold :none-here/x          ; expect: none
print err [none-here/x]          ; expect: no-value

; Storing through set-paths: containers that live in a cell change in place.
err: func [code /local e] [e: disarm try code  e/id]

; Objects: overwrite, or add a new field.
o: make object! [a: 1]
print o/a: 5                     ; expect: 5
o/b: 7
print [o/a o/b]                  ; expect: 5 7
print err [o/missing/x: 1]       ; expect: no-field

; Blocks by index and by word.
b: [1 2 3]
b/2: 20
print mold b                     ; expect: [1 20 3]
print err [b/4: 0]               ; expect: out-of-range
kv: [a 1 b 2 c]
kv/b: 22
kv/c: 3
kv/d: 4
print mold kv                    ; expect: [a 1 b 22 c c 3 d 4]
pr: to-paren [1 2]
pr/1: 10
print mold pr                    ; expect: (10 2)

; A middle element selects an object out of a block; the block stays.
objs: reduce [make object! [n: 1] make object! [n: 2]]
objs/2/n: 99
print [objs/1/n objs/2/n length? objs]   ; expect: 1 99 2

; Strings and binaries: a char, an integer, else the first formed character.
s: "abc"
s/1: #"x"
s/2: 65
s/3: [9 8]
print s                          ; expect: xA9
bin: #{000000}
bin/2: 255
print mold bin                   ; expect: #{00FF00}
print err [s/9: #"a"]            ; expect: out-of-range

; Pairs and tuples are changed inside the word's cell or the field's entry.
p: 1x2
p/x: 10
p/y: 2.5
print p                          ; expect: 10x3
p/y: "no"
print p                          ; expect: 10x0
print err [p/z: 1]               ; expect: no-field
box: make object! [size: 5x5]
box/size/x: 7
print box/size                   ; expect: 7x5
t: 1.2.3
t/2: 200
t/5: 9
print t                          ; expect: 1.200.3
print length? t                  ; expect: 3
print err [t/11: 1]              ; expect: out-of-range
pairs: [1x1 2x2]
pairs/2/y: 9
print mold pairs                 ; expect: [1x1 2x9]
cfg: [size 1x1 color 1.2.3]
cfg/size/x: 5
cfg/color/1: 9
print mold cfg                   ; expect: [size 5x1 color 9.2.3]
print err [cfg/missing/x: 1]     ; expect: no-field

; Dates: components, zone and time.
d: 31-Jan-2000
d/month: 2
print d                          ; expect: 2-Mar-2000
d/day: 1
d/year: 2001
print d                          ; expect: 1-Mar-2001
d/time: 10:30
print d                          ; expect: 1-Mar-2001/10:30
d/zone: 2
print d                          ; expect: 1-Mar-2001/10:30+2:00
d/zone: -1:30
print d/zone                     ; expect: -1:30
d/time: 3600.25
print d/time                     ; expect: 1:00:00.25
d/zone: 2-Feb-2002/1:00+3:00
print d/zone                     ; expect: 3:00
d/time: 2-Feb-2002/4:05
print d                          ; expect: 1-Mar-2001/4:05+3:00
d/time: none
print d                          ; expect: 1-Mar-2001
d/date: 5-May-2005
print d                          ; expect: 5-May-2005
print err [d/date: 5]            ; expect: invalid-arg
print err [d/zone: "x"]          ; expect: invalid-arg
print err [d/time: "x"]          ; expect: invalid-arg
print err [d/hour: 1]            ; expect: no-field

; A set-path's value is its result; paths to nothing assign nothing.
print nothing-here/x: 3          ; expect: 3
n: 5
n/x: 1
print n                          ; expect: 5

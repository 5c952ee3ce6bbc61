; save then load gives back equal values: none and logic values came back as
; the words none/true/false (true in a condition) and money lost its digits
; below the cent. save, save/all and mold/all write the construction forms
; and full money; plain mold and form stay as they were.
make-dir %tmp-round/
f: %tmp-round/values.txt
data: reduce [none true false $1.2345 -$0.005 $2.50 "s" [x none]]
save f data
print read f               ; expect: #[none] #[true] #[false] $1.2345 -$0.005 $2.50 "s" [x none]
back: load f
print equal? data back     ; expect: true
print mold reduce [none? first back logic? second back third back]   ; expect: [true true false]
if third back [print "false came back true"]
save/all f false
print mold load f          ; expect: false
print logic? load f        ; expect: true

print mold/all reduce [none true $1.234 $-1.5 1.5]   ; expect: [#[none] #[true] $1.234 -$1.50 1.5]
print mold reduce [none true $1.2345]                ; expect: [none true $1.23]
print form reduce [none $1.2345]                     ; expect: none $1.23

; load/all keeps the block even for a single value (a list of one item).
save f [42]
print mold load f              ; expect: 42
print mold load/all f          ; expect: [42
                               ; expect: ]
print mold load/all "x"        ; expect: [x
                               ; expect: ]
print mold load/all ""         ; expect: []
delete f
delete-dir %tmp-round/

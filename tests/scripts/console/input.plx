; stdin: first line
; stdin:   spaced
; stdin: second
; stdin: last, without a line feed
; Lines of standard input come without their line feed; none at the end.
print mold read-input             ; expect: "first line"
print mold input                  ; expect: "  spaced"
print mold ask "Name? "           ; expect: Name? "second"
; not a terminal: /hide reads the line like any other
print mold read-input/hide        ; expect: "last, without a line feed"
print mold read-input             ; expect: none
print mold input                  ; expect: none

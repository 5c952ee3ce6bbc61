; The popups built on layouts: ask-for-text opens with the focus in its
; field and gives the typed text on Return (the field's Return runs the OK
; button) and none on Escape; ask-yes-no
; gives true for Yes (Return), false for No (a click) and none on Escape.
print mold ask-for-text "Your name?"            ; expect: "Ada"
print mold ask-for-text "Your name?"            ; expect: none
print mold ask-yes-no "Go on?"                  ; expect: true
print mold ask-yes-no "Go on?"                  ; expect: false
print mold ask-yes-no "Go on?"                  ; expect: none
; input: xdotool search --sync --name "^PLEXA - Question$" sleep 0.5
; input: xdotool type --delay 50 Ada
; input: xdotool key Return sleep 1
; input: xdotool search --sync --name "^PLEXA - Question$" sleep 0.5
; input: xdotool key Escape sleep 1
; input: xdotool search --sync --name "^PLEXA - Question$" sleep 0.5
; input: xdotool key Return sleep 1
; input: xdotool search --sync --name "^PLEXA - Question$" sleep 0.5
; input: xdotool mousemove 178 58 click 1 sleep 1
; input: xdotool search --sync --name "^PLEXA - Question$" sleep 0.5
; input: xdotool key Escape

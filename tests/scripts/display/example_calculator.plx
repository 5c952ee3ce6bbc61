; The calculator example: 7, *, 6 and = give 42; closing the window ends it.
do %../../../examples/gui/calculator.plx
; expect: result 42
; input: xdotool search --sync --name "^PLEXA - Calculator$" sleep 0.3
; input: xdotool mousemove 43 67 click 1 sleep 0.2
; input: xdotool mousemove 205 105 click 1 sleep 0.2
; input: xdotool mousemove 151 105 click 1 sleep 0.2
; input: xdotool mousemove 124 219 click 1 sleep 0.3
; input: x-close-window "PLEXA - Calculator"

; The list-box chooser example: a click picks a line; picking the last line
; in view scrolls the list, so lines below the box come into view and can be
; picked; Return runs Choose. A second run is cancelled with Escape.
do %../../../examples/gui/chooser.plx
; expect: chosen: Oslo
print [get-face choice city-list/pane/1/text length? city-list/pane]   ; expect: Oslo Helsinki 6
; input: xdotool search --sync --name "^PLEXA - Choose a city$" sleep 0.5
; input: xdotool mousemove 100 60 click 1 sleep 0.3
; input: xdotool mousemove 100 108 click 1 sleep 0.3
; input: xdotool mousemove 100 108 click 1 sleep 0.3
; input: xdotool mousemove 100 108 click 1 sleep 0.3
; input: xdotool mousemove 100 108 click 1 sleep 0.3
; input: xdotool key Return
do %../../../examples/gui/chooser.plx
; expect: no city chosen
print get-face city-list                        ; expect: none
; input: sleep 1
; input: xdotool search --sync --name "^PLEXA - Choose a city$" sleep 0.5
; input: xdotool key Escape

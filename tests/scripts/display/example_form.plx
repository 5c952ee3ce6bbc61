; The form example: the name field has the focus from the start; typed text,
; Tab and Shift-Tab between the fields, a check box, a radio of a group and a
; drop-down line reach Submit, which Return in a field runs; a second run is
; cancelled with Escape.
do %../../../examples/gui/form.plx
; expect: name: Ada Lovelace King
; expect: e-mail: ada@example.org
; expect: newsletter: true
; expect: plan: pro
; expect: country: Japan
; input: xdotool search --sync --name "^PLEXA - Sign up$" sleep 0.5
; input: xdotool type --delay 40 "Ada Lovelace"
; input: xdotool key Tab type --delay 40 "ada@example.org"
; input: xdotool key shift+Tab key End type --delay 40 " King"
; input: xdotool mousemove 28 144 click 1 sleep 0.2
; input: xdotool mousemove 88 194 click 1 sleep 0.2
; input: xdotool mousemove 120 248 click 1 sleep 0.5
; input: xdotool mousemove 60 284 click 1 sleep 0.3
; input: xdotool mousemove 210 116 click 1 sleep 0.2
; input: xdotool key Return
do %../../../examples/gui/form.plx
; expect: cancelled
; input: sleep 1
; input: xdotool search --sync --name "^PLEXA - Sign up$" sleep 0.5
; input: xdotool key Escape

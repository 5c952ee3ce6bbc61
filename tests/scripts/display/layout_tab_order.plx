; Tab and Shift-Tab move the focus through the shown fields and areas in
; layout order (not screen order: E is placed top right but comes last),
; wrapping at both ends; a field inside a group takes typed text like any
; other. Moving into a field selects its text, so typing replaces it.
win: layout [
    title "tab"
    a: field
    row
    b: field 100
    group [c: field 100]
    next-row
    d: area 200x40
    skipped: field hidden
    place 240x20 e: field 60
]
view win
print mold reduce [get-face a get-face b get-face c get-face d get-face e get-face skipped]
; expect: ["A" "b" "c" "dx" "E" ""]
; input: xdotool search --sync --name "^PLEXA - tab$" sleep 0.3
; input: xdotool mousemove 60 32 click 1 sleep 0.3
; input: xdotool type --delay 50 a
; input: xdotool key Tab type --delay 50 b
; input: xdotool key Tab type --delay 50 c
; input: xdotool key Tab type --delay 50 d
; input: xdotool key Tab type --delay 50 e
; input: xdotool key Tab type --delay 50 A
; input: xdotool key shift+Tab type --delay 50 E
; input: xdotool key shift+Tab type --delay 50 x
; input: sleep 0.3
; input: x-close-window "PLEXA - tab"

w: layout [title "dd" d: drop-down data ["red" "green" "blue"] [print ["chose" value] unview/all]]
view w
print get-face d
; expect: chose green
; expect: green
; input: xdotool search --sync --name "^PLEXA - dd$" sleep 0.3
; input: xdotool mousemove 60 32 click 1 sleep 0.5
; input: xdotool mousemove 60 69 click 1 sleep 0.3

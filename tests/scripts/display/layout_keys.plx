; A laid-out window end to end: a click runs a button's action with its
; value, typed text reaches the field, Return runs the field's action and
; then the enter button's, Escape runs the cancel button's.
log: copy []
win: layout [
    title "lyt"
    f: field [append log join "field:" value]
    b: button "Go" [append log join "button:" value]
    btn-enter "OK" [append log "enter"]
    btn-cancel "Cancel" [append log "cancel" unview]
]
print [f/offset b/offset win/size]   ; expect: 20x20 20x52 240x160
view win
print mold log
; expect: ["button:Go" "field:abc" "enter" "cancel"]
; input: xdotool search --sync --name "^PLEXA - lyt$" sleep 0.3
; input: xdotool mousemove 70 64 click 1 sleep 0.3
; input: xdotool mousemove 100 32 click 1 sleep 0.3
; input: xdotool type --delay 50 abc
; input: sleep 0.3
; input: xdotool key Return sleep 0.3
; input: xdotool key Escape
; A shortcut is never shown, yet the key-code lookup finds it.
view layout [title "sc" field shortcut #"^[" [print "shortcut" unview]]
; expect: shortcut
; input: sleep 0.5
; input: xdotool search --sync --name "^PLEXA - sc$" sleep 0.3 key Escape

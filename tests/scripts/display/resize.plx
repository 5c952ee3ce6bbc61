; A window whose options allow it gets resize events with the new client
; size as offset; its face's size follows, the text typed before the resize
; is in the field when detect runs and still in the rebuilt field after it.
; Resizing a window without the option changes neither its face nor its
; controls.
log: copy []
f: make face [style: 'field offset: 0x0 size: 100x24 text: copy ""]
win: make face [
    text: "resizable" size: 200x100 offset: 0x0 options: [resize]
    feel: make feel [detect: func [face event] [
        if event/type = 'resize [append log reduce [event/offset face/size copy f/text]]
        event
    ]]
    pane: reduce [f]
]
fixed-field: make face [style: 'field offset: 0x0 size: 100x24 text: "same"]
fixed: make face [text: "fixed" size: 150x80 offset: 300x0 pane: reduce [fixed-field]]
view/no-wait fixed
view/no-wait win
; input: xdotool search --sync --name "^PLEXA - resizable$" sleep 0.3
; input: xdotool mousemove 50 12 click 1 sleep 0.2 type --delay 40 kept
; input: sleep 0.3; xdotool search --name "^PLEXA - resizable$" windowsize %1 320 240
; input: sleep 0.5; xdotool search --name "^PLEXA - fixed$" windowsize %1 250 200
; input: sleep 0.5; xdotool mousemove 90 12 click 1 sleep 0.2 type s
; input: sleep 0.3; x-close-window "PLEXA - fixed"
; input: sleep 0.3; x-close-window "PLEXA - resizable"
wait []
print mold log                  ; expect: [320x240 320x240 "kept"]
print [win/size f/text]         ; expect: 320x240 kepts
print [fixed/size fixed-field/size] ; expect: 150x80 100x24

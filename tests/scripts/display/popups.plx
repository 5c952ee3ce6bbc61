; show-popup opens a popup window and `wait []` holds until it is gone:
; first hide-popup from the popup's own button, then the popup's close box.
; The window that opened it stays open and works afterwards.
log: copy []
pop: make face [
    text: "pop" size: 150x60 offset: 300x0
    pane: reduce [make face [style: 'button offset: 0x0 size: 80x24 text: "OK" action: [append log 'ok hide-popup]]]
]
main: make face [
    text: "main" size: 200x100 offset: 0x0
    pane: reduce [
        make face [style: 'button offset: 0x0 size: 80x24 text: "Ask" action: [
            append log 'asking
            show-popup pop
            wait []
            append log 'answered
        ]]
        make face [style: 'button offset: 100x0 size: 80x24 text: "Close" action: [unview/all]]
    ]
]
; input: xdotool search --sync --name "^PLEXA - main$" sleep 0.3
; input: xdotool mousemove 40 12 click 1
; input: xdotool search --sync --name "^PLEXA - pop$" sleep 0.3 mousemove 340 12 click 1 sleep 0.5
; input: xdotool mousemove 40 12 click 1
; input: xdotool search --sync --name "^PLEXA - pop$" sleep 0.3; x-close-window "PLEXA - pop"
; input: sleep 0.5; xdotool mousemove 140 12 click 1
view main
print mold log      ; expect: [asking ok answered asking answered]
print length? system/view/screen-face/pane     ; expect: 0

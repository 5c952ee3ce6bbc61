; Mouse events: a button runs its action; a canvas's engage sees down then
; up, and the second press of a double click gives no down; a canvas without engage runs its action on up only; an error in engage
; is reported and the next event still arrives; a face that is not visible
; gets no clicks. break, return and throw in actions end only the action.
log: copy []
note: func [x] [append log x]
win: make face [
    text: "mouse" size: 300x200 offset: 0x0
    pane: reduce [
        make face [offset: 0x0 size: 80x30 text: "Go" style: 'button action: [note 'button break note 'after-break]]
        make face [
            offset: 100x0 size: 80x80 text: "" feel: make feel [
                engage: func [face action event] [
                    if find [down up] action [note action]
                    if action = 'up [1 / 0]
                ]
            ]
        ]
        make face [offset: 200x0 size: 80x80 action: func [f v] [note 'canvas-action throw 'thrown]]
        make face [offset: 0x100 size: 80x80 visible?: false action: [note 'hidden]]
        make face [offset: 100x100 size: 80x80 action: [note 'done unview]]
    ]
]
; input: xdotool search --sync --name "^PLEXA - mouse$" sleep 0.3
; input: xdotool mousemove 40 15 click 1 sleep 0.2
; input: xdotool mousemove 140 40 click 1 sleep 0.2 click 1 sleep 0.5
; input: xdotool mousemove 240 40 mousedown 1 sleep 0.2
; input: xdotool mouseup 1 sleep 0.2
; input: xdotool mousemove 40 140 click 1 sleep 0.2
; input: xdotool mousemove 140 140 click 1
view/offset win 0x0                 ; expect: ** View action error: no-catch
print mold log                      ; expect: [button down up up canvas-action done]
print "the script goes on"          ; expect: the script goes on
; expect-stderr: ** View event error: divide-by-zero
; expect-stderr: ** View event error: divide-by-zero

; Check boxes, toggles and radio buttons: set-face (and `data` set before a
; show) shows in the widget and sticks across a rebuild (a click then
; unchecks it); clicks reach get-face;
; radios with one group value exclude each other, radios without a group
; share the window's default group, and a group may start with none
; selected; `state` checks a box only when it is a logic value.
box: make face [style: 'check offset: 0x0 size: 20x20 data: false]
tog: make face [style: 'toggle offset: 40x0 size: 60x24 text: "T" data: false]
r1: make face [style: 'radio offset: 0x40 size: 20x20 group: 'a data: false]
r2: make face [style: 'radio offset: 40x40 size: 20x20 group: 'a data: false]
r3: make face [style: 'radio offset: 0x70 size: 20x20 group: 'b data: false]
r4: make face [style: 'radio offset: 40x70 size: 20x20 group: 'b data: false]
r5: make face [style: 'radio offset: 0x100 size: 20x20]
r6: make face [style: 'radio offset: 40x100 size: 20x20]
by-state: make face [style: 'check offset: 0x130 size: 20x20 state: true]
by-other: make face [style: 'check offset: 40x130 size: 20x20 state: 1]
report: does [
    print [get-face box get-face tog]
    print [get-face r1 get-face r2 get-face r3 get-face r4 get-face r5 get-face r6]
    print [get-face by-state get-face by-other]
]
win: make face [
    text: "controls" size: 200x200 offset: 0x0
    pane: reduce [box tog r1 r2 r3 r4 r5 r6 by-state by-other
        make face [style: 'button offset: 100x160 size: 80x24 text: "Done" action: [report unview]]]
]
view/no-wait win
set-face box true
r2/data: true
r3/data: true
show win
; input: xdotool search --sync --name "^PLEXA - controls$" sleep 0.3
; input: xdotool mousemove 10 10 click 1 sleep 0.2 mousemove 70 12 click 1 sleep 0.2
; input: xdotool mousemove 10 50 click 1 sleep 0.2 mousemove 50 80 click 1 sleep 0.2
; input: xdotool mousemove 10 110 click 1 sleep 0.2 mousemove 50 110 click 1 sleep 0.2
; input: xdotool mousemove 140 172 click 1
do-events
; expect: false true
; expect: true false false true false true
; expect: true false

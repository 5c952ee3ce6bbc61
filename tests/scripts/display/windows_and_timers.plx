; Time events reach every face with a rate, also while the window is shown
; again and again; `wait []` over two windows returns when the second
; closes; a close request that detect refuses keeps the window open.
counting: make feel [engage: func [f a e] [if a = 'time [f/data: 1 + f/data]]]
slow1: make face [size: 10x10 rate: 2 feel: counting data: 0]
slow2: make face [offset: 20x0 size: 10x10 rate: 10 feel: counting data: 0]
timed: make face [text: "timed" size: 100x100 pane: reduce [slow1 slow2]]
view/no-wait timed
fast: make face [text: "fast" size: 50x50 rate: 5000 feel: counting data: 0]
view/no-wait fast
; frequent shows of the window do not starve its time events
loop 60 [show fast wait 0.005]
wait 0.2
unview/window timed
unview/window fast
print [slow1/data > 2 slow1/data = slow2/data fast/data > 5]   ; expect: true true true

keep: make face [text: "keep" size: 50x50 feel: make feel [
    detect: func [f e] [if e/type = 'close [print "close refused"] none]
]]
second: make face [text: "second" size: 50x50]
view/no-wait keep
view/no-wait second
; input: xdotool search --sync --name "^PLEXA - second$" sleep 0.3
; input: x-close-window "PLEXA - keep"
; input: sleep 0.5; x-close-window "PLEXA - second"
wait []                                       ; expect: close refused
print length? system/view/screen-face/pane    ; expect: 1
unview
print do-events                               ; expect: none

; A window of 200 faces (canvases, buttons, fields, check boxes): the
; process starts, shows it, and ends at its first paint.
faces: copy []
repeat i 200 [
    x: (i - 1) // 20 * 40
    y: (i - 1) / 20 * 30
    append faces make face [
        offset: as-pair x to-integer y size: 38x28 text: form i
        style: pick [button field check none] i - 1 // 4 + 1
        color: 200.200.255
    ]
]
painted: make face [offset: 0x0 size: 10x10 feel: make feel [redraw: func [f a n] [print "mapped 200" quit]]]
holder: make face [offset: 0x300 size: 10x10 pane: reduce [painted]]
append faces holder
view make face [text: "bench" size: 800x320 pane: faces]

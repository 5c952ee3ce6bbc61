; A canvas animated at rate 60: each time event moves a box in its draw
; layer and shows the canvas; frames are counted as they are painted.
frames: 0
pos: 0
commands: [pen 0.0.0 fill-pen 200.0.0 box 0x0 40x40 line 0x0 300x200]
ball: make face [
    offset: 0x0 size: 300x200 color: 255.255.255 rate: 60
    effect: reduce ['draw commands]
    feel: make feel [
        engage: func [f a e] [
            if a = 'time [
                pos: pos + 3 // 260
                commands/6: as-pair pos pos // 160
                commands/7: as-pair pos + 40 pos // 160 + 40
                show f
            ]
        ]
    ]
]
counter: make face [size: 1x1 feel: make feel [redraw: func [f a n] [frames: frames + 1]]]
ball/pane: reduce [counter]
view/no-wait make face [text: "fps" size: 300x200 pane: reduce [ball]]
wait 1
frames: 0
wait 5
print ["fps" frames / 5]

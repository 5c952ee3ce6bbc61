; Typed text reaches the faces before time events, feels and actions run,
; and a rebuild keeps it, with the focus and the caret where they were:
; a timer shows the window again on every tick while text is being typed.
; Time events alone see the field's first three letters (nothing else runs
; meanwhile); the last letter reaches the field just before the click.
f: make face [style: 'field offset: 0x0 size: 200x24 text: copy ""]
a: make face [style: 'area offset: 0x30 size: 200x60 text: copy ""]
rebuilds: 0
ticker: make face [offset: 250x0 size: 10x10 rate: 20 feel: make feel [engage: func [face act event] [
    if act <> 'time [exit]
    case [
        any [find ["abc" "abcd" "abcde"] f/text  find ["x" "x^/"] a/text] [
            rebuilds: rebuilds + 1
            show win
        ]
        a/text = "x^/y" [ticker/rate: none show win]
    ]
]]]
win: make face [
    text: "edits" size: 300x150 offset: 0x0
    pane: reduce [f a ticker
        make face [offset: 250x100 size: 40x40 feel: make feel [engage: func [face act event] [
            if act = 'down [print ["engage sees" f/text]]
        ]]]
        make face [style: 'button offset: 0x110 size: 80x24 text: "Done" action: [
            print ["action sees" f/text mold a/text rebuilds > 4]
            unview
        ]]
    ]
]
; input: xdotool search --sync --name "^PLEXA - edits$" sleep 0.3
; input: xdotool mousemove 100 12 click 1 sleep 0.2 type --delay 40 abc
; input: sleep 0.5; xdotool type --delay 150 def
; input: sleep 0.3; xdotool mousemove 100 60 click 1 sleep 0.2 type x
; input: sleep 0.4; xdotool key Return sleep 0.4 type y
; input: sleep 0.5; xdotool mousemove 190 12 click 1 sleep 0.2 type g
; input: xdotool mousemove 270 120 click 1 type h
; input: xdotool mousemove 40 122 click 1
view win
; expect: engage sees abcdefg
; expect: action sees abcdefgh "x^/y" true

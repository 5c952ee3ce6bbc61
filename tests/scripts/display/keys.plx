; Keys reach the window's detect with the key values of the key table:
; control letters as the characters 1 to 26, editing keys as characters or
; words; printable keys reach only the edit field. A key that detect takes
; (returns none) goes no further: Ctrl-A does not select the field's text.
; A key detect passes on runs the action of the face whose keycode matches.
; The field's whole text is read back, beyond 4095 characters.
log: copy []
f: make face [style: 'field offset: 0x0 size: 200x24 text: head insert/dup copy "" "x" 5000]
win: make face [
    text: "keys" size: 300x100 offset: 0x0
    feel: make feel [detect: func [face event] [
        append log event/key
        if event/key = #"^A" [return none]
        event
    ]]
    pane: reduce [
        f
        make face [style: 'button offset: 0x40 size: 80x24 text: "F5" keycode: 'f5 action: [append log "f5 button"]]
        make face [style: 'button offset: 100x40 size: 80x24 text: "Quit" keycode: [#"^Q" #"^["]
            action: [append log length? f/text unview]]
    ]
]
; input: xdotool search --sync --name "^PLEXA - keys$" sleep 0.3
; input: xdotool mousemove 100 12 click 1 sleep 0.2
; input: xdotool key End sleep 0.1 type --delay 50 ab
; input: sleep 0.2
; input: xdotool key ctrl+a sleep 0.1 key F5 sleep 0.1 key Left sleep 0.1 key Return sleep 0.1
; input: xdotool type --delay 50 c
; input: sleep 0.2
; input: xdotool key ctrl+z sleep 0.1 key Escape
view win
print mold log    ; expect: [end #"^A" f5 "f5 button" left #"^M" #"^Z" #"^[" 5003]
print copy skip f/text 4998    ; expect: xxacb

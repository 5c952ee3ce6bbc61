; A shown layout has the computed client size and its faces are drawn at the
; computed offsets: the window's geometry (from xdotool) and a screenshot of
; the display are read back and compared with the numbers worked out by hand
; for margins, gaps, row/column, next-row/next-column, anchor, place,
; advance, default sizes and a group.
stem: rejoin ["/tmp/plexa-layout-geometry" replace copy get-env "DISPLAY" ":" "-"]
clean-up: does [foreach file [".txt" ".png"] [if exists? to-file join stem file [delete to-file join stem file]]]
clean-up
win: layout [
    title "geometry"
    margin 10x12 gap 6x4
    a: box 30x20 255.0.0
    row
    b: box 40x10 0.255.0
    c: box 20x30 0.0.255
    next-row
    anchor
    column
    d: box 50x8 255.255.0
    e: box 20x20 0.255.255
    next-column
    f: box 255.0.255
    place 180x12
    g: separator 255.128.0
    advance 5
    h: box 10x10 0.128.0
    advance 3x2
    grp: group 0.0.128 [
        inner: box 20x10 128.0.0
        pressed: button 40x20 200.0.200
    ]
]
foreach face reduce [a b c d e f g h grp inner pressed] [prin [face/offset face/size ""]]
print ""
; expect: 10x12 30x20 10x36 40x10 56x36 20x30 10x70 50x8 10x82 20x20 66x70 100x100 180x12 200x3 180x24 10x10 183x40 56x50 8x8 20x10 191x62 40x20
print win/size                                  ; expect: 390x182
view/no-wait win
loop 200 [if exists? to-file join stem ".txt" [break] wait 0.05]
geometry: read to-file join stem ".txt"
parse geometry [thru "WIDTH=" copy width to newline thru "HEIGHT=" copy height to newline to end]
print [width height]                            ; expect: 390 182
shot: load to-file join stem ".png"
pixel: func [xy /local p] [
    p: pick shot xy/y * shot/size/x + xy/x + 1
    to tuple! reduce [p/1 p/2 p/3]
]
; Each face fills exactly its rectangle: its colour at both inside corners,
; the window's background just outside them.
check: func [label face at /local inside outside] [
    inside: reduce [pixel at pixel at + face/size - 1x1]
    outside: reduce [pixel at - 1x1 pixel at + face/size]
    either all [inside/1 = face/color inside/2 = face/color outside/1 <> face/color outside/2 <> face/color] [
        print [label "ok"]
    ][
        print [label "at" at "inside" inside "outside" outside]
    ]
]
foreach [label face] reduce ["a" a "b" b "c" c "d" d "e" e "f" f "g" g "h" h] [check label face face/offset]
; expect: a ok
; expect: b ok
; expect: c ok
; expect: d ok
; expect: e ok
; expect: f ok
; expect: g ok
; expect: h ok
check "inner" inner grp/offset + inner/offset   ; expect: inner ok
print [pixel grp/offset pixel grp/offset + grp/size - 1x1]   ; expect: 0.0.128 0.0.128
; The group's button is a native control of the window: its edge ring at its
; corners, its colour in the middle, the group's colour just outside.
at: pressed/offset
print [pixel at pixel at + pressed/size - 1x1 pixel at + (pressed/size / 2) pixel at - 1x1 pixel at + pressed/size]
; expect: 110.120.130 110.120.130 200.0.200 0.0.128 0.0.128
clean-up
unview
; input: xdotool search --sync --name "^PLEXA - geometry$" sleep 0.5
; input: import -window root "/tmp/plexa-layout-geometry${DISPLAY/:/-}.png"
; input: xdotool search --name "^PLEXA - geometry$" getwindowgeometry --shell %1 > "/tmp/plexa-layout-geometry${DISPLAY/:/-}.tmp"
; input: mv "/tmp/plexa-layout-geometry${DISPLAY/:/-}.tmp" "/tmp/plexa-layout-geometry${DISPLAY/:/-}.txt"

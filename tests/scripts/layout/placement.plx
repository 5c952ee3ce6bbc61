; The layout dialect places faces by margin, gap and flow, sizes text faces
; from their text, and sizes the window from the faces it holds.
row-of: func [w /local item] [foreach item w/pane [print [item/style item/offset item/size]]]

; Column flow from the 20x20 margin, then a row, then next-row back at the anchor.
w: layout [
    t: text "Hello world"
    b: button "Press"
    row
    c: check
    f: field 150
    next-row
    box 50x50 255.0.0
]
row-of w
; expect: text 20x20 68x18
; expect: button 20x46 100x24
; expect: check 20x78 16x16
; expect: field 44x78 150x24
; expect: box 20x110 50x50
print w/size                                     ; expect: 214x180
print [same? t w/pane/1 same? f w/pane/4]        ; expect: true true
print [w/color w/pane/5/color]                   ; expect: 224.224.224 255.0.0

; Margin and gap, a defined style, a group whose native controls move into
; the window's pane, anchor, place, advance and next-column.
w: layout [
    title "Form" margin 10x10 gap 4x4
    define big button 150x30
    big "One"
    g: group [text "In" f1: field 80 check-line "Tick"]
    box 10x10
    anchor
    place 200x10 box 20x20
    advance 5 box 20x20
    column next-column box 30x30
]
print w/text                                     ; expect: Form
row-of w
; expect: button 10x10 150x30
; expect: group 10x44 96x82
; expect: box 10x130 10x10
; expect: box 200x10 20x20
; expect: box 200x39 20x20
; expect: box 204x144 30x30
; expect: field 18x74 80x24
; expect: check-line 18x102 44x16
print [w/size g/size length? g/pane]             ; expect: 244x184 96x82 1

; An explicit window size; hidden faces count, shortcuts do not.
print get in layout [size 300x200 box 10x10] 'size               ; expect: 300x200
print get in layout [box 10x10 hidden shortcut #"a" []] 'size    ; expect: 50x50
print get in layout [box 10x10 place 100x100 shortcut #"a" []] 'size  ; expect: 50x50

; Default sizes of the styles.
sizes: copy []
foreach style [button toggle field area check radio slider scroller progress readout list-box drop-down hotspot separator box picture] [
    w: layout reduce [style]
    append sizes w/pane/1/size
]
print sizes
; expect: 100x24 100x24 200x24 400x150 16x16 16x16 200x16 16x200 200x16 200x24 200x100 200x24 100x24 200x3 100x100 100x100

; Init blocks run once each, in order, inside layout and after every face
; exists (the first one sees a face made after it). Regression: the blocks
; were spliced into one list and their values run as separate inits.
runs: copy []
w: layout [init [append runs get-face later] later: field "made" init [append runs "second"]]
print mold runs                                  ; expect: ["made" "second"]

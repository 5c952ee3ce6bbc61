; Facets by datatype, styles from STYLIZE, face values for every kind of
; style, RESET-FACES, and words the dialect does not know.
w: layout [
    b: button "Go" 10.20.30 40.50.60 #"g" [print ["action" value]]
    c: check-line "Tick" true
    l: list-box data ["a" "b" "c"] [print ["picked" value]]
    sl: slider
    p: progress data 0.5
    r: readout "shown"
    tg: toggle on
    fd: field "typed"
]
print [b/text b/color b/font/color mold b/keycode]      ; expect: Go 10.20.30 40.50.60 #"g"
b/action b none                                     ; expect: action Go
print [get-face c get-face l get-face sl get-face p get-face r get-face tg get-face fd]
; expect: true none 0 0.5 shown true typed
set-face/no-show c false
set-face/no-show l "b"
set-face/no-show sl 2
set-face/no-show r 42
set-face/no-show fd "changed"
print [get-face c get-face l get-face sl get-face r get-face fd]   ; expect: false b 1 42 changed
set-face/no-show l "zzz"
print mold get-face l                               ; expect: none
reset-faces w
print [get-face c mold get-face l get-face sl get-face r get-face fd]   ; expect: true none 0 shown typed

; One choice per radio group: turning a radio on turns the others of its
; group off (radios without a group form one group); a list scrolls its
; picked line into view.
w: layout [
    r1: radio in-group 'a true  r2: radio-line "Two" in-group 'a  r3: rotary in-group 'b true
    n1: radio true  n2: radio
    l: list-box 200x48 data ["a" "b" "c" "d" "e" "f"]
]
set-face/no-show r2 true
set-face/no-show n2 true
print [get-face r1 get-face r2 get-face r3 get-face n1 get-face n2]   ; expect: false true true false true
set-face/no-show l "e"
print [l/lyt-top l/pane/1/text]                      ; expect: 3 d
reset-faces w
print [get-face r1 get-face r2 get-face n1 get-face n2 l/lyt-top]    ; expect: true false true false 0

; Font-style and option words add to what the style has (regression: a
; style without any gave [none bold]).
w: layout [t: text "x" bold italic h: heading "y" underline b: button disabled options [read-only] c: check disabled]
print mold reduce [t/font/style h/font/style b/options c/options]
; expect: [[bold italic] [bold underline] [read-only] [disabled]]

; A word after DATA stands for its value; the face gets its own copy of a block.
lines: ["x" "y"]
w: layout [l: list-box data lines]
append lines "z"
print [mold l/data same? l/data lines]               ; expect: ["x" "y"] false

; Styles made by STYLIZE and by DEFINE keep the control kind they derive from.
sheet: stylize [warn: button 200.0.0 "Warn" big-warn: warn 150x40]
w: layout/styles [warn big-warn "Big"] sheet
print [w/pane/1/style w/pane/1/color w/pane/1/text w/pane/2/size w/pane/2/text]
; expect: button 200.0.0 Warn 150x40 Big

; Unknown words and missing arguments are errors naming the word.
foreach bad [[box frobnicate] [button "x" gap] [define thing nothing]] [
    e: disarm try [layout bad]
    print [e/id e/arg1]
]
; expect: invalid-arg frobnicate
; expect: invalid-arg gap
; expect: invalid-arg nothing

; Layout's refinements, center-window and set-focus.
base: make face [text: "from base" extra: 7]
w: layout/parent/offset [box 10x10] base 5x6
print [w/text w/extra w/offset w/size]              ; expect: from base 7 5x6 50x50
system/view/screen-face/size: 1000x800
print get in center-window layout [size 200x100] 'offset   ; expect: 400x350
w: layout [a: field]
print [same? a set-focus a same? a system/view/focal-face]  ; expect: true true
print [none? set-focus none none? system/view/focal-face]   ; expect: true true

; set-face on a radio that no layout made: there is no window to search
; for the rest of its group, so only the radio itself changes.
loose: make face [style: 'radio group: 'g data: false]
print [set-face/no-show loose true loose/data]       ; expect: true true

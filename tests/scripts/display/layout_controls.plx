; Values set with set-face while a window is shown are what its controls show:
; the user's typing, clicks and drags go on from them. Also a slider follows
; a drag and runs its action on release, and a hotspot takes a click.
log: copy []
win: layout [
    title "controls"
    f: field
    row
    c: check-line "Tick"
    tg: toggle "Tog"
    next-row
    r1: radio-line "One" true
    r2: radio-line "Two"
    next-row
    s: slider [append log join "slider " value]
    h: hotspot 60x24 [append log "hotspot"]
]
view/no-wait win
wait 0.3
set-face f "one"
set-face c true
set-face tg true
set-face r2 true
print "set"                                              ; expect: set
do-events
print mold reduce [get-face f get-face c get-face tg get-face r1 get-face r2 get-face s]
; expect: ["one!" false false true false 0.25]
print mold log                                           ; expect: ["slider 0.25" "hotspot"]
; input: xdotool search --sync --name "^PLEXA - controls$" sleep 1.5
; input: xdotool mousemove 180 32 click 1 sleep 0.2 type --delay 50 "!"
; input: xdotool mousemove 28 60 click 1 sleep 0.2
; input: xdotool mousemove 122 64 click 1 sleep 0.2
; input: xdotool mousemove 28 92 click 1 sleep 0.2
; input: xdotool mousemove 170 116 mousedown 1 sleep 0.2 mousemove 120 116 sleep 0.2 mousemove 70 116 sleep 0.2 mouseup 1 sleep 0.2
; input: xdotool mousemove 250 120 click 1 sleep 0.3
; input: x-close-window "PLEXA - controls"

; The clock example ticks with its rate timer: after a few seconds it shows a
; later time than it started with; once paused it stops moving.
seconds-between: func [earlier later /local gap] [
    gap: later - earlier
    if gap < 0:00 [gap: gap + 24:00]   ; across midnight
    gap/hour * 3600 + (gap/minute * 60) + to-integer gap/second
]
started: now/time
do %../../../examples/gui/clock.plx
shown: to-time get-face time-shown
print (seconds-between started shown) >= 2         ; expect: true
print (seconds-between shown now/time) >= 1        ; expect: true
print (get-face date-shown) = form now/date         ; expect: true
; input: xdotool search --sync --name "^PLEXA - Clock$" sleep 3.5
; input: xdotool mousemove 70 110 click 1 sleep 2.5
; input: x-close-window "PLEXA - Clock"

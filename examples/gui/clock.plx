PLEXA [title: "Clock"]
; A clock: a timer ticking once a second shows the time; Pause stops it.
tick: func [face action event] [
    if all [action = 'time not get-face pause] [set-face face form now/time]
]
clock: layout [
    title "Clock"
    time-shown: text 160x40 font-size 28 center rate 1 feel [engage: :tick]
    date-shown: text 160 center
    pause: tog "Pause"
    init [
        set-face time-shown form now/time
        set-face date-shown form now/date
    ]
]
view clock

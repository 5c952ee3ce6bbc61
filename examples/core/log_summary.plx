PLEXA [title: "Summarise a log with parse"]
; Reads log lines of the form "DATE TIME LEVEL message", counts the lines of
; each level and lists the errors with their times. The parse rules below
; split one line; lines that do not fit are reported, not dropped silently.
; The expect comments give the output; the test suite runs this file.

log-text: {2026-03-01 08:15:02 INFO service started
2026-03-01 08:15:09 WARN cache is cold
2026-03-01 09:02:44 ERROR disk /var is 97% full
this line is not a log entry
2026-03-01 09:03:10 INFO retrying
2026-03-01 11:30:00 ERROR timeout talking to db-2
}

digit: charset "0123456789"
letter: charset [#"A" - #"Z"]
date-rule: [4 digit "-" 2 digit "-" 2 digit]
time-rule: [2 digit ":" 2 digit ":" 2 digit]

counts: copy []          ; level word followed by its count
errors: copy []          ; time text followed by message text
bad-lines: 0

count-level: func [level [string!] /local word] [
    word: to word! level
    either find counts word [
        counts/:word: counts/:word + 1
    ][
        repend counts [word 1]
    ]
]

foreach line parse/all log-text "^/" [
    if not empty? line [
        either parse/all line [
            date-rule " " copy time time-rule " " copy level some letter " " copy message to end
        ][
            count-level level
            if level = "ERROR" [repend errors [time message]]
        ][
            bad-lines: bad-lines + 1
        ]
    ]
]

foreach [level n] counts [print [level n]]
; expect: INFO 2
; expect: WARN 1
; expect: ERROR 2
foreach [time message] errors [print [time "-" message]]
; expect: 09:02:44 - disk /var is 97% full
; expect: 11:30:00 - timeout talking to db-2
print ["lines not understood:" bad-lines]
; expect: lines not understood: 1

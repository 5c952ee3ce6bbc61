; no-file
; args: -h
; expect: Usage: plexa-view [options] [script]
; expect:   -s file   run script
; expect:   -q        quiet
; expect:   --do code run code

; Arguments after the script file, bare or after -s, reach the script as
; strings in system/options/args and system/script/args.
; no-file
; args: -s script_args.src first "two words" -s 3
; expect: ["first" "two words" "-s" "3"]
; expect: true

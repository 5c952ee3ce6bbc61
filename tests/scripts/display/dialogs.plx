; The alert box (titled PLEXA/View) returns once Return closes it; the file
; requester answers the file typed into its location entry (an absolute
; file!), the name a save requester was started with, and none when Escape
; cancels it.
alert "Hello from alert"
print "alert closed"                                   ; expect: alert closed
file: request-file/only/title "Pick"
print [file? file  second split-path file]             ; expect: true dialogs.plx
print none? request-file/title "Cancel me"             ; expect: true
files: request-file/save/title/file "Save as" %new-name.txt
print [block? files  second split-path first files]    ; expect: true new-name.txt
; input: xdotool search --sync --name "^PLEXA/View$" sleep 0.5 key Return
; input: xdotool search --sync --name "^Pick$" sleep 0.5 key ctrl+l sleep 0.3 type dialogs.plx
; input: sleep 0.3; xdotool key Return
; input: xdotool search --sync --name "^Cancel me$" sleep 0.5 key Escape
; input: xdotool search --sync --name "^Save as$" sleep 0.5 key Return

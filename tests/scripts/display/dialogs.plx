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
; A key can be lost while a file chooser is still filling its list, so
; single keys are sent again until their dialog has gone.
; input: xdotool search --sync --name "^PLEXA/View$" sleep 0.3
; input: while xdotool search --name "^PLEXA/View$" windowfocus --sync %1 key Return; do sleep 1; done
; input: xdotool search --sync --name "^Pick$" windowfocus --sync %1 sleep 0.3 key ctrl+l sleep 0.3 type dialogs.plx
; input: sleep 0.3; xdotool key Return
; input: xdotool search --sync --name "^Cancel me$" sleep 0.3
; input: while xdotool search --name "^Cancel me$" windowfocus --sync %1 key Escape; do sleep 1; done
; input: xdotool search --sync --name "^Save as$" sleep 0.3
; input: while xdotool search --name "^Save as$" windowfocus --sync %1 key Return; do sleep 1; done

; Without a display everything but windows goes on: view and show return,
; the event loop has nothing to wait for, alert prints its message and the
; file requester answers none with one line on standard error; a popup's
; modal wait returns.
; env: DISPLAY=
win: make face [text: "none here" size: 100x100]
print same? win view win                      ; expect: true
print same? win show win                      ; expect: true
print none? do-events                         ; expect: true
print none? wait []                           ; expect: true
print none? wait 0.05                         ; expect: true
alert "hello from alert"                      ; expect: hello from alert
print none? request-file                      ; expect: true
; expect-stderr: ** request-file: no display, no file chosen
print local-request-file [1 2]                ; expect: false
print none? request-file/only/save            ; expect: true
; expect-stderr: ** request-file: no display, no file chosen
pop: make face [text: "pop" size: 50x50]
show-popup pop
print none? wait []                           ; expect: true
hide-popup
unview/all
print length? system/view/screen-face/pane    ; expect: 0
init-view-system
print system/view/screen-size                 ; expect: 1024x768

; env: P2_SKIP_VIEW=1
; Without the View Desktop, LAYOUT and STYLIZE stay the natives (answering
; NONE and their argument) and the face access functions are the natives.
print mold layout [text "x"]              ; expect: none
print mold stylize [a: b]                 ; expect: [a: b]
print [native? :layout native? :alert native? :get-face native? :request-file]   ; expect: true true true true
print value? 'desktop                     ; expect: false
; The View module itself is there.
print [function? :view function? :unview function? :do-events]   ; expect: true true true

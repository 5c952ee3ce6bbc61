; now in a zone west of UTC: a negative zone.
; env: TZ=<-03>3
print now/zone                             ; expect: -3:00
print find mold now "-3:"                  ; expect: -3:00

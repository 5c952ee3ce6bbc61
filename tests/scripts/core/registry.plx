; Natives made at run time find their implementation by the name they are
; first assigned to; re-registered natives replace library functions.
frobnicate: native [x]
e: disarm try [frobnicate 1]
print [e/id e/arg2]                        ; expect: native-not-implemented frobnicate
negate: native [n /extra]
print negate 5                             ; expect: -5
print native? :round                       ; expect: true
print native? :apply                       ; expect: true
; action and infix are only for the boot script
print value? 'action                       ; expect: false
print value? 'infix                        ; expect: false

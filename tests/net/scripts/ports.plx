; open and close of values that are not SMTP specs, DNS reads, and the
; defaults an SMTP port takes from the system object.
do %../lib/peers.plx

o: open tcp://127.0.0.1:1/
print [port? o mold words-of o]                      ; expect: false [feel spec state data]
print port? open [scheme: 'http]                      ; expect: false
print none? close o                                   ; expect: true

print read dns://localhost                            ; expect: 127.0.0.1
print string? read dns://                             ; expect: true
print mold read dns://no-such-host.invalid            ; expect: none

system/schemes/default/host: "127.0.0.1"
system/schemes/esmtp/port-id: peers/smtp4
system/schemes/esmtp/user: "tester"
system/schemes/esmtp/pass: "p@ss"
p: open [scheme: 'ESMTP]
print [p/scheme p/host p/port-id = peers/smtp4 p/user p/__sock]  ; expect: ESMTP 127.0.0.1 true tester -1
insert p ["a@x.test" "b@x.test" "marker-defaults"]
close p
print found? spooled "marker-defaults"                ; expect: true

; The system object built by the boot script and the modules.
print [system/version system/product system/core]     ; expect: 2.7.8.3.1 View 2.7.8
print same? PLEXA system                              ; expect: true
print mold system/ports/input                         ; expect: none
print mold reduce [system/schemes/esmtp/user system/schemes/esmtp/pass system/schemes/esmtp/port-id]
; expect: [none none 25]
print mold reduce [system/schemes/default/host system/network/smtp system/user/email]
; expect: [none none none]
print mold system/script/title                        ; expect: "Untitled"
print mold words-of system/standard                   ; expect: [script face feel error port para font sound]
print mold words-of system/standard/script            ; expect: [title date name version file author purpose needs]
print mold reduce [system/standard/para/origin system/standard/font/size]   ; expect: [2x2 12]
print same? font system/standard/font                 ; expect: true
print mold words-of system/view/line-info             ; expect: [start num-chars offset size]
print mold system/view/screen-face/pane               ; expect: []
print pair? system/view/screen-face/size              ; expect: true
print mold words-of feel                              ; expect: [detect over engage redo]
print mold system/locale/months/12                    ; expect: "December"

; SET-NET fills the network settings that the mail scheme reads.
set-net [me@example.com mail.example.com pop.example.com]
print mold reduce [system/user/email system/schemes/default/host system/network/smtp system/schemes/pop/host]
; expect: [me@example.com "mail.example.com" "mail.example.com" "pop.example.com"]
set-net [none none none proxy.example.com 8080 'socks]
print mold reduce [system/user/email system/schemes/default/proxy/port-id system/schemes/default/proxy/type]
; expect: [me@example.com 8080 socks]

; Graphics helpers and font names.
print [font-sans-serif font-serif font-fixed]         ; expect: arial times courier new
print [within? 5x5 0x0 10x10 within? 10x5 0x0 10x10] ; expect: true false
f1: make face [offset: 0x0 size: 10x10]
f2: make face [offset: 5x5 size: 10x10]
f3: make face [offset: 20x20 size: 1x1]
print [overlap? f1 f2 overlap? f1 f3]                 ; expect: true false
print mold edge-size? f1                              ; expect: 0x0
center-face/with f3 f1
print mold f3/offset                                  ; expect: 4x4

; The View Desktop's face access.
fld: make face [text: "hello"]
print get-face fld                                    ; expect: hello
set-face/no-show fld "bye"
print fld/text                                        ; expect: bye
chk: make face [style: 'check data: true]
print get-face chk                                    ; expect: true
; The View Desktop defines LAYOUT and STYLIZE as script functions.
print [function? :layout function? :stylize]          ; expect: true true
print function? :view                                 ; expect: true

; Window sizes and timer intervals as the trace reports them; ids of native
; windows are given in order, and a window shown again gets a new one.
; env: P2_VIEW_DEBUG=1
plain: make face [text: "plain" size: none]
view/no-wait plain                  ; expect: [view] Show_One_Window text=plain size=400x300 hwnd=00000001
unview
view/no-wait make face [text: "tiny" size: 5x5]
                                    ; expect: [view] Show_One_Window text=tiny size=20x20 hwnd=00000002
unview
; rates 2 and 10: the window ticks every 100 ms
view/no-wait make face [size: 30x30 pane: reduce [make face [size: 10x10 rate: 2] make face [size: 10x10 rate: 10]]]
                                    ; expect: [view] Show_One_Window text=(none) size=30x30 hwnd=00000003
                                    ; expect: [rate] ms=100
unview
; 1000 a second ticks at the 10 ms minimum, and so does a rate above 1000
view/no-wait make face [text: "r1000" size: 30x30 rate: 1000]
                                    ; expect: [view] Show_One_Window text=r1000 size=30x30 hwnd=00000004
                                    ; expect: [rate] ms=10
unview
view/no-wait make face [text: "r5000" size: 30x30 rate: 5000]
                                    ; expect: [view] Show_One_Window text=r5000 size=30x30 hwnd=00000005
                                    ; expect: [rate] ms=10
unview
view/no-wait plain                  ; expect: [view] Show_One_Window text=plain size=400x300 hwnd=00000006
unview

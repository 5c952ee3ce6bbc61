; Repeated work leaves no growing heap: for each workload, the collector's
; count of bytes in use after a collection is about the same after a further
; 6,000 rounds as after the first 3,000. The allowance covers pages the
; collector keeps partly filled and values a stale stack word happens to
; keep; a leak of a few hundred bytes a round (such as the chain of contexts
; that remaking a function from the same body used to build) goes well
; beyond it.
allowance: 1536 * 1024

in-use: does [recycle recycle stats]

check: func [name [string!] work [block!] /local round first-count second-count] [
    round: func [] work
    loop 3000 [round]                 ; warm up: symbols, caches, first growth
    first-count: in-use
    loop 6000 [round]
    second-count: in-use
    print [name either second-count - first-count <= allowance ["flat"] [
        reform ["grew by" second-count - first-count "bytes"]
    ]]
]

check "strings" [
    s: append copy "item-" random 1000
    s: uppercase join s [" " mold 1.5 " " form now/date]
    replace/all s "-" "_"
]
; expect: strings flat
check "blocks" [
    b: copy [1 2 3]
    loop 20 [insert tail b reduce [random 9 "x"]]
    b: sort copy/deep b
    remove/part b 5
]
; expect: blocks flat
check "objects" [
    o: make object! [a: 1 b: copy [x y] f: does [a + 1]]
    p: make o [a: 2 c: "more"]
    p/f
]
; expect: objects flat
check "parse" [
    digits: charset "0123456789"
    parse/all "key=123; other=45" [some [copy k to "=" skip copy v some digits opt ";" opt " "]]
    parse [a 1 b "two"] [some [word! [integer! | string!]]]
]
; expect: parse flat
check "closures" [
    make-adder: func [n] [func [x] compose [x + (n)]]
    add5: make-adder 5
    add5 10
]
; expect: closures flat
check "errors" [
    e: try [1 / 0]
    disarm e
    attempt [to integer! "not a number"]
    try [make error! "raised"]
    catch [throw "thrown"]
]
; expect: errors flat

; set-face and get-face round-trip for every style while the window is shown:
; a timer sets each face to a first value, lets the window run its state
; synchronisation with the native controls (as before every event), checks
; the values, then does the same with a second value (false, none, 0).
cases: [
    ; style       facets                              first        second
    text          []                                  "one"        "two"
    heading       []                                  "one"        "two"
    subheading    []                                  "one"        "two"
    note          []                                  "one"        "two"
    box           []                                  "one"        "two"
    group         [[]]                                "one"        "two"
    picture       []                                  "one"        "two"
    separator     []                                  "one"        "two"
    button        []                                  "one"        "two"
    btn           []                                  "one"        "two"
    btn-enter     []                                  "one"        "two"
    btn-cancel    []                                  "one"        "two"
    btn-help      []                                  "one"        "two"
    toggle        []                                  true         false
    tog           []                                  true         false
    field         []                                  "one"        "two"
    area          [200x40]                            "one^/more"  ""
    check         []                                  true         false
    check-mark    []                                  true         false
    check-line    ["check"]                           true         false
    radio         [in-group 'first]                   true         false
    radio-line    ["radio" in-group 'second]          true         false
    rotary        [in-group 'third]                   true         false
    slider        []                                  0.25         1
    scroller      [16x60]                             0.5          0
    progress      []                                  0.75         0
    readout       []                                  "one"        "two"
    list-box      [data ["a" "b" "c" "d" "e" "f" "g" "h"]]  "g"   none
    drop-down     [data ["a" "b" "c"]]                "b"          none
    shortcut      []                                  "one"        "two"
    hotspot       []                                  "one"        "two"
]
spec: copy [title "values" row]
faces: copy []
foreach [style facets first-value second-value] cases [
    append append spec reduce [to-set-word join "face-" style style] facets
    if zero? (length? faces) + 1 // 6 [append spec 'next-row]
    append faces style
]
append spec [ticker: box 1x1 rate 10 feel [engage: func [face action event] [if action = 'time [step]]]]
stage: 0
step: does [
    stage: stage + 1
    if stage > 1 [check-values pick [first-value second-value] stage - 1]
    either stage < 3 [set-values pick [first-value second-value] stage] [unview]
]
; The table holds words for true, false and none: this turns them into values.
value-of: func [value] [either word? value [get value] [value]]
set-values: func [which] [
    foreach [style facets first-value second-value] cases [
        set-face get to-word join "face-" style value-of get which
    ]
]
check-values: func [which /local got wanted] [
    foreach [style facets first-value second-value] cases [
        got: get-face get to-word join "face-" style
        wanted: value-of get which
        if any [got <> wanted (type? got) <> (type? wanted)] [print [style which "gave" mold got]]
    ]
]
view layout spec
print ["checked" length? faces "styles in" stage "steps"]   ; expect: checked 31 styles in 3 steps

; Every function has a description and a description for each argument and
; refinement: natives that start-up makes again from the native table (round,
; exists?, dir?, size?, delete and others) used to lose theirs.
undocumented: func [
    "Returns the spec items of a function that lack a description."
    fn [any-function!] "The function (the word FUNCTION is listed when it has no description itself)"
    /local lacking pending described
][
    lacking: copy []
    pending: none
    described: false
    foreach item spec-of :fn [
        if item = /local [break]
        case [
            string? :item [
                either pending [pending: none] [if tail? lacking [described: true]]
            ]
            any [word? :item lit-word? :item get-word? :item refinement? :item] [
                if pending [append lacking pending]
                pending: item
            ]
        ]
    ]
    if pending [append lacking pending]
    if not described [insert lacking 'function]
    lacking
]
missing: copy []
foreach name words-of system/words [
    ; a word spelled with a slash (the table's random/seed) cannot be typed
    if all [not find form name "/" any-function? value: pick system/words name] [
        if not empty? gaps: undocumented :value [append/only append missing name gaps]
    ]
]
print mold missing                   ; expect: []
print mold undocumented :round       ; expect: []
print native? :round                 ; expect: true

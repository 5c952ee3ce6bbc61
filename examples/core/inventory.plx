PLEXA [title: "Data with blocks and objects"]
; A small stock list kept as a block of objects: made from a plain data
; block, queried, changed, sorted, totalled, and saved and loaded back as
; source text. The expect comments give the output.

item: make object! [name: none price: $0 count: 0 tags: []]

stock: copy []
; Inside the spec block, `name:` and `name` are both the new object's own
; field, so the loop's words must have other names.
foreach [n p c t] [
    "lamp"   $24.50 3  [light home]
    "kettle" $31.00 0  [kitchen]
    "pan"    $18.25 7  [kitchen]
    "bulb"   $2.10  40 [light]
] [
    append stock make item [name: n price: p count: c tags: t]
]

print length? stock
; expect: 4

; Queries: a filtered copy, and a lookup by name.
in-stock: copy []
foreach it stock [if it/count > 0 [append in-stock it/name]]
print mold in-stock
; expect: ["lamp" "pan" "bulb"]

find-item: func [name [string!]] [
    foreach it stock [if it/name = name [return it]]
    none
]
pan: find-item "pan"
print [pan/name pan/count]
; expect: pan 7
print none? find-item "sofa"
; expect: true

; Change a record through a path.
kettle: find-item "kettle"
kettle/count: 5
kettle/price: kettle/price * 0.9
print [kettle/name kettle/count kettle/price]
; expect: kettle 5 $27.90

; Totals: the value of everything in stock, and the items per tag.
total: $0
foreach it stock [total: total + (it/price * it/count)]
print ["stock value:" total]
; expect: stock value: $424.75

per-tag: copy []
foreach it stock [
    foreach tag it/tags [
        either find per-tag tag [per-tag/:tag: per-tag/:tag + it/count] [repend per-tag [tag it/count]]
    ]
]
print mold per-tag
; expect: [light 43 home 3 kitchen 12]

; Sort a copy by price, cheapest first.
by-price: sort/compare copy stock func [a b] [a/price > b/price]
foreach it by-price [print [it/name it/price]]
; expect: bulb $2.10
; expect: pan $18.25
; expect: lamp $24.50
; expect: kettle $27.90

; Save as plain data (not objects), load it back, and compare.
rows: copy []
foreach it stock [append/only rows reduce [it/name it/price it/count]]
data: mold rows
print data
; expect: [["lamp" $24.50 3] ["kettle" $27.90 5] ["pan" $18.25 7] ["bulb" $2.10 40]]
print equal? rows load data
; expect: true

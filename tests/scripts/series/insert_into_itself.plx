; A text inserted into, appended to or changing itself is read before the
; gap opens: the copy used to overlap the moved tail ("aaaaaaaaabcdefgh").
cases: [
    [insert next a a]                     "aabcdefghbcdefgh"
    [insert/part next a a 3]              "aabcbcdefgh"
    [insert/dup next a a 2]               "aabcdefghabcdefghbcdefgh"
    [insert skip a 2 skip a 3]            "abdefghcdefgh"
    [insert tail a a]                     "abcdefghabcdefgh"
    [append a a]                          "abcdefghabcdefgh"
    [append/dup a next a 2]               "abcdefghbcdefghbcdefgh"
    [insert/part tail a a 3]              "abcdefghabc"
]
foreach [code expected] cases [
    foreach type [string! file! url! email!] [
        a: to get type copy "abcdefgh"
        do bind code 'a
        if expected <> to string! a [print [mold code type "gives" mold a]]
    ]
]
; change and replace work on strings only among the texts.
foreach code [[change next a a] [change/part a skip a 4 2] [replace/all a "c" a]] [
    a: copy "abcdefgh" do bind code 'a print a
]
; expect: aabcdefghcdefgh
; expect: efghcdefgh
; expect: ababcdefghdefgh
a: %abcdefgh replace/all a "c" a print a      ; expect: abcdefgh
; Blocks and binaries copy first as well.
b: [1 2 3] insert next b b print mold b                ; expect: [1 1 2 3 2 3]
b: [1 2 3] change/part b next b 2 print mold b         ; expect: [2 3 3]
c: #{010203} insert next c c print mold c              ; expect: #{010102030203}

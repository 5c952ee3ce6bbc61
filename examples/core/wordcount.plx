PLEXA [title: "wordcount: count words in text files"]
; A small command-line tool. Usage:
;     plexa-view wordcount.plx [--top N] FILE...
; Prints the lines, words and characters of each file and the N most
; frequent words over all files. A file that cannot be read is reported on
; the way; the tool then ends with exit status 1, and with 2 when it was
; called wrongly. The test suite runs it as below.
; no-file
; args: -s wordcount.plx --top 3 data/poem.txt data/missing.txt

usage: does [
    print "usage: wordcount.plx [--top N] FILE..."
    quit/return 2
]

args: copy system/script/args
top: 5
if all [not empty? args args/1 = "--top"] [
    if any [2 > length? args not integer? top: attempt [to integer! args/2]] [usage]
    args: skip args 2
]
if empty? args [usage]

word-char: charset [#"a" - #"z" #"A" - #"Z" #"'"]
frequency: copy []       ; word followed by its count
failed: false

foreach name args [
    either text: attempt [read to file! name] [
        words: 0
        parse/all text [
            any [
                copy word some word-char (
                    words: words + 1
                    word: lowercase word
                    either pos: find/case frequency word [
                        pos/2: pos/2 + 1
                    ][
                        repend frequency [word 1]
                    ]
                )
                | skip
            ]
        ]
        lines: length? parse/all trim/tail copy text "^/"
        print [name lines "lines" words "words" length? text "chars"]
    ][
        print [name "cannot be read"]
        failed: true
    ]
]

; Most frequent first; words of equal count in alphabetical order. The
; comparator answers whether its first record goes after the second.
ranking: copy []
foreach [word n] frequency [append/only ranking reduce [n word]]
sort/compare ranking func [a b] [
    either a/1 = b/1 [a/2 > b/2] [a/1 < b/1]
]
print ["top" top "words:"]
foreach record copy/part ranking top [print ["  " record/2 record/1]]
if failed [quit/return 1]
; expect: data/poem.txt 3 lines 22 words 123 chars
; expect: data/missing.txt cannot be read
; expect: top 3 words:
; expect:    the 6
; expect:    bends 2
; expect:    lean 2
; expect-exit: 1

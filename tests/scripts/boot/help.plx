; HELP and ? describe functions from the spec in force, other values by type,
; and list the defined words that contain a text.
sum: func [
    "Adds two numbers."
    a [number!] "First number"
    b "Second number"
    /twice "Doubles the result"
    /plus "Adds an offset"
    offset [integer!] "The offset"
    /local tmp
][
    a + b
]
help sum
; expect: USAGE:
; expect:     SUM a b /twice /plus offset
; expect:
; expect: DESCRIPTION:
; expect:     Adds two numbers.
; expect:     SUM is a function value.
; expect:
; expect: ARGUMENTS:
; expect:     a -- First number (Type: number)
; expect:     b -- Second number
; expect:
; expect: REFINEMENTS:
; expect:     /twice -- Doubles the result
; expect:     /plus -- Adds an offset
; expect:         offset -- The offset (Type: integer)
? now
; expect: USAGE:
; expect:     NOW /year /month /day /time /zone /date /weekday /yearday /precise /utc
; expect:
; expect: DESCRIPTION:
; expect:     The date and time of the local clock; a refinement picks one part of it.
; expect:     NOW is a native value.
; expect:
; expect: REFINEMENTS:
; expect:     /year -- Gives just the year
; expect:     /month -- Gives just the month
; expect:     /day -- Gives just the day of the month
; expect:     /time -- Gives just the time of day
; expect:     /zone -- Gives just the offset of the local zone from UTC
; expect:     /date -- Gives just the date, without the time
; expect:     /weekday -- Gives the day of the week, 1 for Monday to 7 for Sunday
; expect:     /yearday -- Gives the day of the year, 1 for the first of January
; expect:     /precise -- Accepted for compatibility
; expect:     /utc -- Gives the time in UTC, with zone 0
help value?
; expect: USAGE:
; expect:     VALUE? word
; expect:
; expect: DESCRIPTION:
; expect:     True when the word is defined and set to something.
; expect:     VALUE? is a native value.
; expect:
; expect: ARGUMENTS:
; expect:     word -- The word
; A function without a description.
bare: func [x] [x]
help bare
; expect: USAGE:
; expect:     BARE x
; expect:
; expect: DESCRIPTION:
; expect:     (no description)
; expect:     BARE is a function value.
; expect:
; expect: ARGUMENTS:
; expect:     x

n: 42
help n                      ; expect: N is an integer of value: 42
help system/product         ; expect: SYSTEM/PRODUCT is a word of value: View
help 3.5                    ; expect: 3.5 is a decimal
help no-such-word           ; expect: No information on no-such-word (it has no value)
o: make object! [a: 1 b: "text" f: does [a]]
help o
; expect: O is an object of value:
; expect:     a                integer    1
; expect:     b                string     "text"
; expect:     f                function
print mold dump-obj/match o "b"   ; expect: [{    b                string     "text"}]

zz-test-word-1: 1
zz-test-word-2: does [1]
help "zz-test-word"
; expect: zz-test-word-1           integer
; expect: zz-test-word-2           function
help "zz-no-such"           ; expect: No defined word contains "zz-no-such"
do [help]
; expect: Use HELP or ? to learn about a word or a value, for example:
; expect:     help print        describes the function PRINT
; expect:     help system       lists the fields of the SYSTEM object
; expect:     help "dir"        lists the defined words whose names contain "dir"
; expect: WHAT lists the functions; SOURCE prints the source of a function.
source bare                 ; expect: bare: func [x] [x]
source n                    ; expect: n is not a function

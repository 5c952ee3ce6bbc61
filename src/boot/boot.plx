; PLEXA boot script: action and native specifications, the function library and the system object.
[
;-- Section 1: actions (implementations found by name) and the infix operators
[
add: action [
    "The sum of two values (numbers, pairs, chars, money, dates, times or tuples)."
    value1 [number! pair! char! money! date! time! tuple!] "First value"
    value2 [number! pair! char! money! date! time! tuple!] "Second value"
]
subtract: action [
    "The first value less the second."
    value1 [number! pair! char! money! date! time! tuple!] "Value to subtract from"
    value2 [number! pair! char! money! date! time! tuple!] "Value to subtract"
]
multiply: action [
    "The product of two values."
    value1 [number! pair! char! money! time! tuple!] "First factor"
    value2 [number! pair! char! money! time! tuple!] "Second factor"
]
divide: action [
    "The quotient of the first value over the second."
    value1 [number! pair! char! money! time! tuple!] "Dividend"
    value2 [number! pair! char! money! time! tuple!] "Divisor"
]
remainder: action [
    "What is left over when the first value is divided by the second."
    value1 [number! pair! char! money! time! tuple!] "Dividend"
    value2 [number! pair! char! money! time! tuple!] "Divisor"
]
power: action [
    "The number raised to the exponent."
    number [number!] "Base"
    exponent [number!] "Exponent"
]
and~: action [
    "Bitwise AND of the two values; for two logic values, true only when both are."
    value1 [logic! number! char! tuple! binary! bitset!] "First value"
    value2 [logic! number! char! tuple! binary! bitset!] "Second value"
]
or~: action [
    "Bitwise OR of the two values; for two logic values, true when either is."
    value1 [logic! number! char! tuple! binary! bitset!] "First value"
    value2 [logic! number! char! tuple! binary! bitset!] "Second value"
]
xor~: action [
    "Bitwise exclusive OR; for logic values, true when exactly one of them is."
    value1 [logic! number! char! tuple! binary! bitset!] "First value"
    value2 [logic! number! char! tuple! binary! bitset!] "Second value"
]
negate: action [
    "The value with its sign reversed."
    number [number! pair! money! time! bitset!] "The number to negate"
]
complement: action [
    "The value with every bit inverted (a logic value is negated)."
    value [logic! number! char! tuple! binary! bitset! block!] "The value to complement"
]
absolute: action [
    "The value with any minus sign dropped."
    value [number! pair! money! time!] "The value"
]
random: action [
    "A random value from 1 up to the one given (for pairs and tuples, each part drawn on its own)."
    value "The largest value that may come out"
    /seed "Starts the sequence of random numbers afresh from the value"
    /secure "Accepted for compatibility"
    /only "Accepted for compatibility"
]
even?: action [
    "True when the number divides by two with nothing left."
    number [number! char! date! money! time!] "The number to test"
]
odd?: action [
    "True when dividing the number by two leaves one."
    number [number! char! date! money! time!] "The number to test"
]
zero?: action [
    "True when the value equals zero."
    number [number! pair! char! money! time! tuple!] "The number to test"
]
positive?: action [
    "True when the number is above zero."
    number [number! char! money! time! pair!] "The number to test"
]
negative?: action [
    "True when the number is below zero."
    number [number! char! money! time! pair!] "The number to test"
]
equal?: action [
    "True when the two values compare equal (STRICT-EQUAL? also needs the same datatype)."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
not-equal?: action [
    "The opposite of EQUAL?."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
strict-equal?: action [
    "True when the values are equal and have the same datatype."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
strict-not-equal?: action [
    "The opposite of STRICT-EQUAL?."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
same?: action [
    "True when both are the same thing: the same series at the same position, the same object, or identical plain values."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
lesser?: action [
    "True when the first value orders before the second."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
greater?: action [
    "True when the first value orders after the second."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
lesser-or-equal?: action [
    "True unless the first value orders after the second."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
greater-or-equal?: action [
    "True unless the first value orders before the second."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
minimum: action [
    "Whichever of the two values orders first."
    value1 [number! pair! char! money! date! time! tuple! series!] "First value"
    value2 [number! pair! char! money! date! time! tuple! series!] "Second value"
]
maximum: action [
    "Whichever of the two values orders last."
    value1 [number! pair! char! money! date! time! tuple! series!] "First value"
    value2 [number! pair! char! money! date! time! tuple! series!] "Second value"
]
head: action [
    "The same series, positioned at its first value."
    series [series! port!] "The series"
]
tail: action [
    "The same series, positioned just past its last value."
    series [series! port!] "The series"
]
next: action [
    "The same series, one value further on."
    series [series! port!] "The series"
]
back: action [
    "The same series, one value further back."
    series [series! port!] "The series"
]
skip: action [
    "The same series moved by an offset from where it is, kept between head and tail."
    series [series! port!] "The series"
    offset [number! logic! pair!] "How many values to move (back when negative)"
]
at: action [
    "The same series positioned at an index counted from its head (1 is the head)."
    series [series! port!] "The series"
    index [number! logic! pair!] "The index (1 is the head)"
]
index?: action [
    "Where the series is positioned, 1 being its head."
    series [series! port!] "The series"
]
length?: action [
    "How many values lie between the position and the tail."
    value [series! port! tuple! object! any-function!] "The value to measure"
]
head?: action [
    "True when the series is positioned at its first value."
    series [series! port!] "The series"
]
tail?: action [
    "True when no values remain from the position on."
    series [series! port!] "The series"
]
pick: action [
    "The value at the given index (1 is the first); NONE when there is none."
    value [series! pair! event! money! date! time! object! port! tuple!] "The value to pick from"
    index [number! logic! word!] "Position (1 is the first), or a field of an object"
]
poke: action [
    "Stores a new value at the given index and gives that value back."
    value [series! money! date! time! object! port! tuple!] "The value to change"
    index [number! logic!] "Position (1 is the first)"
    new-value [any-type!] "The new value"
]
first: action [
    "Value number 1 from the position (also the first part of a tuple, pair, date, time or function)."
    value "The series (or tuple, pair, date, time, object or function)"
]
second: action [
    "Value number 2 from the position (also the second part of a tuple, pair, date, time or function)."
    value "The series (or tuple, pair, date, time, object or function)"
]
third: action [
    "Value number 3 from the position (also the third part of a tuple, date, time or function)."
    value "The series (or tuple, date, time, object or function)"
]
fourth: action [
    "Value number 4 from the position."
    value "The series (or tuple)"
]
fifth: action [
    "Value number 5 from the position."
    value "The series (or tuple)"
]
sixth: action [
    "Value number 6 from the position."
    value "The series (or tuple)"
]
seventh: action [
    "Value number 7 from the position."
    value "The series (or tuple)"
]
eighth: action [
    "Value number 8 from the position."
    value "The series (or tuple)"
]
ninth: action [
    "Value number 9 from the position."
    value "The series (or tuple)"
]
tenth: action [
    "Value number 10 from the position."
    value "The series (or tuple)"
]
last: action [
    "The value just before the tail."
    value [series! tuple!] "The series"
]
copy: action [
    "A new series holding the values from the position to the tail (objects, bitsets and ports are copied as well)."
    value [series! port! bitset! object!] "The value to copy"
    /part "Only this many values, or up to this position"
    range [number! series! pair!] "The length or the end position"
    /deep "Nested blocks and strings are copied too, at every depth"
]
insert: action [
    "Puts a value (the values of a block) into a series at its position; gives the series just past what went in."
    series [series! port! bitset!] "The series, at the place to insert"
    value [any-type!] "The value to insert"
    /part "Accepted for compatibility"
    range [number! series! pair!] "Ignored"
    /only "Puts a block in as one value"
    /dup "Puts the value in this many times"
    count [number! pair!] "The number of copies"
]
change: action [
    "Overwrites values of a series from its position with a value (the values of a block); gives the series just past the change."
    series [series! port!] "The series, at the first value to overwrite"
    value [any-type!] "The new value"
    /part "Overwrites only this many values, or up to this position"
    range [number! series! pair!] "The length or the end position"
    /only "Writes a block as one value"
    /dup "Writes the value this many times over"
    count [number! pair!] "The number of copies"
]
remove: action [
    "Takes the value at the position out of the series; gives the series at that same position."
    series [series! port! bitset! none!] "The series"
    /part "Removes this many values, or up to this position"
    range [number! series! pair!] "The length or the end position"
]
clear: action [
    "Cuts the series off at its position and returns it."
    series [series! port! bitset! none!] "The series"
]
find: action [
    "Searches a series for a value; gives the series positioned where it was found, or NONE."
    series [series! port! bitset! none!] "The series to search"
    value [any-type!] "The value to find"
    /part "Searches only this many values, or up to this position"
    range [number! series! pair!] "The length or the end position"
    /case "Tells capitals from small letters"
    /any "Lets * stand for any run of characters and ? for any one"
    /with "Uses other characters as wildcards"
    wild [string!] "Two characters: the many and the one wildcard"
    /match "Matches at the current position only; returns the series after the match"
    /tail "Gives the position just past the match"
    /last "Looks from the tail toward the head"
    /reverse "Looks from the position toward the head"
]
select: action [
    "Searches a series for a value; gives the value that follows it, or NONE."
    series [series! port! none!] "The series to search"
    value [any-type!] "The value to find"
    /part "Searches only this many values, or up to this position"
    range [number! series! pair!] "The length or the end position"
    /case "Tells capitals from small letters"
    /any "Lets * stand for any run of characters and ? for any one"
    /with "Uses other characters as wildcards"
    wild [string!] "Two characters: the many and the one wildcard"
]
sort: action [
    "Puts the values of a series in order, changing the series itself, and returns it."
    series [series! port!] "The series to sort"
    /case "Orders capitals and small letters apart"
    /skip "Handles the series as records of a fixed number of values"
    size [integer!] "Size of each record"
    /compare "Orders by a comparator function or by a field of each record"
    comparator [integer! block! any-function!] {A function of two values: TRUE or a positive number puts the first after the second, so func [a b] [a > b] sorts ascending; or an integer, the field (from 1) of each record to order by}
    /part "Sorts only part of the series"
    length [integer!] "Length of the part to sort"
    /all "Compares whole records, not only their first values"
    /reverse "Sorts from largest to smallest"
]
reverse: action [
    "Turns the values from the position to the tail back to front, in place."
    value [series! tuple! pair!] "The series to reverse"
    /part "Only this many values, or up to this position"
    range [number! series!] "The length or the end position"
]
trim: action [
    "A copy of the text without spaces, tabs and line breaks, by default only those at its head and tail."
    value [series! port!] "The text to trim"
    /head "Strips the start of the text only"
    /tail "Strips the end of the text only"
    /auto "Takes off every line the indent of the first line"
    /lines "Joins the lines into one, with single spaces between words"
    /all "Strips every space, tab and line break, inside the text too"
    /with "Removes the given characters instead of whitespace"
    str [char! string!] "The characters to remove"
]
uppercase: action [
    "The text with its letters made capitals."
    value [any-string! char!] "The text to convert"
    /part "Only this many values, or up to this position"
    range [number! any-string!] "The length or the end position"
]
lowercase: action [
    "The text with its letters made small."
    value [any-string! char!] "The text to convert"
    /part "Only this many values, or up to this position"
    range [number! any-string!] "The length or the end position"
]
make: action [
    "Builds a new value of a datatype from a spec, or a new object from an existing one."
    type [any-type!] "The datatype, or an example value to copy from"
    spec [any-type!] "Attributes or size of the new value (modified)"
]
to: action [
    "The value turned into the datatype given (or the datatype of an example value)."
    type [any-type!] "The datatype, or an example value"
    spec [any-type!] "The value to convert"
]
open: action [
    "Makes a port for a file or URL; a block naming a scheme opens a mail session."
    spec [file! url! block! object!] "The port specification"
    /new "Accepted for compatibility"
    /read "Accepted for compatibility"
    /write "Accepted for compatibility"
    /seek "Accepted for compatibility"
    /binary "Accepted for compatibility"
]
close: action [
    "Ends the session of a port and releases what it holds."
    port [port!] "The port to close"
]
read: action [
    "The contents of a file, the names in a directory, or what a URL sends back."
    source [file! url! object! block!] "The file, directory or URL to read"
    /binary "Keeps the data binary"
    /string "Accepted for compatibility"
    /direct "Accepted for compatibility"
    /lines "Gives a block with one string per line"
    /part "Reads only a given number of bytes"
    size [number!] "The number of bytes"
]
write: action [
    "Stores a value in a file or sends it to a URL; strings and binaries go as they are, other values molded."
    destination [file! url! object! block!] "The file or URL to write"
    value [any-type!] "The value to write (a string or binary is written as it is)"
    /binary "Accepted for compatibility"
    /string "Accepted for compatibility"
    /direct "Accepted for compatibility"
    /append "Adds the data at the end of the file"
    /lines "Writes each value of a block on its own line"
    /part "Writes only the first characters or bytes"
    size [number!] "The number of characters or bytes"
]
update: action [
    "Sends what a port still holds back to its file or server."
    file [port!] "The port"
    /only "Updates only the given part"
    /binary "Treats the data as binary"
]
query: action [
    "Information about a port or file, such as its size and date."
    target [port! file! url!] "The port or file"
    /mode "Queries the modes"
]
get-modes: action [
    "The current settings of a port for the mode words asked for."
    port [port! file! url!] "The port"
    modes [word! block!] "The modes to get"
]
set-modes: action [
    "Changes settings of a port from a block of mode words and values."
    port [port! file! url!] "The port"
    modes [block!] "Block of mode words and values"
]
infix "+" add
infix "-" subtract
infix "*" multiply
infix "/" divide
infix "**" power
infix "//" remainder
infix "=" equal?
infix "<>" not-equal?
infix "<" lesser?
infix ">" greater?
infix "<=" lesser-or-equal?
infix ">=" greater-or-equal?
infix "and" and~
infix "or" or~
infix "xor" xor~
]
;-- Section 2: natives (implementations found by name)
[
native: native [
    "Makes a native from a spec block; the set-word it is assigned to picks the built-in code."
    spec [block!] "Optional description, then argument words, each with optional type block and description"
]
action: native [
    "Makes an action from a spec block; the set-word it is assigned to picks the built-in code."
    spec [block!] "Optional description, then argument words, each with optional type block and description"
]
op: native [
    "Makes a native from a spec block, the same way NATIVE does."
    spec [block!] "Optional description, then argument words, each with optional type block and description"
]
routine: native [
    "Makes a native from a spec block, the same way NATIVE does."
    spec [block!] "Optional description, then argument words, each with optional type block and description"
]
infix: native [
    "Registers a spelling such as ^"+^" as an operator written between its two arguments."
    op [string!] "Spelling of the operator"
    'function [word!] "Word of the native to use"
]
print: native [
    "Writes the value as plain text to standard output and ends the line; a block is reduced first."
    value [any-type!] "The value to print (a block is reduced first)"
]
prin: native [
    "Writes the value as plain text to standard output without ending the line."
    value [any-type!] "The value to print (a block is reduced first)"
]
square-root: native [
    "The number that, multiplied by itself, gives the argument."
    value [number!] "The number"
]
exp: native [
    "e (about 2.718) to the given power."
    value [number!] "The exponent"
]
log-e: native [
    "The power e must be raised to, to give the number."
    value [number!] "A positive number"
]
log-10: native [
    "The power 10 must be raised to, to give the number."
    value [number!] "A positive number"
]
log-2: native [
    "The power 2 must be raised to, to give the number."
    value [number!] "A positive number"
]
sine: native [
    "Sine of an angle given in degrees."
    value [number!] "Angle in degrees"
]
cosine: native [
    "Cosine of an angle given in degrees."
    value [number!] "Angle in degrees"
]
tangent: native [
    "Tangent of an angle given in degrees."
    value [number!] "Angle in degrees"
]
arcsine: native [
    "The angle, in degrees, whose sine is the number."
    value [number!] "A number from -1 to 1"
]
arccosine: native [
    "The angle, in degrees, whose cosine is the number."
    value [number!] "A number from -1 to 1"
]
arctangent: native [
    "The angle, in degrees, whose tangent is the number."
    value [number!] "A number"
]
not: native [
    "TRUE for FALSE and NONE, FALSE for every other value."
    value [any-type!] "The value to test"
]
unique: native [
    "A new block holding each value of a block once, in the order first met (other values come back as they are)."
    series [series! bitset!] "The series"
    /case "Uses case-sensitive comparison"
    /skip "Handles the series as records of a fixed number of values"
    size [integer!] "Size of each record"
]
minimum-of: native [
    "A block of the smallest value of a series and its index from the head (the first of equal values wins)."
    series [series!] "The series to search"
]
maximum-of: native [
    "A block of the largest value of a series and its index from the head (the first of equal values wins)."
    series [series!] "The series to search"
]
split: native [
    "Cuts text into pieces wherever the delimiter occurs; the pieces come back in a block."
    series [series!] "The text to split"
    delimiter [char! string! integer!] "Where to split"
]
enbase: native [
    "Text of the bytes written in base 64 (or base 2 or 16 with /base)."
    value [any-string! binary!] "The data to encode"
    /base "Selects the base: 64 (default), 16 or 2"
    base [integer!] "The base"
]
debase: native [
    "The bytes that base-64 text stands for (base 2 or 16 with /base)."
    value [any-string!] "The text to decode"
    /base "Selects the base: 64 (default), 16 or 2"
    base [integer!] "The base"
]
dehex: native [
    "A copy of the text with each %xx escape replaced by the character it codes."
    value [any-string!] "The text to convert"
]
to-hex: native [
    "An issue holding the value written as eight hexadecimal digits."
    value [integer! tuple!] "The value to convert"
]
checksum: native [
    "A check number for the data: a CRC unless a refinement picks another method."
    value [any-string! binary!] "The data"
    /method "Uses the given method"
    word [word!] "The method: crc32, adler32, md5, sha1 or tcp"
    /tcp "Gives the 16-bit sum used by Internet headers"
    /secure "Gives a digest meant to resist forgery"
    /hash "Gives a hash for a table of the given size"
    size [integer!] "Size of the hash table"
    /key "Gives a digest mixed with a secret key"
    key-value [any-string!] "The key"
]
compress: native [
    "Deflates the data into a binary (a zlib stream followed by the original length)."
    value [any-string! binary!] "The data to compress"
]
decompress: native [
    "Undoes COMPRESS; gives NONE when the data is damaged."
    value [binary!] "The compressed data"
]
encloak: native [
    "Mixes the bytes with a key in place so they cannot be read without it."
    value [any-string! binary!] "The data to scramble (modified)"
    key [any-string! binary! integer!] "The key"
    /with "Uses the key as is"
]
decloak: native [
    "Restores data mixed by ENCLOAK when given the same key."
    value [any-string! binary!] "The data to unscramble (modified)"
    key [any-string! binary! integer!] "The key"
    /with "Uses the key as is"
]
shift: native [
    "Moves the bits of an integer right by a count (left with /left)."
    value [integer! binary!] "The value to shift"
    bits [integer!] "Number of bits"
    /left "Shifts to the left"
    /logical "Uses a logical shift (fills with zero)"
    /part "Shifts only part of a binary"
    length [integer!] "The number of bytes"
]
union: native [
    "Every value of either set, each once."
    set1 [series! bitset!] "First set"
    set2 [series! bitset!] "Second set"
    /case "Uses case-sensitive comparison"
    /skip "Handles the series as records of a fixed number of values"
    size [integer!] "Size of each record"
]
intersect: native [
    "The values that both sets hold, each once."
    set1 [series! bitset!] "First set"
    set2 [series! bitset!] "Second set"
    /case "Uses case-sensitive comparison"
    /skip "Handles the series as records of a fixed number of values"
    size [integer!] "Size of each record"
]
difference: native [
    "The values that exactly one of the two sets holds."
    set1 [series! bitset!] "First set"
    set2 [series! bitset!] "Second set"
    /case "Uses case-sensitive comparison"
    /skip "Handles the series as records of a fixed number of values"
    size [integer!] "Size of each record"
]
exclude: native [
    "The values of the first set that the second lacks."
    set1 [series! bitset!] "First set"
    set2 [series! bitset!] "Set of values to leave out"
    /case "Uses case-sensitive comparison"
    /skip "Handles the series as records of a fixed number of values"
    size [integer!] "Size of each record"
]
as-string: native [
    "A string over the same bytes as its argument (no copy is made)."
    value [any-string! binary!] "The value"
]
as-binary: native [
    "A binary over the same bytes as its argument (no copy is made)."
    value [any-string! binary!] "The value"
]
entab: native [
    "Leaves the text as it is and returns it; tabs are not introduced."
    value [string!] "The text"
]
detab: native [
    "Leaves the text as it is and returns it; tabs are not expanded."
    value [string!] "The text"
]
new-line: native [
    "Marks (or unmarks) the value at a block position as starting a new line when molded; returns the position."
    position [block!] "Position of the marker"
    value "TRUE to set the marker"
]
new-line?: native [
    "True when the value at the position is marked to start a new line when molded."
    position [block!] "The position"
]
to-integer: native ["Converts the value as TO INTEGER! does." value "The value to convert"]
to-decimal: native ["Converts the value as TO DECIMAL! does." value "The value to convert"]
to-string: native ["Converts the value as TO STRING! does." value "The value to convert"]
to-block: native ["Converts the value as TO BLOCK! does." value "The value to convert"]
to-binary: native ["Converts the value as TO BINARY! does." value "The value to convert"]
to-char: native ["Converts the value as TO CHAR! does." value "The value to convert"]
to-logic: native ["Converts the value as TO LOGIC! does." value "The value to convert"]
to-word: native ["Converts the value as TO WORD! does." value "The value to convert"]
to-lit-word: native ["Converts the value as TO LIT-WORD! does." value "The value to convert"]
to-set-word: native ["Converts the value as TO SET-WORD! does." value "The value to convert"]
to-get-word: native ["Converts the value as TO GET-WORD! does." value "The value to convert"]
to-refinement: native ["Converts the value as TO REFINEMENT! does." value "The value to convert"]
to-file: native ["Converts the value as TO FILE! does." value "The value to convert"]
to-tuple: native ["Converts the value as TO TUPLE! does." value "The value to convert"]
to-pair: native ["Converts the value as TO PAIR! does." value "The value to convert"]
to-hash: native ["Converts the value as TO HASH! does." value "The value to convert"]
to-list: native ["Converts the value as TO LIST! does." value "The value to convert"]
to-map: native ["Converts the value as TO MAP! does." value "The value to convert"]
to-typeset: native ["Converts the value as TO TYPESET! does." value "The value to convert"]
to-path: native ["Converts the value as TO PATH! does." value "The value to convert"]
to-set-path: native ["Converts the value as TO SET-PATH! does." value "The value to convert"]
to-get-path: native ["Converts the value as TO GET-PATH! does." value "The value to convert"]
to-lit-path: native ["Converts the value as TO LIT-PATH! does." value "The value to convert"]
to-datatype: native ["Converts the value as TO DATATYPE! does." value "The value to convert"]
to-date: native ["Converts the value as TO DATE! does." value "The value to convert"]
to-time: native ["Converts the value as TO TIME! does." value "The value to convert"]
to-money: native ["Converts the value as TO MONEY! does." value "The value to convert"]
to-email: native ["Converts the value as TO EMAIL! does." value "The value to convert"]
to-url: native ["Converts the value as TO URL! does." value "The value to convert"]
to-tag: native ["Converts the value as TO TAG! does." value "The value to convert"]
to-issue: native ["Converts the value as TO ISSUE! does." value "The value to convert"]
to-object: native ["Converts the value as TO OBJECT! does." value "The value to convert"]
to-paren: native ["Converts the value as TO PAREN! does." value "The value to convert"]
to-bitset: native ["Converts the value as TO BITSET! does." value "The value to convert"]
to-local-file: native [
    "The file name written the way the operating system writes paths."
    file [file! string!] "The path"
]
to-plexa-file: native [
    "A file! value from a path written the operating system's way."
    file [file! string!] "The path"
]
type?: native [
    "The datatype the value belongs to."
    value [any-type!] "The value"
]
none?: native ["True when the value is NONE." value [any-type!] "The value to test"]
unset?: native ["True when the value is not set." value [any-type!] "The value to test"]
logic?: native ["True when the value is a logic." value [any-type!] "The value to test"]
integer?: native ["True when the value is an integer." value [any-type!] "The value to test"]
decimal?: native ["True when the value is a decimal." value [any-type!] "The value to test"]
char?: native ["True when the value is a char." value [any-type!] "The value to test"]
tuple?: native ["True when the value is a tuple." value [any-type!] "The value to test"]
pair?: native ["True when the value is a pair." value [any-type!] "The value to test"]
string?: native ["True when the value is a string." value [any-type!] "The value to test"]
binary?: native ["True when the value is a binary." value [any-type!] "The value to test"]
block?: native ["True when the value is a block." value [any-type!] "The value to test"]
word?: native ["True when the value is a word." value [any-type!] "The value to test"]
set-word?: native ["True when the value is a set-word." value [any-type!] "The value to test"]
get-word?: native ["True when the value is a get-word." value [any-type!] "The value to test"]
lit-word?: native ["True when the value is a lit-word." value [any-type!] "The value to test"]
refinement?: native ["True when the value is a refinement." value [any-type!] "The value to test"]
path?: native ["True when the value is a path." value [any-type!] "The value to test"]
set-path?: native ["True when the value is a set-path." value [any-type!] "The value to test"]
get-path?: native ["True when the value is a get-path." value [any-type!] "The value to test"]
lit-path?: native ["True when the value is a lit-path." value [any-type!] "The value to test"]
file?: native ["True when the value is a file." value [any-type!] "The value to test"]
url?: native ["True when the value is a URL." value [any-type!] "The value to test"]
email?: native ["True when the value is an email address." value [any-type!] "The value to test"]
issue?: native ["True when the value is an issue." value [any-type!] "The value to test"]
tag?: native ["True when the value is a tag." value [any-type!] "The value to test"]
object?: native ["True when the value is an object." value [any-type!] "The value to test"]
native?: native ["True when the value is a native." value [any-type!] "The value to test"]
datatype?: native ["True when the value is a datatype." value [any-type!] "The value to test"]
error?: native ["True when the value is an error." value [any-type!] "The value to test"]
time?: native ["True when the value is a time." value [any-type!] "The value to test"]
date?: native ["True when the value is a date." value [any-type!] "The value to test"]
money?: native ["True when the value is money." value [any-type!] "The value to test"]
image?: native ["True when the value is an image." value [any-type!] "The value to test"]
vector?: native ["True when the value is a vector." value [any-type!] "The value to test"]
bitset?: native ["True when the value is a bitset." value [any-type!] "The value to test"]
number?: native ["True when the value is an integer or a decimal." value [any-type!] "The value to test"]
function?: native ["True when the value is a function or a native." value [any-type!] "The value to test"]
any-function?: native ["True when the value is any kind of function." value [any-type!] "The value to test"]
any-word?: native ["True when the value is any kind of word." value [any-type!] "The value to test"]
any-path?: native ["True when the value is any kind of path." value [any-type!] "The value to test"]
any-block?: native ["True when the value is a block or a paren." value [any-type!] "The value to test"]
any-string?: native ["True when the value is any kind of string." value [any-type!] "The value to test"]
series?: native ["True when the value is any kind of series." value [any-type!] "The value to test"]
op?: native ["True when the value is an infix operator." value [any-type!] "The value to test"]
symbol?: native ["True when the value is a word." value [any-type!] "The value to test"]
hash?: native ["True when the value is a hash (a block)." value [any-type!] "The value to test"]
list?: native ["True when the value is a list (a block)." value [any-type!] "The value to test"]
port?: native ["True when the value is a port." value [any-type!] "The value to test"]
event?: native ["True when the value is an event." value [any-type!] "The value to test"]
value?: native [
    "True when the word is defined and set to something."
    word "The word"
]
if: native [
    "Runs the block when the condition is neither FALSE nor NONE; gives the block's result, else NONE."
    condition [any-type!] "The condition"
    block [block!] "The block to evaluate"
    /else "Accepted for compatibility (use EITHER)"
    else-block [block!] "Ignored"
]
unless: native [
    "Runs the block when the condition is FALSE or NONE; gives the block's result, else NONE."
    condition [any-type!] "The condition"
    block [block!] "The block to evaluate"
]
either: native [
    "Runs the first block when the condition holds, the second otherwise, and gives its result."
    condition [any-type!] "The condition"
    true-block [block!] "Evaluated when the condition is true"
    false-block [block!] "Evaluated when the condition is not true"
]
while: native [
    "Runs the body again and again for as long as the condition block gives a true value."
    cond-block [block!] "The condition"
    body-block [block!] "The body"
]
until: native [
    "Runs the block again and again until its last value is true."
    block [block!] "The block to evaluate"
]
loop: native [
    "Runs the block the given number of times."
    count [integer!] "Number of repetitions"
    block [block!] "The block to evaluate"
]
repeat: native [
    "Runs the block with the word counting 1, 2, ... up to the number."
    'word [word!] "Word set to the count (1, 2, ...)"
    value [integer!] "Number of repetitions"
    block [block!] "The block to evaluate"
]
foreach: native [
    "Runs the block once per value of the series, the word (or words) holding the values."
    'word [word! block!] "Word, or block of words, set to the values each time"
    data [series!] "The series to traverse"
    body [block!] "The block to evaluate each time"
]
remove-each: native [
    "Runs the body for each value and removes the values it answers true for."
    'word [word! block!] "Word set to each value"
    data [series!] "The block to traverse (modified)"
    body [block!] "The block to evaluate for each value"
]
break: native [
    "Ends the innermost loop at once."
]
exit: native [
    "Ends the running function at once; it gives NONE."
]
return: native [
    "Ends the running function at once, giving the value."
    value [any-type!] "The value to return"
]
do: native [
    "Runs code given as a block, as source text in a string, as a script file or URL, or as a function value."
    value [any-type!] "The value to evaluate"
    /args "Accepted for compatibility"
    arg "Ignored"
    /next "Accepted for compatibility"
]
reduce: native [
    "A new block holding the result of each expression of the block."
    block [any-type!] "The block to reduce (other values are returned as they are)"
    /only "Accepted for compatibility"
    words [block! none!] "Ignored"
]
compose: native [
    "A copy of the block in which every paren is replaced by its result."
    block [any-type!] "The block to compose"
    /deep "Accepted for compatibility"
    /only "Accepted for compatibility"
]
any: native [
    "Evaluates expressions in turn and stops at the first that is neither FALSE nor NONE, giving it; else NONE."
    block [block!] "The expressions"
]
all: native [
    "Evaluates expressions in turn and stops with NONE at the first FALSE or NONE; else gives the last result."
    block [block!] "The expressions"
]
case: native [
    "Walks condition/block pairs and runs the block of the first condition that holds."
    block [block!] "Block of condition and block pairs"
    /all "Evaluates every block whose condition is true"
]
switch: native [
    "Looks the value up among the cases and runs the block that follows the match."
    value "The value to search for"
    cases [block!] "Block of values and blocks to evaluate"
    /default "The case to evaluate when nothing matches"
    default-case "The default block"
    /all "Accepted for compatibility"
]
comment: native [
    "Skips its argument, which is not evaluated."
    block "The comment"
]
try: native [
    "Runs the block; an error raised in it is caught and given back as an error! value."
    block [block!] "The block to evaluate"
]
catch: native [
    "Runs the block; a THROW inside it ends it and the thrown value becomes the result."
    block [block!] "The block to evaluate"
]
throw: native [
    "Leaves the code up to the nearest CATCH, which then gives the value."
    value [any-type!] "The value to throw"
]
disarm: native [
    "An object holding the fields of an error value."
    error [error!] "The error (other values are returned as they are)"
]
error: native [
    "A blank error! value."
    value "Ignored"
]
quit: native [
    "Stops the interpreter at once; the exit status is 0 unless /return gives one."
    /return "End with a chosen exit status"
    value [integer!] "The exit status, 0 to 255 (invalid-arg otherwise)"
]
halt: native [
    "Stops the interpreter at once with exit status 0."
]
else: native [
    "Does nothing and gives NONE; write EITHER for two-way choices."
]
get: native [
    "What the word is set to; NONE when it has no value."
    word [any-word!] "The word"
    /any "Accepted for compatibility (unset values are returned)"
]
set: native [
    "Gives the word (or each word of a block, from the values of a block) a value; returns the value."
    word [any-word! block!] "The word or block of words"
    value [any-type!] "The value, or a block of values for a block of words"
    /any "Accepted for compatibility (any value may be set)"
]
in: native [
    "A word of that spelling bound to the object (whether or not the object has such a field)."
    object [object! port!] "The object"
    word [word!] "The word"
]
bind: native [
    "Makes the words of the block that the context knows refer to that context; returns the block."
    words [block!] "The block (modified)"
    context [object! word!] "An object, or a word whose context is used"
]
unbind: native [
    "Gives the words back as they are."
    words [block!] "The block"
]
bound?: native [
    "True for every word."
    word [any-word!] "The word"
]
unset: native [
    "Takes the value away from the word (or each word of a block)."
    word [word! block!] "The word"
]
use: native [
    "Runs the block with the listed words made local to it."
    vars [block!] "The local words"
    body [block!] "The block to evaluate"
]
alias: native [
    "Gives the word back; a second spelling for a word cannot be made here."
    word [word!] "The word"
    value [string!] "The alias spelling"
]
protect: native [
    "Gives the word back; words cannot be locked against change here."
    value [word! block!] "The words"
]
unprotect: native [
    "Gives the word back; words cannot be locked against change here."
    value [word! block!] "The words"
]
words-of: native [
    "A block of the field names of an object (the argument words of a function)."
    value "The object"
]
values-of: native [
    "A block of the field values of an object, in field order."
    value "The object"
]
body-of: native [
    "The body block of a function (set-words and values for an object)."
    value "The function or object"
]
spec-of: native [
    "The spec block a function was made from."
    value "The function"
]
construct: native [
    "A new object made from a spec block, as MAKE OBJECT! does."
    spec [block!] "The object specification"
]
with: native [
    "A new object from a prototype; the spec's values are taken as written, words meaning themselves."
    prototype [object!] "The prototype object"
    spec [block!] "Field names and values"
]
load: native [
    "Turns source text from a file, URL, string or binary into values: one value alone, several in a block."
    source [file! url! string! binary! any-block!] "The source to load"
    /header "Accepted for compatibility (the header is dropped)"
    /next "Accepted for compatibility"
    /library "Loads a dynamic library"
    /markup "Accepted for compatibility"
    /all "Returns a block even when the source holds a single value"
]
save: native [
    "Writes values to a file as source text that LOAD reads back (an image goes as PNG)."
    where [file! url! binary! none!] "Where to save"
    value "The value to save (a PNG file for an image named *.png)"
    /header "Accepted for compatibility (no header is written)"
    header-data [block! object! logic!] "Ignored"
    /bmp "Accepted for compatibility"
    /png "Saves an image as PNG"
    /all "Same as plain SAVE: values are always written so that LOAD gives them back"
]
mold: native [
    "The text that LOAD would turn back into the value."
    value [any-type!] "The value"
    /only "For a block, leaves out the outer brackets"
    /all "Writes NONE, logic values and money so that LOAD gives them back equal"
    /flat "Accepted for compatibility"
]
form: native [
    "The value as text for people to read (strings without quotes, blocks without brackets)."
    value [any-type!] "The value"
]
now: native [
    "The date and time of the local clock; a refinement picks one part of it."
    /year "Gives just the year"
    /month "Gives just the month"
    /day "Gives just the day of the month"
    /time "Gives just the time of day"
    /zone "Gives just the offset of the local zone from UTC"
    /date "Gives just the date, without the time"
    /weekday "Gives the day of the week, 1 for Monday to 7 for Sunday"
    /yearday "Gives the day of the year, 1 for the first of January"
    /precise "Accepted for compatibility"
    /utc "Gives the time in UTC, with zone 0"
]
wait: native [
    "Handles window events: for a time, until a port is ready, or until the windows (or the open popup) close."
    value "Seconds (number or time), a block (wait for windows), or NONE (pending events only)"
]
help: native [
    "Shows how to call a function and what its arguments are, or what a word holds."
    'word "The word (taken literally)"
]
parse: native [
    {Matches a series against a block of rules: TRUE when they match the whole input. On a string, spaces, tabs and line breaks are skipped before each rule (not after the last; end the rules with END to allow them there). With /all and a char or string as rules, splits a string at that delimiter and returns the pieces.}
    input [series!] "The string, binary or block to match"
    rules [block! string! char! none!] "A block of rules; with /all, a char or string to split at"
    /all "Skips no whitespace (and splits when the rules are a char or string)"
    /case "Matches letters case-sensitively"
]
keep: native [
    "Adds the value to the block being built by the COLLECT that is running, and returns it."
    value [any-type!] "The value to keep"
    /only "Accepted for compatibility"
]
get-env: native [
    "The text of an environment variable, or NONE when it is not set."
    var [any-string! any-word!] "The variable name"
]
set-env: native [
    "Sets an environment variable for this process and the ones it starts; empty text removes it."
    var [any-string! any-word!] "The variable name"
    value [string! none!] "The value"
]
list-env: native [
    "Gives an empty block: listing the environment is not offered."
]
run: native [
    "Hands a file or URL to the desktop's opener program."
    file [file! url! string!] "The file or URL"
    /as "Accepted for compatibility"
    suffix "Ignored"
]
launch: native [
    "Starts another interpreter process that runs the given script."
    value [file! string! none!] "The script (with its arguments)"
    /reboot "Accepted for compatibility"
    /uninstall "Starts the new instance with -u"
    /link "Accepted for compatibility"
    url "Ignored"
    /quit "Ends this process after starting the new one"
    /secure-cmd "Accepted for compatibility"
    /as-is "Passes the argument without quotes"
    /install "Starts the new instance with -i"
]
create-link: native [
    "Not offered on this system: does nothing and gives NONE."
    file [file! string!] "The target file"
    link [file! string!] "The link"
]
browse: native [
    "Not offered on this system: does nothing and gives NONE."
    value [url! file! none!] "The URL"
]
do-browser: native [
    "Not offered on this system: does nothing and gives NONE."
    value "The code"
]
set-browser-path: native [
    "Not offered on this system: does nothing and gives NONE."
    path [file! string! none!] "The browser program"
]
access-os: native [
    "Not offered on this system: does nothing and gives NONE."
    value [word!] "The item"
]
secure: native [
    "Gives its argument back; no security policy is enforced."
    value "The policy"
    /none "Accepted for compatibility"
    /allow "Accepted for compatibility"
    /ask "Accepted for compatibility"
    /throw "Accepted for compatibility"
]
trace: native [
    "Not offered on this system (see the P2_TRACE variable): gives NONE."
    mode [logic! integer!] "On or off"
    /function "Accepted for compatibility"
    /all "Accepted for compatibility"
    /value "Accepted for compatibility"
]
stats: native [
    "How many bytes of collected memory are in use."
]
recycle: native [
    "Frees unreachable values now; gives NONE."
]
free: native [
    "Releases a library or other outside resource; the value cannot be used after."
    value "The resource"
]
path: native [
    "Gives its argument back."
    value "The value"
]
script?: native [
    "True for every value."
    value [file! url! string! binary!] "The script"
]
input?: native [
    "Always FALSE: waiting input is not detected."
    value "Ignored"
]
connected?: native [
    "Always FALSE: the connection state is not detected."
    value "Ignored"
]
read-io: native [
    "Not offered on this system: does nothing and gives NONE."
    port [port!] "The port"
    buffer [binary! string!] "The buffer"
    length [integer!] "Number of bytes"
]
write-io: native [
    "Not offered on this system: does nothing and gives NONE."
    port [port!] "The port"
    buffer [binary! string!] "The buffer"
    length [integer!] "Number of bytes"
]
read-input: native [
    "The next line of standard input without its line break; NONE at the end of input."
    /hide "Does not echo the typed characters"
]
insert-at-tail: native [
    "Adds to the end of a series and gives it back at its head; APPEND is built on it."
    series [series! port!] "The series (modified)"
    value [any-type!] "The value to insert (the values of a block, unless ONLY)"
    only "TRUE to insert a block value as a block"
    dup "TRUE to insert the value COUNT times"
    count "The number of copies (with DUP)"
]
]
;-- Section 3: the function library
[
on: true
off: false
yes: true
no: false
zero: 0
null: #"^@"
backspace: #"^H"
bs: backspace
tab: #"^-"
newline: #"^/"
newpage: #"^L"
slash: #"/"
backslash: #"\"
escape: #"^["
cr: #"^M"
lf: #"^/"
crlf: "^M^/"
PLEXA: system
q: :quit
min: :minimum
max: :maximum
abs: :absolute
empty?: :tail?
bind?: :bound?
!: :not
closure!: function!
boot-list: []
about: none

;-- Product edition flags
view?: true
link?: false
pro?: false
sdk?: false
command?: false
encap?: false
net-watch: false

throw-on-error: func [
    "Runs the block; an error it raises is handed as an error value to the nearest CATCH."
    blk [block!] "The block to evaluate"
    /local result
][
    if error? result: try blk [throw :result]
    :result
]

; FUNC and DOES are the natives (given full specs here): a native does not
; make a context of its own, so a function made by them resolves its unbound
; words where FUNC or DOES was called, exactly as MAKE FUNCTION! would.
func: native [
    "Makes a function from a spec block (description, arguments, refinements) and a body block."
    spec [block!] "Optional description, then argument words, each with optional type block and description"
    body [block!] "The code the function runs"
]

function: func [
    "Makes a function from a spec block, a block of local words and a body block."
    spec [block!] "Optional description, then argument words, each with optional type block and description"
    vars [block!] "The local words"
    body [block!] "The code the function runs"
][
    make function! head insert insert tail copy spec /local vars body
]

does: native [
    "Makes a function without arguments from a body block."
    body [block!] "The code the function runs"
]

has: func [
    "Makes a function with no arguments, with the listed words local to it."
    locals [block!] "The local words"
    body [block!] "The code the function runs"
][
    make function! head insert copy locals /local body
]

; CONSTRUCT makes the object in the context CONTEXT is called from.
context: :construct

probe: func [
    "Prints the value in source form and passes it on unchanged; handy inside expressions."
    value [any-type!] "The value to print"
][
    print mold :value
    :value
]

??: func [
    "For debugging: prints a word with its value in source form (or just a value); passes the value on."
    'name [any-type!] "The word, or the value, to show"
][
    either word? :name [
        print [join name ":" mold get :name]
        get :name
    ][
        print mold :name
        :name
    ]
]

sign?: func [
    "1 for a number above zero, -1 below, 0 for zero."
    number [number! money! time!] "The number"
][
    case [
        number > (number - number) [1]
        number < (number - number) [-1]
        true [0]
    ]
]

as-pair: func [
    "A pair made of two numbers."
    x [number!] "The X value (truncated to an integer)"
    y [number!] "The Y value (truncated to an integer)"
][
    (to integer! x) * 1x0 + ((to integer! y) * 0x1)
]

mod: func [
    "What is left after dividing A by B, kept at zero or above when B is positive."
    a [number! money! time!] "The dividend"
    b [number! money! time!] "The divisor (not zero)"
    /local r
][
    r: remainder a b
    if r < (r - r) [r: r + absolute b]
    r
]

modulo: func [
    "As MOD, but a result that is tiny against B, or equal to B, comes out as zero."
    a [number! money! time!] "The dividend"
    b [number! money! time!] "The divisor (not zero)"
    /local r
][
    r: mod a b
    either any [r = absolute b (r + absolute b) = absolute b] [r - r] [r]
]

round: native [
    "Rounds a number (by default to the nearest integer, halves away from zero)."
    n [number! money! time!] "The value to round"
    /even "Halves round toward the even neighbour"
    /down "Rounds toward zero (truncates)"
    /half-down "Halves round toward zero"
    /floor "Rounds down, toward negative infinity"
    /ceiling "Rounds up, toward positive infinity"
    /half-ceiling "Halves round up"
    /to "Rounds to a multiple of the scale"
    scale [number! money! time!] "The scale"
]

component?: func [
    "True when the system carries the named part."
    name [word!] "The component, such as core or view"
][
    found? find system/components name
]

queue-boot: func [
    "Queues a block of code to run when FREE-BOOT is called."
    code [block!] "The code"
][
    append/only boot-list code
]

free-boot: func [
    "Runs the queued start-up code blocks in order and empties the queue."
    /local code
][
    while [not tail? boot-list] [
        code: first boot-list
        remove boot-list
        do code
    ]
]

usage: func [
    "Shows the command line options."
][
    print "Usage: plexa-view [options] [script]^/  -s file   run script^/  -q        quiet^/  --do code run code"
]

set-net: func [
    "Records network settings from a block: email address, SMTP host, POP host, proxy host, proxy port and proxy type."
    settings [block!] "The values in that order, not evaluated (NONE or a missing value leaves a setting alone)"
    /local values item
][
    values: make block! 6
    foreach item settings [
        append/only values case [
            all [word? :item item = 'none] [none]
            lit-word? :item [to word! item]
            true [:item]
        ]
    ]
    if item: pick values 1 [system/user/email: item]
    if item: pick values 2 [system/schemes/default/host: system/network/smtp: form item]
    if item: pick values 3 [system/schemes/pop/host: form item]
    if item: pick values 4 [system/schemes/default/proxy/host: form item]
    if item: pick values 5 [system/schemes/default/proxy/port-id: item]
    if item: pick values 6 [system/schemes/default/proxy/type: item]
    exit
]

funct: func [
    "Makes a function in which every set-word of the body, at any depth, names a local word."
    spec [block!] "Optional description, then argument words, each with optional type block and description"
    body [block!] "The code the function runs"
][
    make function! append append copy spec /local collect-words/deep/set/ignore body spec body
]

closure: func [
    "Makes a function exactly as FUNC does (closures are ordinary functions here)."
    spec [block!] "Optional description, then argument words, each with optional type block and description"
    body [block!] "The code the function runs"
][
    make function! spec body
]

to-function: func [
    "A function from a block holding a spec and a body (a function is given back as it is)."
    value "A function, or a block holding a spec block and a body block"
][
    case [
        any-function? :value [:value]
        block? :value [make function! first value any [pick value 2 copy []]]
        true [none]
    ]
]

closure?: func [
    "True for any function written in the language."
    value [any-type!] "The value to test"
][
    function! = type? :value
]

to-closure: func [
    "Same as TO-FUNCTION."
    value "A function, or a block holding a spec block and a body block"
][
    to-function :value
]

apply: native [
    "Calls a function with the values of a block as its arguments (not evaluated)."
    func [any-function!] "The function to call"
    block [block!] "Arguments in order, then for each refinement its flag and its arguments"
    /only "Accepted for compatibility"
]

cause-error: native [
    "Raises an error of a type and id with arguments; TRY and ATTEMPT stop it, CATCH does not."
    err-type [word!] "The error type, such as user, script or math"
    err-id [word!] "The error id"
    args "NONE, one argument, or a block of up to three"
]

throw-error: func [
    "Raises the error of the given type and id, filling in its argument texts."
    err-type [word!] "The error type, such as user or script"
    err-id [word!] "The error id"
    args "An argument, or a block of up to three"
][
    cause-error err-type err-id :args
]

offset?: func [
    "How many values the second position lies after the first (negative when before)."
    series1 [series!] "The first position"
    series2 [series!] "The second position"
][
    subtract index? series2 index? series1
]

found?: func [
    "FALSE for NONE, TRUE for anything else."
    value [any-type!] "The value to test"
][
    not none? :value
]

append: func [
    "Adds a value (the values of a block) to the end of a series; gives the series at its head."
    series [series! port!] "The series (modified)"
    value [any-type!] "The value to append (the values of a block, unless /only)"
    /only "Adds a block as one value"
    /dup "Appends the value a number of times"
    count [integer!] "The number of copies"
] compose [
    ; The native is held as a value, so redefining words cannot change APPEND.
    do (:insert-at-tail) series :value only dup count
]

repend: func [
    "Reduces a block and adds the results to the end of a series (a single value is added as it is); gives the series at its head."
    series [series! port!] "The series (modified)"
    value "The value, or block of values, to reduce and append"
    /only "Appends a reduced block as a block"
][
    either only [append/only series reduce :value] [append series reduce :value]
]

; JOIN and REJOIN share the two helpers of this object: START, the new value
; that concatenation begins with, and FINISH, which gives the result the type
; of the first value. (Tags and issues cannot be appended to in place.)
make object! [
    start: func [
        "The fresh value a concatenation onto the given value starts from."
        value "The first value"
    ][
        case [
            string? :value [copy value]
            tag? :value [copy/part next form value (length? form value) - 2]
            any-string? :value [to string! value]
            series? :value [copy value]
            true [form :value]
        ]
    ]
    finish: func [
        "Gives a concatenation the string type of its first value."
        value "The first value"
        result "The concatenated value"
    ][
        either all [any-string? :value not string? :value] [to type? value result] [result]
    ]
    extend: func [
        "Appends the values of a block; to a binary one by one, since a binary takes a whole block as its formed text."
        result "The value being built"
        values [block!] "The values to add"
    ][
        either binary? result [
            foreach value values [append result :value]
            result
        ][
            append result values
        ]
    ]
    set 'join func [
        "Concatenates values into a new value of the type of the first (a string when it is not a series)."
        value "The base value"
        rest "The value, or block of values (reduced), to add"
    ][
        finish :value either block? :rest [extend start :value reduce rest] [append start :value :rest]
    ]
    set 'rejoin func [
        "Reduces and joins a block of values into a new value of the type of the first (or a string)."
        block [block!] "The values to reduce and join"
    ][
        if tail? block: reduce block [return block]
        finish first block extend start first block next block
    ]
]

ajoin: func [
    "A new string of the formed results of the block's expressions, with nothing between them."
    block [block!] "The values to reduce and join"
][
    append copy "" reduce block
]

reform: func [
    "Text of the block's results, one space between each."
    value "The block to reduce and form"
][
    form reduce :value
]

remold: func [
    "Source text of the block's results."
    value "The block to reduce and mold"
][
    mold reduce :value
]

charset: func [
    "A bitset holding the given characters (a string, a char, or a block of them and ranges)."
    chars [string! block! char! integer!] {The characters (a block may hold ranges such as #"a" - #"z")}
][
    make bitset! chars
]

array: func [
    "A new block of the given length filled with NONE or a given value; a block of lengths gives blocks within blocks."
    size [integer! block!] "The size, or a block of sizes for each dimension"
    /initial "Fills the block with a value (default NONE)"
    value "The value (a series is copied for each slot, a function is called for each)"
    /local block rest
][
    if block? size [
        rest: next size
        if tail? rest [rest: none]
        size: first size
    ]
    block: make block! size
    case [
        block? rest [loop size [block: insert/only block array/initial rest :value]]
        series? :value [loop size [block: insert/only block copy/deep value]]
        any-function? :value [loop size [block: insert/only block value]]
        true [insert/dup block :value size]
    ]
    head block
]

replace: func [
    "Swaps the first occurrence of a value in a series for another (every one with /all); returns the series."
    target [series!] "The series to change (modified)"
    search "The value to replace"
    replace "The new value (a function is called with the series at each match)"
    /all "Replaces every occurrence"
    /case "Uses case-sensitive comparison"
    /local save-target len value pos kept
][
    save-target: target
    if any-string? target [
        if not any [any-string? :search char? :search bitset? :search] [search: form :search]
    ]
    len: either any-block? target [
        either any-block? :search [length? search] [1]
    ][
        either any [any-string? :search binary? :search] [length? search] [1]
    ]
    if len = 0 [return save-target]
    ; change leaves other series as they are: replacing in them would find
    ; the same match forever
    if not any [block? target string? target paren! = type? target] [return save-target]
    ; `all` and `case` are the refinements here, not the natives
    if all [if (block? target) and (not any-function? :replace) [
        ; One pass: the runs between matches and the replacements gather in
        ; a new block that then takes the place of the values, where changing
        ; in place would move the whole tail at every match.
        kept: make block! length? target
        while [pos: either case [find/case target :search] [find target :search]] [
            insert/part tail kept target pos
            insert tail kept :replace
            target: skip pos len
        ]
        change/part save-target append kept target tail save-target
        return save-target
    ]]
    while [pos: either case [find/case target :search] [find target :search]] [
        value: either any-function? :replace [replace pos] [:replace]
        target: change/part pos :value len
        if not all [break]
    ]
    save-target
]

move: func [
    "Takes a value (or several) out of a series and puts it back further on or at another position."
    source [series!] "The series at the values to move (modified)"
    offset [integer!] "How far to move them (or the index to move them to, with /to)"
    /part "Moves several values"
    length [integer!] "The number of values"
    /to "Treats the offset as an index of the series"
    /local data
][
    if not part [length: 1]
    data: copy/part source length
    remove/part source length
    insert either to [at head source offset] [skip source offset] data
    source
]

swap: func [
    "Exchanges the values at the positions of two series (which may be one series); returns the first."
    series1 [series!] "The first series (modified)"
    series2 [series!] "The second series (modified)"
    /local value
][
    if not any [tail? series1 tail? series2] [
        value: pick series1 1
        poke series1 1 pick series2 1
        poke series2 1 :value
    ]
    series1
]

extract: func [
    "A block of every n-th value of a series, starting with the value at the position."
    series [series!] "The series"
    width [integer!] "Size of each entry (the distance between values)"
    /index "Extracts from another position of each entry"
    pos [integer!] "The position in the entry (1 is the first)"
    /into "Appends the values to a buffer instead"
    output [series!] "The buffer (modified)"
][
    if width < 1 [width: 1]
    if not index [pos: 1]
    if not into [output: make block! length? series]
    ; skip reads only the low 32 bits of its offset: steps beyond the
    ; series are cut to its length, so every step moves toward the tail
    series: skip series max 0 min pos - 1 length? series
    width: min width length? series
    while [not tail? series] [
        append/only output pick series 1
        series: skip series width
    ]
    output
]

alter: func [
    "Toggles a value's presence: takes it out when found, else adds it; TRUE when it was added."
    series [series!] "The series (modified)"
    value "The value"
    /local pos
][
    either pos: find series :value [remove pos false] [append series :value true]
]

first+: func [
    "Gives the value at the word's series position and moves the word one value on."
    'word [word!] "Word that refers to the series"
    /local series
][
    series: get :word
    set :word next series
    pick series 1
]

last?: func [
    "True when exactly one value remains from the position."
    series [series!] "The series"
][
    1 = length? series
]

take: func [
    "Takes the value at the position out of the series and gives it (several with /part, the final one with /last)."
    series [series! none!] "The series (modified)"
    /part "Takes several values (returned in a series of the same type)"
    length [integer!] "The number of values"
    /last "Takes from the tail end"
    /local value
][
    if none? series [return none]
    either part [
        if last [series: skip tail series negate length]
        value: copy/part series length
        remove/part series length
        value
    ][
        if last [series: back tail series]
        if tail? series [return none]
        value: pick series 1
        remove series
        :value
    ]
]

map-each: func [
    "Runs the body for each value of a series and collects the results in a new block."
    'word [word! block!] "Word, or block of words, set to the values each time (local to the body)"
    data [series!] "The series to traverse"
    body [block!] "The block to evaluate each time (unset results are left out)"
    /into "Appends the results to a buffer instead"
    output [any-block!] "The buffer (modified)"
    /local result
][
    if not into [output: make block! length? data]
    use either block? :word [word] [reduce [word]] [
        foreach :word data [
            result: do body
            if not unset? :result [append output :result]
        ]
    ]
    output
]

collect: native [
    "Runs the body; every value passed to KEEP inside it goes into the block returned."
    body [block!] "The block to evaluate"
    /into "Accepted for compatibility"
    output [series!] "Ignored"
    /only "Accepted for compatibility"
]

collect-words: func [
    "A new block of the distinct words found in a block, as plain words."
    block [block!] "The block"
    /deep "Also collects the words of nested blocks and parens"
    /set "Collects only the words of set-words"
    /ignore "Leaves out some words"
    exclude [block!] "Block of the words to leave out"
    /local result todo value word
][
    if ignore [
        value: exclude
        exclude: make block! length? value
        foreach word value [if any-word? :word [append exclude to word! :word]]
    ]
    result: make block! 16
    todo: reduce [block]
    while [not tail? todo] [
        foreach value first todo [
            case [
                all [deep any-block? :value] [append/only todo value]
                any [set-word? :value all [not set any-word? :value not refinement? :value]] [
                    word: to word! :value
                    if not any [find result word all [ignore find exclude word]] [append result word]
                ]
            ]
        ]
        todo: next todo
    ]
    result
]

forall: native [
    "Runs the body once per position of the series the word refers to, moving it one value on each time."
    'word [word!] "Word that refers to the series (restored afterwards)"
    body [block!] "The block to evaluate each time"
]

forskip: native [
    "Runs the body at every n-th position of the series the word refers to."
    'word [word!] "Word that refers to the series (restored afterwards)"
    skip-num [integer!] "The number of values to skip each time"
    body [block!] "The block to evaluate each time"
]

for: native [
    "Runs the body with the word counting from a start value to an end value by a step."
    'word [word!] "Word set to the current value"
    start [number! money! time! date! char! pair! tuple!] "The first value"
    end [number! money! time! date! char! pair! tuple!] "The last value"
    bump [number! money! time! char! pair! tuple!] "The amount to add each time"
    body [block!] "The block to evaluate each time"
]

forever: native [
    "Runs the body again and again until BREAK, RETURN or an error stops it."
    block [block!] "The block to evaluate"
]

++: func [
    "Adds one to the number a word holds (or moves its series one value on); gives the old value."
    'word [word!] "Word that refers to a number or series"
][
    also get :word set :word either series? get :word [next get :word] [add get :word 1]
]

--: func [
    "Takes one from the number a word holds (or moves its series one value back); gives the old value."
    'word [word!] "Word that refers to a number or series"
][
    also get :word set :word either series? get :word [back get :word] [subtract get :word 1]
]

also: func [
    "Evaluates both arguments and gives the first."
    value1 [any-type!] "The value to return"
    value2 [any-type!] "The value evaluated afterwards"
][
    :value1
]

quote: func [
    "The next value as written, not evaluated."
    :value [any-type!] "The value"
][
    :value
]

true?: func [
    "FALSE for FALSE and NONE, TRUE for any other value."
    value [any-type!] "The value to test"
][
    not not :value
]

default: func [
    "Gives the word the value only when it has none yet (or holds NONE); returns what the word then holds."
    'word [word!] "The word"
    value "The default value"
][
    if any [not value? :word none? get :word] [set :word :value]
    get :word
]

attempt: native [
    "Runs the block; if it raises an error, gives NONE instead of stopping."
    block [block!] "The block to evaluate"
]

resolve: func [
    "Copies into the target object the values of the source's fields that the target also has; returns the target."
    target [object!] "The object to set (modified)"
    source [object!] "The object to take the values from"
    /only "Sets only some fields"
    from [block!] "The names of the fields"
    /all "Also sets fields that already have a value"
    /local word field
][
    foreach word either only [from] [words-of source] [
        if find words-of target word [
            field: in target word
            if any [all none? get :field] [set :field pick source word]
        ]
    ]
    target
]

dispatch: func [
    "Waits on a block of ports and runs the handler of each port that is ready, until none is."
    port-block [block!] "Block of port and handler pairs (a handler is a block or a function)"
    /local port handler
][
    forever [
        if none? port: wait extract port-block 2 [break]
        handler: select port-block port
        either block? :handler [do handler] [handler port]
    ]
]

info?: func [
    "An object with the size, date and type of a file; NONE when there is no such file."
    target [file! url!] "The file"
][
    if not exists? target [return none]
    make object! [
        size: size? target
        date: modified? target
        type: either dir? target ['directory] ['file]
    ]
]

exists?: native [
    "True when the file or directory is there."
    file [file! url!] "The file"
]

size?: native [
    "How many bytes the file holds; NONE when there is no such file."
    target [file! url!] "The file"
]

modified?: func [
    "Gives NONE: file dates are not read here."
    target [file! url!] "The file"
][
    none
]

dir?: native [
    "True when the path leads to a directory that is there."
    target [file! url!] "The path"
]

echo: func [
    "Starts an empty echo file for console output and records it in system/ports/echo (NONE stops)."
    target [file! none! logic!] "The file, or NONE"
][
    if file? target [write target ""]
    system/ports/echo: either file? target [target] [none]
]

what-dir: func [
    "The directory that relative file names start from."
][
    dirize clean-path system/script/path
]

change-dir: func [
    "Makes another directory the start of relative file names; returns it."
    dir [file! string!] "The new directory, relative to the current one or absolute"
    /local text
][
    text: to string! dir
    if #"/" <> pick text 1 [text: join to string! what-dir text]
    dir: dirize clean-path to file! text
    if not dir? dir [throw make error! join "cannot change to directory " mold dir]
    system/script/path: dir
]

list-dir: func [
    "Lists the names in a directory (the current one by default), several to a line."
    dir [file! string! unset!] "The directory"
    /local files width per-line count line name
][
    dir: either unset? :dir [what-dir] [dirize to file! dir]
    if not block? files: read dir [print ["Not a directory:" dir] exit]
    width: 0
    foreach name files [width: max width length? form name]
    width: width + 2
    per-line: max 1 to integer! 79 / width
    line: copy ""
    count: 0
    foreach name sort files [
        name: form name
        append line name
        count: count + 1
        either zero? remainder count per-line [
            print line
            clear line
        ][
            insert/dup tail line #" " width - length? name
        ]
    ]
    if not tail? line [print trim/tail line]
]

rename: native [
    "Gives a file or directory a new name."
    old [file!] "The file to rename"
    new [file!] "The new name"
]

clean-path: native [
    "The full path of a file, with ./ and ../ parts worked out."
    target [file! string!] "The path"
]

split-path: native [
    "A block of two paths: the directory part and the last name."
    target [file! string!] "The path"
]

delete: native [
    "Removes a file, or a directory that is empty."
    target [file!] "The file"
]

dirize: native [
    "A copy of the path with a slash at its end."
    path [file! string! url!] "The path"
]

undirize: func [
    "A copy of the path with any final slash taken off."
    path [file! string! url!] "The path"
    /local text
][
    text: copy to string! path
    if #"/" = last text [remove back tail text]
    to type? path text
]

make-dir: native [
    "Makes a new directory (with /deep, any missing parents too)."
    path [file!] "The directory"
    /deep "Also creates the missing directories of the path"
]

delete-dir: func [
    "Removes a directory together with everything inside it."
    dir [file!] "The directory"
    /local files file
][
    dir: dirize dir
    if block? files: read dir [
        foreach file files [
            file: join dir file
            either dir? file [delete-dir file] [delete file]
        ]
    ]
    delete dir
]

suffix?: native [
    "The part of a file name from its last dot on (such as %.txt); NONE without one."
    path [file! url! string!] "The file name"
]

cd: func [
    "Shorthand for CHANGE-DIR; with no argument it gives the current directory."
    'path [file! string! word! path! paren! unset!] "The new directory (taken literally)"
][
    if unset? :path [return what-dir]
    if paren! = type? :path [path: do path]
    change-dir to file! form :path
]

more: func [
    "Shows the text of a file on standard output."
    file [file! url!] "The file"
    /local text
][
    if not string? text: read file [throw make error! join "cannot read " mold file]
    print text
]

in-dir: func [
    "Runs the block with another current directory and goes back afterwards."
    dir [file!] "The directory"
    block [block!] "The block to evaluate"
    /local old
][
    old: system/script/path
    change-dir dir
    also do block system/script/path: old
]

to-relative-file: func [
    "The path written relative to the current directory (unchanged when it lies outside it)."
    file [file! string!] "The path"
    /local text base
][
    text: to string! file
    base: to string! what-dir
    if base = copy/part text length? base [text: skip text length? base]
    to type? file copy text
]

input: func [
    "The next line typed at the console, without its line break; NONE at the end of input."
    /hide "Does not echo the typed characters"
][
    either hide [read-input/hide] [read-input]
]

ask: func [
    "Shows a prompt and waits for a line; gives the line trimmed, or NONE at the end of input."
    question [series!] "The prompt (a block is reduced)"
    /hide "Does not echo the typed characters"
    /local line
][
    prin question
    line: either hide [input/hide] [input]
    either string? line [trim line] [line]
]

confirm: func [
    "Asks a question at the console: TRUE for a yes answer, FALSE for a no, NONE for anything else."
    question [series!] "The prompt"
    /with "Uses other answers"
    choices [string! block!] "The yes answer, or a block of the yes and the no answers"
    /local answer yes no
][
    yes: ["y" "yes"]
    no: ["n" "no"]
    if with [
        either block? choices [
            yes: reduce [first choices]
            no: next choices
        ][
            yes: reduce [choices]
        ]
    ]
    answer: ask question
    case [
        not string? answer [none]
        find yes answer [true]
        find no answer [false]
    ]
]

ls: :list-dir
pwd: :what-dir
rm: :delete

unset 'action
unset 'infix
]
;-- Section 4: the system object
[
system: make object! [
    version: 2.7.8.3.1
    build: 1-Jan-2011/16:39:07-8:00
    product: 'View
    core: 2.7.8
    platform: 0.3.1
    components: [core view]
    words: none
    options: none
    script: none
    user: make object! [
        name: none
        email: none
        home: none
    ]
    console: make object! [
        prompt: ">> "
        result: "== "
        tab-size: 4
    ]
    ports: make object! [
        input: none
        output: none
        echo: none
        wait-list: []
    ]
    network: make object! [
        host: none
        host-address: none
        smtp: none
    ]
    schemes: make object! []
    view: none
    locale: make object! [
        months: [
            "January" "February" "March" "April" "May" "June"
            "July" "August" "September" "October" "November" "December"
        ]
        days: ["Monday" "Tuesday" "Wednesday" "Thursday" "Friday" "Saturday" "Sunday"]
    ]
    standard: make object! [
        script: make object! [
            title: "Untitled"
            date: none
            name: none
            version: none
            file: none
            author: none
            purpose: none
            needs: none
        ]
        face: none
        feel: none
        error: make object! [
            code: none
            type: 'user
            id: 'message
            arg1: none
            arg2: none
            arg3: none
            near: none
            where: none
        ]
        port: make object! [
            scheme: none
            host: none
            port-id: none
            user: none
            pass: none
            target: none
            path: none
            url: none
            data: none
            state: none
            size: none
            status: none
            locals: none
        ]
        para: make object! [
            origin: 2x2
            margin: 2x2
            indent: 0x0
            tabs: 40
            wrap?: true
            scroll: 0x0
        ]
        font: make object! [
            name: "arial"
            style: none
            size: 12
            color: 0.0.0
            offset: 2x2
            space: 0x0
            align: 'center
            valign: 'center
            shadow: none
        ]
        sound: make object! [
            type: 'sound
            rate: 22050
            channels: 1
            bits: 8
            volume: 0.5
            data: none
        ]
    ]
]
PLEXA: system
]

;-- Section 5: word list
[
    on off yes no zero null backspace bs tab newline newpage slash backslash escape cr lf crlf
    PLEXA q min max abs empty? bind? ls pwd rm ! closure! boot-list about
    view? link? pro? sdk? command? encap? net-watch
    throw-on-error func function does has context probe ?? sign? as-pair mod modulo round
    component? queue-boot free-boot usage set-net funct closure to-function closure? to-closure
    apply cause-error throw-error offset? found? append repend join rejoin ajoin reform remold
    charset array replace move swap extract alter first+ last? take map-each collect
    collect-words forall forskip for forever ++ -- also quote true? default attempt resolve
    dispatch info? exists? size? modified? dir? echo what-dir change-dir list-dir rename
    clean-path split-path delete dirize undirize make-dir delete-dir suffix? cd more in-dir
    to-relative-file input ask confirm
]

;-- Section 6: error message texts
[
    not-defined ":arg1 has no value"
    no-field ":arg1 is not a field"
    invalid-path "invalid path at :arg1"
    out-of-range "value out of range"
    invalid-arg "invalid argument: :arg1"
    expect-arg ":arg1 expected :arg2 argument of type: :arg3"
    cannot-open "cannot open :arg1"
    cannot-use "cannot use :arg1 on :arg2 value"
    divide-by-zero "attempt to divide by zero"
    past-end "out of range or past end"
    native-not-implemented ":arg1 is not implemented"
    no-catch "no CATCH for THROW"
    stack-overflow "stack overflow"
    no-memory "not enough memory"
]

;-- Section 7: start-up code
[
    free-boot
]

;-- Section 8: user start-up code
[
]
]

; PLEXA boot script: action and native specifications, the function library and the system object.
[
;-- Section 1: actions (implementations found by name) and the infix operators
[
add: action [
    "Returns the result of adding two values."
    value1 [number! pair! char! money! date! time! tuple!] "First value"
    value2 [number! pair! char! money! date! time! tuple!] "Second value"
]
subtract: action [
    "Returns the second value subtracted from the first."
    value1 [number! pair! char! money! date! time! tuple!] "Value to subtract from"
    value2 [number! pair! char! money! date! time! tuple!] "Value to subtract"
]
multiply: action [
    "Returns the first value multiplied by the second."
    value1 [number! pair! char! money! time! tuple!] "First factor"
    value2 [number! pair! char! money! time! tuple!] "Second factor"
]
divide: action [
    "Returns the first value divided by the second."
    value1 [number! pair! char! money! time! tuple!] "Dividend"
    value2 [number! pair! char! money! time! tuple!] "Divisor"
]
remainder: action [
    "Returns the remainder of the first value divided by the second."
    value1 [number! pair! char! money! time! tuple!] "Dividend"
    value2 [number! pair! char! money! time! tuple!] "Divisor"
]
power: action [
    "Returns the first number raised to the second number."
    number [number!] "Base"
    exponent [number!] "Exponent"
]
and~: action [
    "Returns the first value ANDed with the second."
    value1 [logic! number! char! tuple! binary! bitset!] "First value"
    value2 [logic! number! char! tuple! binary! bitset!] "Second value"
]
or~: action [
    "Returns the first value ORed with the second."
    value1 [logic! number! char! tuple! binary! bitset!] "First value"
    value2 [logic! number! char! tuple! binary! bitset!] "Second value"
]
xor~: action [
    "Returns the first value exclusive ORed with the second."
    value1 [logic! number! char! tuple! binary! bitset!] "First value"
    value2 [logic! number! char! tuple! binary! bitset!] "Second value"
]
negate: action [
    "Changes the sign of a number."
    number [number! pair! money! time! bitset!] "The number to negate"
]
complement: action [
    "Returns the one's complement value."
    value [logic! number! char! tuple! binary! bitset! block!] "The value to complement"
]
absolute: action [
    "Returns the absolute value."
    value [number! pair! money! time!] "The value"
]
random: action [
    "Returns a random value up to the given one (an integer from 1 to it; pairs and tuples by component)."
    value "Maximum value of result"
    /seed "Restarts the generator with the value as seed"
    /secure "Accepted for compatibility"
    /only "Accepted for compatibility"
]
even?: action [
    "Returns TRUE if the number is even."
    number [number! char! date! money! time!] "The number to test"
]
odd?: action [
    "Returns TRUE if the number is odd."
    number [number! char! date! money! time!] "The number to test"
]
zero?: action [
    "Returns TRUE if the number is zero."
    number [number! pair! char! money! time! tuple!] "The number to test"
]
positive?: action [
    "Returns TRUE if the number is greater than zero."
    number [number! char! money! time! pair!] "The number to test"
]
negative?: action [
    "Returns TRUE if the number is less than zero."
    number [number! char! money! time! pair!] "The number to test"
]
equal?: action [
    "Returns TRUE if the values are equal."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
not-equal?: action [
    "Returns TRUE if the values are not equal."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
strict-equal?: action [
    "Returns TRUE if the values are equal and of the same datatype."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
strict-not-equal?: action [
    "Returns TRUE if the values differ or are not of the same datatype."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
same?: action [
    "Returns TRUE if the values are identical (the same series, object or value)."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
lesser?: action [
    "Returns TRUE if the first value is less than the second."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
greater?: action [
    "Returns TRUE if the first value is greater than the second."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
lesser-or-equal?: action [
    "Returns TRUE if the first value is less than or equal to the second."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
greater-or-equal?: action [
    "Returns TRUE if the first value is greater than or equal to the second."
    value1 [any-type!] "First value"
    value2 [any-type!] "Second value"
]
minimum: action [
    "Returns the lesser of the two values."
    value1 [number! pair! char! money! date! time! tuple! series!] "First value"
    value2 [number! pair! char! money! date! time! tuple! series!] "Second value"
]
maximum: action [
    "Returns the greater of the two values."
    value1 [number! pair! char! money! date! time! tuple! series!] "First value"
    value2 [number! pair! char! money! date! time! tuple! series!] "Second value"
]
head: action [
    "Returns the series at its head."
    series [series! port!] "The series"
]
tail: action [
    "Returns the series at the position after its last value."
    series [series! port!] "The series"
]
next: action [
    "Returns the series at the next position."
    series [series! port!] "The series"
]
back: action [
    "Returns the series at the previous position."
    series [series! port!] "The series"
]
skip: action [
    "Returns the series forward or backward from the current position."
    series [series! port!] "The series"
    offset [number! logic! pair!] "Number of values to skip (negative moves back)"
]
at: action [
    "Returns the series at the given index, counted from its head."
    series [series! port!] "The series"
    index [number! logic! pair!] "The index (1 is the head)"
]
index?: action [
    "Returns the index number of the current position in the series."
    series [series! port!] "The series"
]
length?: action [
    "Returns the number of values from the current position to the tail."
    value [series! port! tuple! object! any-function!] "The value to measure"
]
head?: action [
    "Returns TRUE if the series is at its head."
    series [series! port!] "The series"
]
tail?: action [
    "Returns TRUE if the series is at or past its tail."
    series [series! port!] "The series"
]
pick: action [
    "Returns the value at the given position in a series (NONE when there is none)."
    value [series! pair! event! money! date! time! object! port! tuple!] "The value to pick from"
    index [number! logic! word!] "Position (1 is the first), or a field of an object"
]
poke: action [
    "Changes the value at the given position in a series and returns the new value."
    value [series! money! date! time! object! port! tuple!] "The value to change"
    index [number! logic!] "Position (1 is the first)"
    new-value [any-type!] "The new value"
]
first: action [
    "Returns the first value of a series."
    value "The series (or tuple, pair, date, time, object or function)"
]
second: action [
    "Returns the second value of a series."
    value "The series (or tuple, pair, date, time, object or function)"
]
third: action [
    "Returns the third value of a series."
    value "The series (or tuple, date, time, object or function)"
]
fourth: action [
    "Returns the fourth value of a series."
    value "The series (or tuple)"
]
fifth: action [
    "Returns the fifth value of a series."
    value "The series (or tuple)"
]
sixth: action [
    "Returns the sixth value of a series."
    value "The series (or tuple)"
]
seventh: action [
    "Returns the seventh value of a series."
    value "The series (or tuple)"
]
eighth: action [
    "Returns the eighth value of a series."
    value "The series (or tuple)"
]
ninth: action [
    "Returns the ninth value of a series."
    value "The series (or tuple)"
]
tenth: action [
    "Returns the tenth value of a series."
    value "The series (or tuple)"
]
last: action [
    "Returns the last value of a series."
    value [series! tuple!] "The series"
]
copy: action [
    "Returns a copy of a value."
    value [series! port! bitset! object!] "The value to copy"
    /part "Limits to a given length or position"
    range [number! series! pair!] "The length or the end position"
    /deep "Also copies series values within the block"
]
insert: action [
    "Inserts a value into a series and returns the series after the insert."
    series [series! port! bitset!] "Series at point to insert"
    value [any-type!] "The value to insert"
    /part "Accepted for compatibility"
    range [number! series! pair!] "Ignored"
    /only "Inserts a block value as a block"
    /dup "Duplicates the insert a number of times"
    count [number! pair!] "The number of copies"
]
change: action [
    "Changes a value in a series and returns the series after the change."
    series [series! port!] "Series at point to change"
    value [any-type!] "The new value"
    /part "Limits the amount to change to a given length or position"
    range [number! series! pair!] "The length or the end position"
    /only "Changes a block value as a block"
    /dup "Duplicates the change a number of times"
    count [number! pair!] "The number of copies"
]
remove: action [
    "Removes a value from a series and returns the series at the same position."
    series [series! port! bitset! none!] "The series"
    /part "Removes up to a given length or position"
    range [number! series! pair!] "The length or the end position"
]
clear: action [
    "Removes all values from the current position to the tail."
    series [series! port! bitset! none!] "The series"
]
find: action [
    "Finds a value in a series and returns the series at its start (NONE when not found)."
    series [series! port! bitset! none!] "The series to search"
    value [any-type!] "The value to find"
    /part "Limits the search to a given length or position"
    range [number! series! pair!] "The length or the end position"
    /case "Characters are case-sensitive"
    /any "Enables the wildcards * and ?"
    /with "Uses other characters as wildcards"
    wild [string!] "Two characters: the many and the one wildcard"
    /match "Matches at the current position only; returns the series after the match"
    /tail "Returns the series after the match"
    /last "Searches backward from the tail"
    /reverse "Searches backward from the current position"
]
select: action [
    "Finds a value in a series and returns the value after it (NONE when not found)."
    series [series! port! none!] "The series to search"
    value [any-type!] "The value to find"
    /part "Limits the search to a given length or position"
    range [number! series! pair!] "The length or the end position"
    /case "Characters are case-sensitive"
    /any "Enables the wildcards * and ?"
    /with "Uses other characters as wildcards"
    wild [string!] "Two characters: the many and the one wildcard"
]
sort: action [
    "Sorts a series in place and returns it."
    series [series! port!] "The series to sort"
    /case "Case-sensitive sort"
    /skip "Treats the series as records of fixed size"
    size [integer!] "Size of each record"
    /compare "Orders by a comparator function or by a field of each record"
    comparator [integer! block! any-function!] {A function of two values: TRUE or a positive number puts the first after the second, so func [a b] [a > b] sorts ascending; or an integer, the field (from 1) of each record to order by}
    /part "Sorts only part of the series"
    length [integer!] "Length of the part to sort"
    /all "Compares all fields of each record"
    /reverse "Reverses the sort order"
]
reverse: action [
    "Reverses the order of the values of a series in place and returns it."
    value [series! tuple! pair!] "The series to reverse"
    /part "Limits to a given length or position"
    range [number! series!] "The length or the end position"
]
trim: action [
    "Removes whitespace from a string (by default from the head and tail)."
    value [series! port!] "The text to trim"
    /head "Removes only from the head"
    /tail "Removes only from the tail"
    /auto "Auto-indents lines relative to the first line"
    /lines "Removes all line breaks and extra spaces"
    /all "Removes all whitespace"
    /with "Removes the given characters instead of whitespace"
    str [char! string!] "The characters to remove"
]
uppercase: action [
    "Converts a string to uppercase."
    value [any-string! char!] "The text to convert (modified)"
    /part "Limits to a given length or position"
    range [number! any-string!] "The length or the end position"
]
lowercase: action [
    "Converts a string to lowercase."
    value [any-string! char!] "The text to convert (modified)"
    /part "Limits to a given length or position"
    range [number! any-string!] "The length or the end position"
]
make: action [
    "Constructs and returns a new value of the given datatype, or from a prototype."
    type [any-type!] "The datatype, or an example value to copy from"
    spec [any-type!] "Attributes or size of the new value (modified)"
]
to: action [
    "Converts a value to the given datatype."
    type [any-type!] "The datatype, or an example value"
    spec [any-type!] "The value to convert"
]
open: action [
    "Opens a port; a block with a scheme word gives a mail port."
    spec [file! url! block! object!] "The port specification"
    /new "Accepted for compatibility"
    /read "Accepted for compatibility"
    /write "Accepted for compatibility"
    /seek "Accepted for compatibility"
    /binary "Accepted for compatibility"
]
close: action [
    "Closes a port and ends its session."
    port [port!] "The port to close"
]
read: action [
    "Reads a file, directory or URL and returns its contents."
    source [file! url! object! block!] "The file, directory or URL to read"
    /binary "Keeps the data binary"
    /string "Accepted for compatibility"
    /direct "Accepted for compatibility"
    /lines "Returns a block of lines"
    /part "Reads only a given number of bytes"
    size [number!] "The number of bytes"
]
write: action [
    "Writes a value to a file or URL."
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
    "Updates external data with the pending changes of a port."
    file [port!] "The port"
    /only "Updates only the given part"
    /binary "Treats the data as binary"
]
query: action [
    "Returns information about a port or file."
    target [port! file! url!] "The port or file"
    /mode "Queries the modes"
]
get-modes: action [
    "Returns the modes of a port."
    port [port! file! url!] "The port"
    modes [word! block!] "The modes to get"
]
set-modes: action [
    "Changes the modes of a port."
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
    "Creates a native function value from a specification; its name finds its implementation."
    spec [block!] "Help string (opt) followed by arg words (and opt type and string)"
]
action: native [
    "Creates an action function value from a specification; its name finds its implementation."
    spec [block!] "Help string (opt) followed by arg words (and opt type and string)"
]
op: native [
    "Creates a native function value from a specification (as NATIVE)."
    spec [block!] "Help string (opt) followed by arg words (and opt type and string)"
]
routine: native [
    "Creates a native function value from a specification (as NATIVE)."
    spec [block!] "Help string (opt) followed by arg words (and opt type and string)"
]
infix: native [
    "Makes a native usable as an infix operator under the given spelling."
    op [string!] "Spelling of the operator"
    'function [word!] "Word of the native to use"
]
print: native [
    "Outputs a value followed by a line break."
    value [any-type!] "The value to print (a block is reduced first)"
]
prin: native [
    "Outputs a value with no line break."
    value [any-type!] "The value to print (a block is reduced first)"
]
square-root: native [
    "Returns the square root of a number."
    value [number!] "The number"
]
exp: native [
    "Raises E (the base of natural logarithms) to the given power."
    value [number!] "The exponent"
]
log-e: native [
    "Returns the natural (base E) logarithm of a number."
    value [number!] "A positive number"
]
log-10: native [
    "Returns the base 10 logarithm of a number."
    value [number!] "A positive number"
]
log-2: native [
    "Returns the base 2 logarithm of a number."
    value [number!] "A positive number"
]
sine: native [
    "Returns the trigonometric sine of an angle in degrees."
    value [number!] "Angle in degrees"
]
cosine: native [
    "Returns the trigonometric cosine of an angle in degrees."
    value [number!] "Angle in degrees"
]
tangent: native [
    "Returns the trigonometric tangent of an angle in degrees."
    value [number!] "Angle in degrees"
]
arcsine: native [
    "Returns the trigonometric arcsine in degrees."
    value [number!] "A number from -1 to 1"
]
arccosine: native [
    "Returns the trigonometric arccosine in degrees."
    value [number!] "A number from -1 to 1"
]
arctangent: native [
    "Returns the trigonometric arctangent in degrees."
    value [number!] "A number"
]
not: native [
    "Returns the logic complement: TRUE for FALSE and NONE, FALSE for any other value."
    value [any-type!] "The value to test"
]
unique: native [
    "Returns the values of a series (or the characters of a bitset) with duplicates removed."
    series [series! bitset!] "The series"
    /case "Uses case-sensitive comparison"
    /skip "Treats the series as records of fixed size"
    size [integer!] "Size of each record"
]
minimum-of: native [
    "Finds the smallest value in a series."
    series [series!] "The series to search"
]
maximum-of: native [
    "Finds the largest value in a series."
    series [series!] "The series to search"
]
split: native [
    "Splits a string at a delimiter into a block of strings."
    series [series!] "The text to split"
    delimiter [char! string! integer!] "Where to split"
]
enbase: native [
    "Encodes a string into binary, hexadecimal or base-64 text."
    value [any-string! binary!] "The data to encode"
    /base "Selects the base: 64 (default), 16 or 2"
    base [integer!] "The base"
]
debase: native [
    "Decodes binary, hexadecimal or base-64 text into a binary."
    value [any-string!] "The text to decode"
    /base "Selects the base: 64 (default), 16 or 2"
    base [integer!] "The base"
]
dehex: native [
    "Converts URL-style hex escapes (%xx) to characters."
    value [any-string!] "The text to convert"
]
to-hex: native [
    "Converts a number to an issue of hexadecimal digits."
    value [integer! tuple!] "The value to convert"
]
checksum: native [
    "Returns a checksum of the data (CRC by default)."
    value [any-string! binary!] "The data"
    /method "Uses the given method"
    word [word!] "The method: crc32, adler32, md5, sha1 or tcp"
    /tcp "Returns an Internet TCP 16-bit checksum"
    /secure "Returns a cryptographically secure checksum"
    /hash "Returns a hash value"
    size [integer!] "Size of the hash table"
    /key "Returns a keyed checksum"
    key-value [any-string!] "The key"
]
compress: native [
    "Compresses a string or binary."
    value [any-string! binary!] "The data to compress"
]
decompress: native [
    "Decompresses data made by COMPRESS (NONE when the data is damaged)."
    value [binary!] "The compressed data"
]
encloak: native [
    "Scrambles a string or binary with a key."
    value [any-string! binary!] "The data to scramble (modified)"
    key [any-string! binary! integer!] "The key"
    /with "Uses the key as is"
]
decloak: native [
    "Unscrambles a string or binary scrambled with ENCLOAK."
    value [any-string! binary!] "The data to unscramble (modified)"
    key [any-string! binary! integer!] "The key"
    /with "Uses the key as is"
]
shift: native [
    "Shifts the bits of an integer right (or left with /left)."
    value [integer! binary!] "The value to shift"
    bits [integer!] "Number of bits"
    /left "Shifts to the left"
    /logical "Uses a logical shift (fills with zero)"
    /part "Shifts only part of a binary"
    length [integer!] "The number of bytes"
]
union: native [
    "Returns the union of two series or bitsets."
    set1 [series! bitset!] "First set"
    set2 [series! bitset!] "Second set"
    /case "Uses case-sensitive comparison"
    /skip "Treats the series as records of fixed size"
    size [integer!] "Size of each record"
]
intersect: native [
    "Returns the values found in both series or bitsets."
    set1 [series! bitset!] "First set"
    set2 [series! bitset!] "Second set"
    /case "Uses case-sensitive comparison"
    /skip "Treats the series as records of fixed size"
    size [integer!] "Size of each record"
]
difference: native [
    "Returns the values found in only one of two series or bitsets."
    set1 [series! bitset!] "First set"
    set2 [series! bitset!] "Second set"
    /case "Uses case-sensitive comparison"
    /skip "Treats the series as records of fixed size"
    size [integer!] "Size of each record"
]
exclude: native [
    "Returns the values of the first set that are not in the second."
    set1 [series! bitset!] "First set"
    set2 [series! bitset!] "Set of values to leave out"
    /case "Uses case-sensitive comparison"
    /skip "Treats the series as records of fixed size"
    size [integer!] "Size of each record"
]
as-string: native [
    "Returns a string that shares the data of a binary or other string."
    value [any-string! binary!] "The value"
]
as-binary: native [
    "Returns a binary that shares the data of a string."
    value [any-string! binary!] "The value"
]
entab: native [
    "Converts leading spaces of lines to tabs (returns the text unchanged)."
    value [string!] "The text"
]
detab: native [
    "Converts tabs to spaces (returns the text unchanged)."
    value [string!] "The text"
]
new-line: native [
    "Sets or clears the line marker at a block position (returns the position)."
    position [block!] "Position of the marker"
    value "TRUE to set the marker"
]
new-line?: native [
    "Returns TRUE if a line marker starts at the block position."
    position [block!] "The position"
]
to-integer: native ["Converts a value to an integer." value "The value to convert"]
to-decimal: native ["Converts a value to a decimal." value "The value to convert"]
to-string: native ["Converts a value to a string." value "The value to convert"]
to-block: native ["Converts a value to a block." value "The value to convert"]
to-binary: native ["Converts a value to a binary." value "The value to convert"]
to-char: native ["Converts a value to a char." value "The value to convert"]
to-logic: native ["Converts a value to a logic." value "The value to convert"]
to-word: native ["Converts a value to a word." value "The value to convert"]
to-lit-word: native ["Converts a value to a lit-word." value "The value to convert"]
to-set-word: native ["Converts a value to a set-word." value "The value to convert"]
to-get-word: native ["Converts a value to a get-word." value "The value to convert"]
to-refinement: native ["Converts a value to a refinement." value "The value to convert"]
to-file: native ["Converts a value to a file." value "The value to convert"]
to-tuple: native ["Converts a value to a tuple." value "The value to convert"]
to-pair: native ["Converts a value to a pair." value "The value to convert"]
to-hash: native ["Converts a value to a hash (a block)." value "The value to convert"]
to-list: native ["Converts a value to a list (a block)." value "The value to convert"]
to-map: native ["Converts a value to a map (a block)." value "The value to convert"]
to-typeset: native ["Converts a value to a typeset (a block)." value "The value to convert"]
to-path: native ["Converts a value to a path." value "The value to convert"]
to-set-path: native ["Converts a value to a set-path." value "The value to convert"]
to-get-path: native ["Converts a value to a get-path." value "The value to convert"]
to-lit-path: native ["Converts a value to a lit-path." value "The value to convert"]
to-datatype: native ["Converts a value to a datatype." value "The value to convert"]
to-date: native ["Converts a value to a date." value "The value to convert"]
to-time: native ["Converts a value to a time." value "The value to convert"]
to-money: native ["Converts a value to money." value "The value to convert"]
to-email: native ["Converts a value to an email address." value "The value to convert"]
to-url: native ["Converts a value to a URL." value "The value to convert"]
to-tag: native ["Converts a value to a tag." value "The value to convert"]
to-issue: native ["Converts a value to an issue." value "The value to convert"]
to-object: native ["Converts a value to an object." value "The value to convert"]
to-paren: native ["Converts a value to a paren." value "The value to convert"]
to-bitset: native ["Converts a value to a bitset." value "The value to convert"]
to-local-file: native [
    "Converts a file path to the local system's form."
    file [file! string!] "The path"
]
to-plexa-file: native [
    "Converts a local system path to a file path."
    file [file! string!] "The path"
]
type?: native [
    "Returns the datatype of a value."
    value [any-type!] "The value"
]
none?: native ["Returns TRUE if the value is NONE." value [any-type!] "The value to test"]
unset?: native ["Returns TRUE if the value is not set." value [any-type!] "The value to test"]
logic?: native ["Returns TRUE if the value is a logic." value [any-type!] "The value to test"]
integer?: native ["Returns TRUE if the value is an integer." value [any-type!] "The value to test"]
decimal?: native ["Returns TRUE if the value is a decimal." value [any-type!] "The value to test"]
char?: native ["Returns TRUE if the value is a char." value [any-type!] "The value to test"]
tuple?: native ["Returns TRUE if the value is a tuple." value [any-type!] "The value to test"]
pair?: native ["Returns TRUE if the value is a pair." value [any-type!] "The value to test"]
string?: native ["Returns TRUE if the value is a string." value [any-type!] "The value to test"]
binary?: native ["Returns TRUE if the value is a binary." value [any-type!] "The value to test"]
block?: native ["Returns TRUE if the value is a block." value [any-type!] "The value to test"]
word?: native ["Returns TRUE if the value is a word." value [any-type!] "The value to test"]
set-word?: native ["Returns TRUE if the value is a set-word." value [any-type!] "The value to test"]
get-word?: native ["Returns TRUE if the value is a get-word." value [any-type!] "The value to test"]
lit-word?: native ["Returns TRUE if the value is a lit-word." value [any-type!] "The value to test"]
refinement?: native ["Returns TRUE if the value is a refinement." value [any-type!] "The value to test"]
path?: native ["Returns TRUE if the value is a path." value [any-type!] "The value to test"]
set-path?: native ["Returns TRUE if the value is a set-path." value [any-type!] "The value to test"]
get-path?: native ["Returns TRUE if the value is a get-path." value [any-type!] "The value to test"]
lit-path?: native ["Returns TRUE if the value is a lit-path." value [any-type!] "The value to test"]
file?: native ["Returns TRUE if the value is a file." value [any-type!] "The value to test"]
url?: native ["Returns TRUE if the value is a URL." value [any-type!] "The value to test"]
email?: native ["Returns TRUE if the value is an email address." value [any-type!] "The value to test"]
issue?: native ["Returns TRUE if the value is an issue." value [any-type!] "The value to test"]
tag?: native ["Returns TRUE if the value is a tag." value [any-type!] "The value to test"]
object?: native ["Returns TRUE if the value is an object." value [any-type!] "The value to test"]
native?: native ["Returns TRUE if the value is a native." value [any-type!] "The value to test"]
datatype?: native ["Returns TRUE if the value is a datatype." value [any-type!] "The value to test"]
error?: native ["Returns TRUE if the value is an error." value [any-type!] "The value to test"]
time?: native ["Returns TRUE if the value is a time." value [any-type!] "The value to test"]
date?: native ["Returns TRUE if the value is a date." value [any-type!] "The value to test"]
money?: native ["Returns TRUE if the value is money." value [any-type!] "The value to test"]
image?: native ["Returns TRUE if the value is an image." value [any-type!] "The value to test"]
vector?: native ["Returns TRUE if the value is a vector." value [any-type!] "The value to test"]
bitset?: native ["Returns TRUE if the value is a bitset." value [any-type!] "The value to test"]
number?: native ["Returns TRUE if the value is an integer or a decimal." value [any-type!] "The value to test"]
function?: native ["Returns TRUE if the value is a function or a native." value [any-type!] "The value to test"]
any-function?: native ["Returns TRUE if the value is any kind of function." value [any-type!] "The value to test"]
any-word?: native ["Returns TRUE if the value is any kind of word." value [any-type!] "The value to test"]
any-path?: native ["Returns TRUE if the value is any kind of path." value [any-type!] "The value to test"]
any-block?: native ["Returns TRUE if the value is a block or a paren." value [any-type!] "The value to test"]
any-string?: native ["Returns TRUE if the value is any kind of string." value [any-type!] "The value to test"]
series?: native ["Returns TRUE if the value is any kind of series." value [any-type!] "The value to test"]
op?: native ["Returns TRUE if the value is an infix operator." value [any-type!] "The value to test"]
symbol?: native ["Returns TRUE if the value is a word." value [any-type!] "The value to test"]
hash?: native ["Returns TRUE if the value is a hash (a block)." value [any-type!] "The value to test"]
list?: native ["Returns TRUE if the value is a list (a block)." value [any-type!] "The value to test"]
port?: native ["Returns TRUE if the value is a port." value [any-type!] "The value to test"]
event?: native ["Returns TRUE if the value is an event." value [any-type!] "The value to test"]
value?: native [
    "Returns TRUE if the word has a value."
    word "The word"
]
if: native [
    "Evaluates the block if the condition is true; returns its value, or NONE."
    condition [any-type!] "The condition"
    block [block!] "The block to evaluate"
    /else "Accepted for compatibility (use EITHER)"
    else-block [block!] "Ignored"
]
unless: native [
    "Evaluates the block if the condition is not true; returns its value, or NONE."
    condition [any-type!] "The condition"
    block [block!] "The block to evaluate"
]
either: native [
    "Evaluates one of two blocks, chosen by the condition."
    condition [any-type!] "The condition"
    true-block [block!] "Evaluated when the condition is true"
    false-block [block!] "Evaluated when the condition is not true"
]
while: native [
    "While the condition block is true, evaluates the body block."
    cond-block [block!] "The condition"
    body-block [block!] "The body"
]
until: native [
    "Evaluates a block until its value is true."
    block [block!] "The block to evaluate"
]
loop: native [
    "Evaluates a block a number of times."
    count [integer!] "Number of repetitions"
    block [block!] "The block to evaluate"
]
repeat: native [
    "Evaluates a block a number of times, setting a word to the count each time."
    'word [word!] "Word set to the count (1, 2, ...)"
    value [integer!] "Number of repetitions"
    block [block!] "The block to evaluate"
]
foreach: native [
    "Evaluates a block for each value of a series."
    'word [word! block!] "Word, or block of words, set to the values each time"
    data [series!] "The series to traverse"
    body [block!] "The block to evaluate each time"
]
remove-each: native [
    "Removes the values of a block for which the body returns true."
    'word [word! block!] "Word set to each value"
    data [series!] "The block to traverse (modified)"
    body [block!] "The block to evaluate for each value"
]
break: native [
    "Breaks out of a loop."
]
exit: native [
    "Leaves a function, returning NONE."
]
return: native [
    "Leaves a function, returning a value."
    value [any-type!] "The value to return"
]
do: native [
    "Evaluates a block, file, URL, string or function."
    value [any-type!] "The value to evaluate"
    /args "Accepted for compatibility"
    arg "Ignored"
    /next "Accepted for compatibility"
]
reduce: native [
    "Evaluates the expressions of a block and returns a block of their values."
    block [any-type!] "The block to reduce (other values are returned as they are)"
    /only "Accepted for compatibility"
    words [block! none!] "Ignored"
]
compose: native [
    "Returns a copy of a block, evaluating the parens in it."
    block [any-type!] "The block to compose"
    /deep "Accepted for compatibility"
    /only "Accepted for compatibility"
]
any: native [
    "Returns the first true value of a block of expressions, or NONE."
    block [block!] "The expressions"
]
all: native [
    "Returns the last value when all expressions of a block are true, else NONE."
    block [block!] "The expressions"
]
case: native [
    "Evaluates the block after the first true condition."
    block [block!] "Block of condition and block pairs"
    /all "Evaluates every block whose condition is true"
]
switch: native [
    "Selects a choice and evaluates the block that follows it."
    value "The value to search for"
    cases [block!] "Block of values and blocks to evaluate"
    /default "The case to evaluate when nothing matches"
    default-case "The default block"
    /all "Accepted for compatibility"
]
comment: native [
    "Ignores its argument and returns NONE."
    block "The comment"
]
try: native [
    "Evaluates a block and returns its value, or an error value when an error occurs."
    block [block!] "The block to evaluate"
]
catch: native [
    "Evaluates a block; a value thrown inside it becomes the result."
    block [block!] "The block to evaluate"
]
throw: native [
    "Throws a value to the innermost CATCH."
    value [any-type!] "The value to throw"
]
disarm: native [
    "Returns an error value as an object with its fields."
    error [error!] "The error (other values are returned as they are)"
]
error: native [
    "Returns an empty error value."
    value "Ignored"
]
quit: native [
    "Ends the program at once with exit status 0, or the status given with /return."
    /return "End with a chosen exit status"
    value [integer!] "The exit status, 0 to 255 (invalid-arg otherwise)"
]
halt: native [
    "Ends the program at once with exit status 0."
]
else: native [
    "Accepted for compatibility; does nothing (use EITHER)."
]
get: native [
    "Returns the value of a word (NONE when it has none)."
    word [any-word!] "The word"
    /any "Accepted for compatibility (unset values are returned)"
]
set: native [
    "Sets a word, or a block of words, to a value; returns the value."
    word [any-word! block!] "The word or block of words"
    value [any-type!] "The value, or a block of values for a block of words"
    /any "Accepted for compatibility (any value may be set)"
]
in: native [
    "Returns the word bound to the context of an object."
    object [object! port!] "The object"
    word [word!] "The word"
]
bind: native [
    "Binds the words of a block to a context; returns the block."
    words [block!] "The block (modified)"
    context [object! word!] "An object, or a word whose context is used"
]
unbind: native [
    "Returns the words unchanged (words are bound where they are used)."
    words [block!] "The block"
]
bound?: native [
    "Returns TRUE for any word."
    word [any-word!] "The word"
]
unset: native [
    "Unsets the value of a word."
    word [word! block!] "The word"
]
use: native [
    "Defines words local to a block and evaluates it."
    vars [block!] "The local words"
    body [block!] "The block to evaluate"
]
alias: native [
    "Returns the word unchanged (aliases are not supported)."
    word [word!] "The word"
    value [string!] "The alias spelling"
]
protect: native [
    "Returns the word unchanged (words are not write-protected)."
    value [word! block!] "The words"
]
unprotect: native [
    "Returns the word unchanged (words are not write-protected)."
    value [word! block!] "The words"
]
words-of: native [
    "Returns the words of an object (or the spec of a function)."
    value "The object"
]
values-of: native [
    "Returns the values of the fields of an object."
    value "The object"
]
body-of: native [
    "Returns the body of a function, or the fields and values of an object."
    value "The function or object"
]
spec-of: native [
    "Returns the specification block of a function."
    value "The function"
]
construct: native [
    "Creates an object from a specification (as MAKE OBJECT!)."
    spec [block!] "The object specification"
]
with: native [
    "Creates an object from a prototype, setting fields mostly literally."
    prototype [object!] "The prototype object"
    spec [block!] "Field names and values"
]
load: native [
    "Loads a file, URL, string or binary as values (a single value is returned alone, unless /all)."
    source [file! url! string! binary! any-block!] "The source to load"
    /header "Accepted for compatibility (the header is dropped)"
    /next "Accepted for compatibility"
    /library "Loads a dynamic library"
    /markup "Accepted for compatibility"
    /all "Returns a block even when the source holds a single value"
]
save: native [
    "Saves a value, a block of values or an image to a file."
    where [file! url! binary! none!] "Where to save"
    value "The value to save (a PNG file for an image named *.png)"
    /header "Accepted for compatibility (no header is written)"
    header-data [block! object! logic!] "Ignored"
    /bmp "Accepted for compatibility"
    /png "Saves an image as PNG"
    /all "Same as plain SAVE: values are always written so that LOAD gives them back"
]
mold: native [
    "Converts a value to its source text form."
    value [any-type!] "The value"
    /only "For a block, leaves out the outer brackets"
    /all "Writes NONE, logic values and money so that LOAD gives them back equal"
    /flat "Accepted for compatibility"
]
form: native [
    "Converts a value to plain text."
    value [any-type!] "The value"
]
now: native [
    "Returns the current local date and time."
    /year "Returns the year only"
    /month "Returns the month only"
    /day "Returns the day of the month only"
    /time "Returns the time only"
    /zone "Returns the time zone offset from UTC only"
    /date "Returns the date only"
    /weekday "Returns the day of the week as an integer (Monday is 1)"
    /yearday "Returns the day of the year (Julian)"
    /precise "Accepted for compatibility"
    /utc "Returns the time in UTC (zone 0)"
]
wait: native [
    "Processes window events for a time, or until a popup or all windows close."
    value "Seconds (number or time), a block (wait for windows), or NONE (pending events only)"
]
help: native [
    "Prints information about a word."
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
    "Appends a value to the block of the running COLLECT; returns the value."
    value [any-type!] "The value to keep"
    /only "Accepted for compatibility"
]
get-env: native [
    "Returns the value of an operating system environment variable (NONE when unset)."
    var [any-string! any-word!] "The variable name"
]
set-env: native [
    "Sets the value of an operating system environment variable (an empty text removes it)."
    var [any-string! any-word!] "The variable name"
    value [string! none!] "The value"
]
list-env: native [
    "Returns the operating system environment variables (an empty block)."
]
run: native [
    "Opens a file or URL with the program the operating system associates with it."
    file [file! url! string!] "The file or URL"
    /as "Accepted for compatibility"
    suffix "Ignored"
]
launch: native [
    "Starts a new instance of the interpreter, running the given script."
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
    "Creates a shortcut to a file (returns NONE; not supported)."
    file [file! string!] "The target file"
    link [file! string!] "The link"
]
browse: native [
    "Opens a URL in the web browser (returns NONE; not supported)."
    value [url! file! none!] "The URL"
]
do-browser: native [
    "Evaluates code in the web browser (returns NONE; not supported)."
    value "The code"
]
set-browser-path: native [
    "Sets the web browser to use (returns NONE; not supported)."
    path [file! string! none!] "The browser program"
]
access-os: native [
    "Reads operating system information (returns NONE; not supported)."
    value [word!] "The item"
]
secure: native [
    "Sets the security policy (returns the argument; not enforced)."
    value "The policy"
    /none "Accepted for compatibility"
    /allow "Accepted for compatibility"
    /ask "Accepted for compatibility"
    /throw "Accepted for compatibility"
]
trace: native [
    "Enables evaluation tracing (returns NONE; not supported)."
    mode [logic! integer!] "On or off"
    /function "Accepted for compatibility"
    /all "Accepted for compatibility"
    /value "Accepted for compatibility"
]
stats: native [
    "Returns memory statistics (NONE)."
]
recycle: native [
    "Runs the garbage collector (returns NONE)."
]
free: native [
    "Frees a library or other external resource."
    value "The resource"
]
path: native [
    "Returns its argument unchanged."
    value "The value"
]
script?: native [
    "Returns TRUE for any value (checks for a script header)."
    value [file! url! string! binary!] "The script"
]
input?: native [
    "Returns TRUE if console input is waiting (always FALSE)."
    value "Ignored"
]
connected?: native [
    "Returns TRUE if the computer is connected to the Internet (always FALSE)."
    value "Ignored"
]
read-io: native [
    "Low-level read from a port (returns NONE; not supported)."
    port [port!] "The port"
    buffer [binary! string!] "The buffer"
    length [integer!] "Number of bytes"
]
write-io: native [
    "Low-level write to a port (returns NONE; not supported)."
    port [port!] "The port"
    buffer [binary! string!] "The buffer"
    length [integer!] "Number of bytes"
]
read-input: native [
    "Reads one line of console input, without its line break (NONE at end of input)."
    /hide "Does not echo the typed characters"
]
insert-at-tail: native [
    "Inserts values at the tail of a series and returns the series at its head (the work of APPEND)."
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
    "Evaluates a block; an error it causes is thrown (to the innermost CATCH) as an error value."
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
    "Defines a user function with the given spec and body."
    spec [block!] "Help string (opt) followed by arg words (and opt type and string)"
    body [block!] "The body block of the function"
]

function: func [
    "Defines a user function with local words."
    spec [block!] "Help string (opt) followed by arg words (and opt type and string)"
    vars [block!] "The local words"
    body [block!] "The body block of the function"
][
    make function! head insert insert tail copy spec /local vars body
]

does: native [
    "Defines a function that takes no arguments."
    body [block!] "The body block of the function"
]

has: func [
    "Defines a function that takes no arguments but has local words."
    locals [block!] "The local words"
    body [block!] "The body block of the function"
][
    make function! head insert copy locals /local body
]

; CONSTRUCT makes the object in the context CONTEXT is called from.
context: :construct

probe: func [
    "Prints a molded, unevaluated value and returns the same value."
    value [any-type!] "The value to print"
][
    print mold :value
    :value
]

??: func [
    "Prints a word and its molded value (or a molded value); returns the value."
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
    "Returns the sign of a number as 1, 0 or -1."
    number [number! money! time!] "The number"
][
    case [
        number > (number - number) [1]
        number < (number - number) [-1]
        true [0]
    ]
]

as-pair: func [
    "Combines X and Y values into a pair."
    x [number!] "The X value (truncated to an integer)"
    y [number!] "The Y value (truncated to an integer)"
][
    (to integer! x) * 1x0 + ((to integer! y) * 0x1)
]

mod: func [
    "Returns the remainder of A divided by B, never negative for a positive B."
    a [number! money! time!] "The dividend"
    b [number! money! time!] "The divisor (not zero)"
    /local r
][
    r: remainder a b
    if r < (r - r) [r: r + absolute b]
    r
]

modulo: func [
    "Returns the remainder as MOD does, with results negligible against B (or equal to it) made zero."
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
    "Returns TRUE if the named system component is present."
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
    "Prints the command line usage."
][
    print "Usage: plexa-view [options] [script]^/  -s file   run script^/  -q        quiet^/  --do code run code"
]

set-net: func [
    "Sets up the network: email address, SMTP host, POP host, proxy host, proxy port and proxy type."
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
    "Defines a function whose set-words (at any depth of the body) are local words."
    spec [block!] "Help string (opt) followed by arg words (and opt type and string)"
    body [block!] "The body block of the function"
][
    make function! append append copy spec /local collect-words/deep/set/ignore body spec body
]

closure: func [
    "Defines a closure (in this system a function, as FUNC makes)."
    spec [block!] "Help string (opt) followed by arg words (and opt type and string)"
    body [block!] "The body block of the function"
][
    make function! spec body
]

to-function: func [
    "Converts a block of spec and body to a function (a function is returned as it is)."
    value "A function, or a block holding a spec block and a body block"
][
    case [
        any-function? :value [:value]
        block? :value [make function! first value any [pick value 2 copy []]]
        true [none]
    ]
]

closure?: func [
    "Returns TRUE if the value is a closure (any user function)."
    value [any-type!] "The value to test"
][
    function! = type? :value
]

to-closure: func [
    "Converts a block of spec and body to a closure (as TO-FUNCTION)."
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
    "Raises an error of a type and id with arguments (as CAUSE-ERROR)."
    err-type [word!] "The error type, such as user or script"
    err-id [word!] "The error id"
    args "An argument, or a block of up to three"
][
    cause-error err-type err-id :args
]

offset?: func [
    "Returns the offset between two positions of a series."
    series1 [series!] "The first position"
    series2 [series!] "The second position"
][
    subtract index? series2 index? series1
]

found?: func [
    "Returns TRUE if the value is not NONE."
    value [any-type!] "The value to test"
][
    not none? :value
]

append: func [
    "Appends a value to the tail of a series and returns the series at its head."
    series [series! port!] "The series (modified)"
    value [any-type!] "The value to append (the values of a block, unless /only)"
    /only "Appends a block value as a block"
    /dup "Appends the value a number of times"
    count [integer!] "The number of copies"
] compose [
    ; The native is held as a value, so redefining words cannot change APPEND.
    do (:insert-at-tail) series :value only dup count
]

repend: func [
    "Appends the reduced value (or values of a block) to a series and returns the series at its head."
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
        "Returns the new value that concatenation onto a value begins with."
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
        "Returns the result of a concatenation as the type of its first value (for the string types)."
        value "The first value"
        result "The concatenated value"
    ][
        either all [any-string? :value not string? :value] [to type? value result] [result]
    ]
    set 'join func [
        "Concatenates values into a new value of the type of the first (a string when it is not a series)."
        value "The base value"
        rest "The value, or block of values (reduced), to add"
    ][
        finish :value repend start :value :rest
    ]
    set 'rejoin func [
        "Reduces and joins a block of values into a new value of the type of the first (or a string)."
        block [block!] "The values to reduce and join"
    ][
        if tail? block: reduce block [return block]
        finish first block append start first block next block
    ]
]

ajoin: func [
    "Reduces and joins a block of values into a new string."
    block [block!] "The values to reduce and join"
][
    append copy "" reduce block
]

reform: func [
    "Reduces a block and forms the result (values separated by spaces)."
    value "The block to reduce and form"
][
    form reduce :value
]

remold: func [
    "Reduces a block and molds the result."
    value "The block to reduce and mold"
][
    mold reduce :value
]

charset: func [
    "Makes a bitset of characters."
    chars [string! block! char! integer!] {The characters (a block may hold ranges such as #"a" - #"z")}
][
    make bitset! chars
]

array: func [
    "Makes and initializes a block of a given size (a block of sizes gives nested blocks)."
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
    "Replaces the search value with the replace value in the target series; returns the target."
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
    "Moves a value, or a span of values, to another position in the same series."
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
    "Swaps the first values of two series (they may be positions in one series); returns the first."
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
    "Extracts the values of a series at regular intervals into a block."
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
    "Removes a value from a series if it is there, else appends it; returns TRUE when appended."
    series [series!] "The series (modified)"
    value "The value"
    /local pos
][
    either pos: find series :value [remove pos false] [append series :value true]
]

first+: func [
    "Returns the first value of a series and moves the word to the next position."
    'word [word!] "Word that refers to the series"
    /local series
][
    series: get :word
    set :word next series
    pick series 1
]

last?: func [
    "Returns TRUE if the series holds exactly one value from its position."
    series [series!] "The series"
][
    1 = length? series
]

take: func [
    "Removes and returns the first value of a series (or several values, or the last)."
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
    "Evaluates a block for each value of a series and returns a block of the results."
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
    "Evaluates a block, keeping the values given to KEEP; returns a block of them."
    body [block!] "The block to evaluate"
    /into "Accepted for compatibility"
    output [series!] "Ignored"
    /only "Accepted for compatibility"
]

collect-words: func [
    "Collects the unique words of a block into a new block (of plain words)."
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
    "Evaluates a block for every position of a series, from the current one to the tail."
    'word [word!] "Word that refers to the series (restored afterwards)"
    body [block!] "The block to evaluate each time"
]

forskip: native [
    "Evaluates a block at regular intervals of a series."
    'word [word!] "Word that refers to the series (restored afterwards)"
    skip-num [integer!] "The number of values to skip each time"
    body [block!] "The block to evaluate each time"
]

for: native [
    "Evaluates a block over a range of values."
    'word [word!] "Word set to the current value"
    start [number! money! time! date! char! pair! tuple!] "The first value"
    end [number! money! time! date! char! pair! tuple!] "The last value"
    bump [number! money! time! char! pair! tuple!] "The amount to add each time"
    body [block!] "The block to evaluate each time"
]

forever: native [
    "Evaluates a block endlessly (until BREAK, RETURN or an error)."
    block [block!] "The block to evaluate"
]

++: func [
    "Increments the value of a word (the position of a series); returns the previous value."
    'word [word!] "Word that refers to a number or series"
][
    also get :word set :word either series? get :word [next get :word] [add get :word 1]
]

--: func [
    "Decrements the value of a word (the position of a series); returns the previous value."
    'word [word!] "Word that refers to a number or series"
][
    also get :word set :word either series? get :word [back get :word] [subtract get :word 1]
]

also: func [
    "Returns the first value, after the second has been evaluated."
    value1 [any-type!] "The value to return"
    value2 [any-type!] "The value evaluated afterwards"
][
    :value1
]

quote: func [
    "Returns the value that follows it, unevaluated."
    :value [any-type!] "The value"
][
    :value
]

true?: func [
    "Returns TRUE for a true value, FALSE for FALSE and NONE."
    value [any-type!] "The value to test"
][
    not not :value
]

default: func [
    "Sets a word to a value unless it already has one (other than NONE); returns the word's value."
    'word [word!] "The word"
    value "The default value"
][
    if any [not value? :word none? get :word] [set :word :value]
    get :word
]

attempt: native [
    "Evaluates a block and returns its value, or NONE when an error occurs."
    block [block!] "The block to evaluate"
]

resolve: func [
    "Sets the fields of the target object from the fields of the same name in the source; returns the target."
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
    "Returns an object with the size, date and type of a file, or NONE when it does not exist."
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
    "Returns TRUE if a file or directory exists."
    file [file! url!] "The file"
]

size?: native [
    "Returns the size of a file in bytes (NONE when it does not exist)."
    target [file! url!] "The file"
]

modified?: func [
    "Returns the modification date of a file (NONE: file dates are not available)."
    target [file! url!] "The file"
][
    none
]

dir?: native [
    "Returns TRUE if the path names an existing directory."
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
    "Returns the current directory (the base of relative file names)."
][
    dirize clean-path system/script/path
]

change-dir: func [
    "Changes the current directory (the base of relative file names); returns it."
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
    "Prints the names in a directory, several to a line (the current directory when none is given)."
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
    "Renames a file."
    old [file!] "The file to rename"
    new [file!] "The new name"
]

clean-path: native [
    "Returns the absolute form of a path, with ./ and ../ segments resolved."
    target [file! string!] "The path"
]

split-path: native [
    "Splits a path into a block of its directory and its last part."
    target [file! string!] "The path"
]

delete: native [
    "Deletes a file."
    target [file!] "The file"
]

dirize: native [
    "Returns a copy of a path that ends in a slash."
    path [file! string! url!] "The path"
]

undirize: func [
    "Returns a copy of a path without its trailing slash."
    path [file! string! url!] "The path"
    /local text
][
    text: copy to string! path
    if #"/" = last text [remove back tail text]
    to type? path text
]

make-dir: native [
    "Creates a directory."
    path [file!] "The directory"
    /deep "Also creates the missing directories of the path"
]

delete-dir: func [
    "Deletes a directory and everything in it."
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
    "Returns the suffix of a file name (such as %.txt), or NONE when it has none."
    path [file! url! string!] "The file name"
]

cd: func [
    "Changes the current directory; with no argument, returns it."
    'path [file! string! word! path! paren! unset!] "The new directory (taken literally)"
][
    if unset? :path [return what-dir]
    if paren! = type? :path [path: do path]
    change-dir to file! form :path
]

more: func [
    "Prints the text of a file."
    file [file! url!] "The file"
    /local text
][
    if not string? text: read file [throw make error! join "cannot read " mold file]
    print text
]

in-dir: func [
    "Evaluates a block with the given directory as the current one, then changes back."
    dir [file!] "The directory"
    block [block!] "The block to evaluate"
    /local old
][
    old: system/script/path
    change-dir dir
    also do block system/script/path: old
]

to-relative-file: func [
    "Returns a path relative to the current directory (the path itself when it is outside it)."
    file [file! string!] "The path"
    /local text base
][
    text: to string! file
    base: to string! what-dir
    if base = copy/part text length? base [text: skip text length? base]
    to type? file copy text
]

input: func [
    "Reads a line of console input; returns it without its line break (NONE at end of input)."
    /hide "Does not echo the typed characters"
][
    either hide [read-input/hide] [read-input]
]

ask: func [
    "Prints a prompt, then reads a line of console input; returns it trimmed (NONE at end of input)."
    question [series!] "The prompt (a block is reduced)"
    /hide "Does not echo the typed characters"
    /local line
][
    prin question
    line: either hide [input/hide] [input]
    either string? line [trim line] [line]
]

confirm: func [
    "Asks a question; returns TRUE for a yes answer, FALSE for a no answer, NONE for any other."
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
]

;-- Section 7: start-up code
[
    free-boot
]

;-- Section 8: user start-up code
[
]
]

PLEXA [
    title: "PLEXA Mezzanine Extensions"
    name: mezz
    purpose: "Console help, object dumps and source listings."
]

pi: 3.141592653589793

; The helpers of HELP are fields of this object, so that the words of the
; functions defined here are bound to them; SET defines the public words.
make object! [

pad: func [
    "The value as text, filled out with spaces to a width."
    value "The value"
    width [integer!] "The width"
    /local text
][
    text: form :value
    if width > length? text [insert/dup tail text #" " width - length? text]
    text
]

type-name: func [
    "The name of a datatype (or of a word naming one) without the final !."
    type "The datatype or word"
    /local text
][
    text: form type
    if #"!" = last text [clear back tail text]
    text
]

first-line: func [
    "The first text of a function's spec, or empty text when it has none."
    fn [any-function!] "The function"
    /local item
][
    foreach item spec-of :fn [
        if string? :item [return item]
        if any-word? :item [break]
    ]
    ""
]

summary: func [
    "A short line about a value: its description, its number of fields, or its source form cut short."
    value [any-type!] "The value"
    /local text
][
    text: case [
        any-function? :value [first-line :value]
        object? :value [reform [length? words-of value "fields"]]
        true [mold :value]
    ]
    if 48 < length? text [text: append copy/part text 45 "..."]
    text
]

show-usage: func [
    "Explains the ways HELP can be called."
][
    print {Use HELP or ? to learn about a word or a value, for example:
    help print        describes the function PRINT
    help system       lists the fields of the SYSTEM object
    help "dir"        lists the defined words whose names contain "dir"
WHAT lists the functions; SOURCE prints the source of a function.}
]

show-search: func [
    "Lists every defined word whose name contains the text, with the type of its value."
    text [string!] "The text to look for"
    /local found name
][
    found: make block! 16
    foreach name words-of system/words [
        if all [find form name text not unset? pick system/words name] [append found form name]
    ]
    either tail? found [
        print ["No defined word contains" mold text]
    ][
        foreach name sort found [
            print [pad name 24 type-name type? pick system/words to word! name]
        ]
    ]
]

show-path: func [
    "Describes the value at the end of a path."
    path [path!] "The path"
    /local value
][
    ; A get-path reads the value without calling a function found there.
    either error? value: try [do reduce [load join ":" mold path]] [
        print ["No information on" mold path "(it does not refer to a value)"]
    ][
        show-value path :value
    ]
]

show-value: func [
    "Describes a value, naming the word or path it came from (NONE for none)."
    name "The word or path, or NONE"
    value [any-type!] "The value"
    /local type article line
][
    if unset? :value [
        print ["No information on" name "(it has no value)"]
        exit
    ]
    if any-function? :value [
        show-function either none? name ["(function)"] [uppercase form name] :value
        exit
    ]
    type: type-name type? :value
    article: either find "aeiou" first type ["an"] ["a"]
    if none? name [
        print [mold :value "is" article type]
        exit
    ]
    name: uppercase form name
    either object? :value [
        print [name "is" article type "of value:"]
        foreach line dump-obj value [print line]
    ][
        print [name "is" article type "of value:" mold :value]
    ]
]

show-function: func [
    "Shows how to call a function: its description, arguments and refinements with their types."
    name [string!] "The name to show"
    fn [any-function!] "The function"
    /local usage description args refines current item arg
][
    usage: copy name
    description: none
    args: make block! 8
    refines: make block! 8
    current: none
    foreach item spec-of :fn [
        case [
            all [string? :item none? description tail? args tail? refines] [description: item]
            refinement? :item [
                if item = /local [break]
                current: reduce [item none make block! 2]
                append/only refines current
                append append usage " " mold item
            ]
            any [word? :item lit-word? :item get-word? :item] [
                append/only either current [third current] [args] reduce [item none none]
                append append usage " " mold item
            ]
            any [block? :item string? :item] [note args current :item]
        ]
    ]
    print rejoin ["USAGE:^/    " usage]
    print rejoin ["^/DESCRIPTION:^/    " any [description "(no description)"]]
    print rejoin ["    " name " is " either native? :fn ["a native value."] ["a function value."]]
    if not tail? args [
        print "^/ARGUMENTS:"
        foreach item args [print arg-line item "    "]
    ]
    if not tail? refines [
        print "^/REFINEMENTS:"
        foreach item refines [
            print rejoin ["    " mold first item either second item [join " -- " second item] [""]]
            foreach arg third item [print arg-line arg "        "]
        ]
    ]
]

note: func [
    "Stores a types block or a description with the argument or refinement read last."
    args [block!] "The arguments: blocks of name, types and description"
    current [block! none!] "The refinement read last: block of name, description and arguments"
    value [block! string!] "The types block or the description"
    /local entry index
][
    entry: either current [
        either tail? third current [none] [last third current]
    ][
        either tail? args [none] [last args]
    ]
    either entry [
        index: either block? value [2] [3]
        if none? pick entry index [poke entry index value]
    ][
        if all [current string? value none? second current] [poke current 2 value]
    ]
]

arg-line: func [
    "Forms the line of an argument: its name, description and types."
    arg [block!] "Name, types block and description"
    indent [string!] "Leading spaces"
    /local line types type
][
    line: join indent mold first arg
    if third arg [line: rejoin [line " -- " third arg]]
    if types: second arg [
        types: collect [foreach type types [keep type-name type]]
        line: rejoin [line " (Type: " form types ")"]
    ]
    line
]

set 'dump-obj func [
    "One line per field of an object with its name, type and value, in a block."
    obj [object!] "The object"
    /match "Only the fields whose names contain a text"
    pattern [string!] "The text"
    /local lines value word
][
    lines: make block! 16
    foreach word words-of obj [
        if any [not match find form word pattern] [
            value: pick obj word
            append lines trim/tail rejoin ["    " pad word 16 " " pad type-name type? :value 10 " " summary :value]
        ]
    ]
    lines
]

set 'help func [
    "Tells what a word, path or value is: how to call a function, or the type and value of anything else; given text, lists the words whose names contain it."
    'word [any-type!] "The word, path or value (taken literally; no argument prints how to use HELP)"
][
    case [
        unset? :word [show-usage]
        string? :word [show-search word]
        word? :word [show-value word either value? :word [get :word] [()]]
        path? :word [show-path word]
        true [show-value none :word]
    ]
    exit
]

set '? :help

set 'source func [
    "Shows the source text of a function written in the language."
    'word [word!] "The word that refers to the function (taken literally)"
    /local value
][
    value: get :word
    case [
        not any-function? :value [print [word "is not a function"]]
        native? :value [print rejoin [word ": native " mold spec-of :value]]
        true [print rejoin [word ": func " mold spec-of :value " " mold body-of :value]]
    ]
]

set 'what func [
    "Lists every defined function with the first line of its description."
    /local names name
][
    names: make block! 400
    foreach name words-of system/words [
        if any-function? pick system/words name [append names form name]
    ]
    foreach name sort names [
        print [pad name 24 first-line pick system/words to word! name]
    ]
]
]

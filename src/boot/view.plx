PLEXA [
    title: "View and LYT"
    name: view
    purpose: "The system/view object, the View natives and the window functions."
]

system/view: make object! [
    screen-face: make face [
        text: "Screen"
        color: none
        size: 1024x768
        pane: copy []
    ]
    focal-face: none
    caret: none
    highlight-start: none
    highlight-end: none
    pop-face: none
    last-viewed: none
    line-info: make object! [
        start: none
        num-chars: none
        offset: none
        size: none
    ]
    popface-feel: make feel [
        pop-detect: func [face event] [event]
    ]
]

show: native [
    "Puts a face and its pane on screen, or brings them up to date."
    face [object! block!] "The face, or a block of faces"
]

hide: native [
    "Takes a face off the screen by removing it from its pane; returns it."
    face [object! block!] "The face"
    /show "Accepted for compatibility"
]

size-text: native [
    "How many pixels wide and high the text of a face is."
    face [object!] "The face"
]

textinfo: native [
    "Fills a line-info object with the start, length, offset and size of a line of a face's text."
    face [object!] "The face"
    line-info [object!] "The object to fill (see system/view/line-info)"
    line [integer! string!] "The line number (from 1), or a position in the text"
]

caret-to-offset: native [
    "The pixel position of a character of a face's text."
    face [object!] "The face"
    offset [any-string!] "The position in the text"
]

offset-to-caret: native [
    "The character of a face's text that lies at a pixel position."
    face [object!] "The face"
    offset [pair!] "The pixel offset"
]

init-view-system: native [
    "Sets up the system/view object and its screen fields when they are missing."
]

local-request-file: native [
    "Shows the system file requester; returns TRUE when the user confirmed."
    parms [block!] "Title, button text, directory, files, filter names, filter patterns, single flag, save flag"
]

get-face: native [
    "What a face currently shows or holds (its text, for text faces)."
    face [object!] "The face"
]

set-face: native [
    "Makes a face show a new value (its text, for text faces); returns the value."
    face [object!] "The face"
    value "The new value"
]

alert: native [
    "Shows a message in a small window and waits until it is dismissed."
    message [string! block!] "The message"
]

request-file: native [
    "Lets the user pick files in a dialog; a block of the chosen files, or NONE when cancelled."
    /title "Sets the title of the requester"
    title-line [string!] "The title"
    /file "Starts with the given file or files"
    name [file! block!] "The file"
    /filter "Shows only some files"
    filt [string! block!] "Pattern or block of patterns, such as *.txt"
    /keep "Keeps the previous directory"
    /only "Gives a single file rather than a block"
    /path "Gives only the chosen directory"
    /save "Requests a file to save to"
]

layout: native [
    "Builds a window face from a layout block (NONE when the View desktop is not loaded)."
    spec [block!] "The layout"
]

stylize: native [
    "Builds new styles from a block (the block itself when the View desktop is not loaded)."
    spec [block!] "The style descriptions"
]

view: func [
    "Opens a window for a face; when it is the first window, handles events until the windows close."
    view-face [object! block!] "The window face (a block is made into one with LAYOUT)"
    /no-wait "Opens the window and goes on without handling its events"
    /offset "Places the window on the screen"
    xy [pair!] "The offset"
    /options "Sets window options"
    opts [block! word!] "Options such as resize"
    /title "Sets the window title"
    text [string!] "The title"
    /local screen
][
    if block? view-face [view-face: layout view-face]
    if not object? view-face [do make error! "view needs a window face (LAYOUT made none)"]
    if offset [view-face/offset: xy]
    if options [view-face/options: opts]
    if title [view-face/text: text]
    screen: system/view/screen-face
    if not find screen/pane view-face [append screen/pane view-face]
    system/view/last-viewed: view-face
    show screen
    if all [not no-wait 1 = length? screen/pane] [do-events]
    view-face
]

unview: func [
    "Closes the last window opened by VIEW (or the one given, or every one with /all)."
    /all "Closes every window"
    /window "Closes the given window"
    face [object!] "The window face"
    /local pane pos
][
    pane: system/view/screen-face/pane
    case [
        all [clear pane]
        window [if pos: find pane face [remove pos]]
        true [
            ; the last window given to VIEW, or the last one open when that is gone
            pos: any [if object? system/view/last-viewed [find pane system/view/last-viewed] back tail pane]
            if not tail? pos [remove pos]
        ]
    ]
    show system/view/screen-face
    none
]

do-events: func [
    "Processes window events until no window is left open."
][
    wait []
]

show-popup: func [
    "Opens a face as a popup window (given a POP-DETECT feel when it has none)."
    face [object!] "The popup face"
][
    if not object? face/feel [face/feel: system/view/popface-feel]
    if not find words-of face/feel 'pop-detect [
        face/feel: make face/feel [pop-detect: func [face event] [event]]
    ]
    system/view/pop-face: face
    if not find system/view/screen-face/pane face [append system/view/screen-face/pane face]
    show system/view/screen-face
    face
]

hide-popup: func [
    "Closes the last popup opened with SHOW-POPUP."
    /local pane pos
][
    pane: system/view/screen-face/pane
    if all [system/view/pop-face pos: find pane system/view/pop-face] [remove pos]
    system/view/pop-face: none
    show system/view/screen-face
    exit
]

PLEXA [
    title: "View Desktop"
    name: viewtop
    purpose: "The LYT layout dialect, requesters and the desktop (not available yet)."
]

layout: func [
    "Makes a window face from a layout description (not available yet: returns NONE)."
    specs [block!] "The layout"
    /size "Sets the size of the window"
    pane-size [pair!] "The size"
    /offset "Sets the offset of the window"
    where [pair!] "The offset"
][
    none
]

stylize: func [
    "Makes a block of styles from style descriptions (not available yet: returns them as they are)."
    specs [block!] "The style descriptions"
][
    specs
]

alert: func [
    "Shows a message and waits until the user has seen it (on the console here)."
    message [string! block!] "The message"
][
    print message
    exit
]

request-file: func [
    "Requests file names from the user (not available yet)."
    /title "Sets the title of the requester"
    title-line [string!] "The title"
    /file "Starts with the given file"
    name [file! block!] "The file"
    /filter "Shows only some files"
    filt [string! block!] "Pattern or block of patterns"
    /keep "Keeps the previous directory"
    /only "Returns one file (not a block)"
    /path "Returns the directory only"
    /save "Requests a file to save to"
][
    throw make error! "request-file is not available yet"
]

inform: func [
    "Shows a face or a layout as a popup and waits until it is closed."
    panel [object! block!] "The face, or a layout description"
][
    if block? panel [panel: layout panel]
    show-popup panel
    wait []
    hide-popup
    exit
]

get-face: func [
    "Returns the value of a face: the state of check boxes and radio buttons, else its text."
    face [object!] "The face"
][
    either all [
        find words-of face 'style
        find [check check-line check-mark toggle tog radio radio-line rotary] face/style
    ][
        face/data
    ][
        face/text
    ]
]

set-face: func [
    "Sets the value of a face (the text, or the state of a check box or radio button) and shows it."
    face [object!] "The face"
    value "The new value"
    /no-show "Does not show the face"
][
    either all [
        find words-of face 'style
        find [check check-line check-mark toggle tog radio radio-line rotary] face/style
    ][
        face/data: :value
    ][
        face/text: :value
    ]
    if not no-show [show face]
    :value
]

desktop: func [
    "Opens the View desktop (not available yet)."
][
    throw make error! "desktop is not available yet"
]

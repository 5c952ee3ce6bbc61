PLEXA [
    title: "Graphics"
    name: graphics
    purpose: "Font names, colour conversions and face geometry helpers."
]

font-sans-serif: "arial"
font-serif: "times"
font-fixed: "courier new"

rgb-to-hsv: native [
    "The hue, saturation and value tuple for a red-green-blue colour tuple."
    rgb [tuple!] "The colour"
]

hsv-to-rgb: native [
    "The red-green-blue tuple for a hue, saturation and value tuple."
    hsv [tuple!] "The colour"
]

to-image: func [
    "Paints a face and its subfaces into a new image."
    face [object!] "The face"
][
    to image! face
]

within?: func [
    "True when a point falls inside a rectangle given by its corner and size."
    point [pair!] "The point"
    offset [pair!] "The top-left corner of the rectangle"
    size [pair!] "The size of the rectangle"
][
    true? all [
        point/x >= offset/x point/y >= offset/y
        point/x < (offset/x + size/x) point/y < (offset/y + size/y)
    ]
]

inside?: func [
    "True when neither coordinate of the first pair exceeds that of the second."
    p1 [pair!] "The first pair"
    p2 [pair!] "The second pair"
][
    true? all [p1/x <= p2/x p1/y <= p2/y]
]

outside?: func [
    "True when neither coordinate of the first pair is below that of the second."
    p1 [pair!] "The first pair"
    p2 [pair!] "The second pair"
][
    true? all [p1/x >= p2/x p1/y >= p2/y]
]

overlap?: func [
    "True when the areas of two faces share at least one point."
    f1 [object!] "The first face"
    f2 [object!] "The second face"
][
    true? all [
        f1/offset/x < (f2/offset/x + f2/size/x) f2/offset/x < (f1/offset/x + f1/size/x)
        f1/offset/y < (f2/offset/y + f2/size/y) f2/offset/y < (f1/offset/y + f1/size/y)
    ]
]

edge-size?: func [
    "How much room the edge of a face takes, both sides added."
    face [object!] "The face"
][
    either all [object? face/edge pair? face/edge/size] [2 * face/edge/size] [0x0]
]

win-offset?: func [
    "Where a face sits in its window, in pixels."
    face [object!] "The face"
    /local offset
][
    offset: 0x0
    while [all [in-face? face 'parent-face object? face/parent-face]] [
        offset: offset + face/offset
        face: face/parent-face
    ]
    offset
]

screen-offset?: func [
    "Where a face sits on the screen, in pixels."
    face [object!] "The face"
    /local offset
][
    offset: face/offset
    while [all [in-face? face 'parent-face object? face/parent-face]] [
        face: face/parent-face
        offset: offset + face/offset
    ]
    offset
]

in-face?: func [
    "True when the face has a field of that name."
    face [object!] "The face"
    field [word!] "The field name"
][
    found? find words-of face field
]

find-window: func [
    "The window face a face belongs to (the face itself when it has no parent)."
    face [object!] "The face"
][
    while [all [in-face? face 'parent-face object? face/parent-face]] [face: face/parent-face]
    face
]

center-face: func [
    "Moves a face to the middle of another (its parent, or the screen, by default); returns the face."
    face [object!] "The face"
    /with "Centers it over the given face"
    site [object!] "The face to center over"
][
    if not with [
        site: either all [in-face? face 'parent-face object? face/parent-face] [
            face/parent-face
        ][
            system/view/screen-face
        ]
    ]
    face/offset: max 0x0 site/size - face/size / 2
    face
]

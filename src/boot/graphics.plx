PLEXA [
    title: "Graphics"
    name: graphics
    purpose: "Font names, colour conversions and face geometry helpers."
]

font-sans-serif: "arial"
font-serif: "times"
font-fixed: "courier new"

rgb-to-hsv: native [
    "Converts an RGB colour tuple to an HSV tuple."
    rgb [tuple!] "The colour"
]

hsv-to-rgb: native [
    "Converts an HSV colour tuple to an RGB tuple."
    hsv [tuple!] "The colour"
]

to-image: func [
    "Renders a face (with its subfaces) into a new image."
    face [object!] "The face"
][
    to image! face
]

within?: func [
    "Returns TRUE if a point lies within a rectangle."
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
    "Returns TRUE if both components of the first pair are at most those of the second."
    p1 [pair!] "The first pair"
    p2 [pair!] "The second pair"
][
    true? all [p1/x <= p2/x p1/y <= p2/y]
]

outside?: func [
    "Returns TRUE if both components of the first pair are at least those of the second."
    p1 [pair!] "The first pair"
    p2 [pair!] "The second pair"
][
    true? all [p1/x >= p2/x p1/y >= p2/y]
]

overlap?: func [
    "Returns TRUE if two faces overlap."
    f1 [object!] "The first face"
    f2 [object!] "The second face"
][
    true? all [
        f1/offset/x < (f2/offset/x + f2/size/x) f2/offset/x < (f1/offset/x + f1/size/x)
        f1/offset/y < (f2/offset/y + f2/size/y) f2/offset/y < (f1/offset/y + f1/size/y)
    ]
]

edge-size?: func [
    "Returns the total size of the edges of a face (both sides)."
    face [object!] "The face"
][
    either all [object? face/edge pair? face/edge/size] [2 * face/edge/size] [0x0]
]

win-offset?: func [
    "Returns the offset of a face within its window."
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
    "Returns the offset of a face on the screen."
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
    "Returns TRUE if a face has the named field."
    face [object!] "The face"
    field [word!] "The field name"
][
    found? find words-of face field
]

find-window: func [
    "Returns the window face that holds a face (the face itself when it has no parent)."
    face [object!] "The face"
][
    while [all [in-face? face 'parent-face object? face/parent-face]] [face: face/parent-face]
    face
]

center-face: func [
    "Centers a face over another face (by default its parent, or the screen); returns the face."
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

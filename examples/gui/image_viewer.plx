PLEXA [title: "Image viewer"]
; Shows an image file picked with the file requester, with its name and size.
show-image: func [file [file!] /local picture] [
    if any [error? try [picture: load file] not image? picture] [
        set-face info rejoin [second split-path file " is not an image"]
        exit
    ]
    shown/image: picture
    show shown
    set-face info rejoin [second split-path file ", " picture/size/x " by " picture/size/y " pixels"]
]
viewer: layout [
    title "Image viewer"
    row
    button "Open..." [
        if file: request-file/only/title/filter "Open an image" "*.png;*.bmp;*.jpg;*.jpeg;*.gif" [show-image file]
    ]
    button "Quit" [unview]
    next-row
    column
    shown: picture 320x240 200.200.200
    info: text 320 "No image yet"
]
view viewer

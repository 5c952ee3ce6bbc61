PLEXA [
    title: "Draw System"
    name: draw
    purpose: "The DRAW function: vector drawing into images."
]

draw: native [
    "Paints the shapes of a draw block onto an image (a new one, given a size) and returns it."
    spec [image! pair!] "The image to draw into (a size makes a new one)"
    commands [block!] "The draw commands: pen, fill-pen, line, box, circle, text, image and others"
]

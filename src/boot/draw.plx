PLEXA [
    title: "Draw System"
    name: draw
    purpose: "The DRAW function: vector drawing into images."
]

draw: native [
    "Draws vector graphics commands into an image and returns it."
    spec [image! pair!] "The image to draw into (a size makes a new one)"
    commands [block!] "The draw commands: pen, fill-pen, line, box, circle, text, image and others"
]

PLEXA [
    title: "Image demo"
    purpose: "Draws a small scene with the draw dialect and saves it as PNG and BMP."
]
; Run from any folder: writes demo.png and demo.bmp there.
scene: draw 160x100 [
    gradient 30.40.90 200.200.230           ; sky, top to bottom
    pen 0.0.0 fill-pen 250.210.60
    circle 125x25 14                        ; the sun, anti-aliased
    anti-alias off
    fill-pen 40.120.40 box 0x70 159x99      ; ground, integer box
    anti-alias on
    line-width 3 pen 90.60.30 line 40x70 40x45
    fill-pen 30.150.60 pen 20.100.40 line-width 1
    polygon 25x50 40x20 55x50               ; a tree
    pen 255.255.255 font 9 text 4x4 "PLEXA"
]
; A face rendered off screen, with its text in the bitmap font.
badge: to image! make object! [
    size: 60x20 color: 250.250.250 text: "hello"
    edge: make object! [size: 1x1 color: 0.0.0]
]
scene: draw scene compose [image (badge) 96x76]
print [mold scene size-text make object! [text: "PLEXA" font: none para: none]]
save %demo.png scene
save %demo.bmp scene
print [image? load %demo.png image? load %demo.bmp]

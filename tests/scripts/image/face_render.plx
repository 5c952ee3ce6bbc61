; to image! of a face tree: size, colour, image with colorize, draw layer,
; edge, bitmap text and panes; and the colour conversions.
count: func [img colour /local n] [n: 0 repeat i length? img [if colour = pick img i [n: n + 1]] n]
at-xy: func [img x y] [pick img y * img/width + x + 1]
img: to image! make object! [name: "no size"]
print [mold img img/1]
; expect: make image! [1x1] 0.0.0.255
img: to image! make object! [size: 4x3 color: 10.20.30]
print [img/size count img 10.20.30.0]
; expect: 4x3 12
; An image face without a usable size takes the image's size; colorize
; tints it (strength 255 gives the tint colour itself).
pic: make image! [2x2 200.0.0]
img: to image! make object! [size: 0x0 image: pic effect: [colorize 0.0.255 255]]
print [img/size img/1]
; expect: 2x2 0.0.255.0
; colorize needs two values after it; a strength that is no number is 128.
img: to image! make object! [size: 4x4 image: pic effect: [colorize 0.0.100]]
print img/1
; expect: 200.0.0.0
img: to image! make object! [size: 4x4 image: pic effect: [colorize 0.0.100 strong]]
print img/1
; expect: 99.0.50.0
; The draw layer: a block after `draw`, or a word that refers to one.
layer: [pen 255.0.0 anti-alias off line 0x0 3x0]
img: to image! make object! [size: 4x2 effect: [draw layer]]
print [img/1 img/5]
; expect: 255.0.0.0 0.0.0.255
img: to image! make object! [size: 4x2 effect: make object! [draw: [fill-pen 0.255.0 flood]]]
print count img 0.255.0.0
; expect: 8
; The edge: one pixel of the edge colour around, whatever its size.
img: to image! make object! [size: 4x4 color: 1.1.1 edge: make object! [size: 3x3 color: 9.9.9]]
print [count img 9.9.9.0 at-xy img 1 1]
; expect: 12 1.1.1.0
; A clip left by an earlier draw does not clip to image!.
draw 4x4 [clip 0x0 1x1 color 0.0.0]
print count to image! make object! [size: 4x4 color: 5.5.5 edge: make object! [size: 1x1 color: 9.9.9]] 9.9.9.0
; expect: 12
; Text is centred in the bitmap font (black without a font object).
img: to image! make object! [size: 12x10 color: 255.255.255 text: "I"]
print [at-xy img 3 1 at-xy img 4 1 at-xy img 5 2 count img 0.0.0.0]
; expect: 255.255.255.0 0.0.0.0 0.0.0.0 11
; Panes are rendered and blended at their offsets.
img: to image! make object! [
    size: 4x4 color: 0.0.0
    pane: reduce [make object! [offset: 2x1 size: 1x2 color: 255.0.0]]
]
print [count img 255.0.0.0 at-xy img 2 1 at-xy img 2 2]
; expect: 2 255.0.0.0 255.0.0.0
print mold attempt [to image! make object! [size: 100000x100000]]
; expect: none
print [rgb-to-hsv 255.0.0 rgb-to-hsv 128.128.128 rgb-to-hsv 0.255.0 rgb-to-hsv 0.0.0]
; expect: 255.255.255 0.0.128 85.255.255 0.0.0
print [hsv-to-rgb 0.255.255 hsv-to-rgb 85.255.255 hsv-to-rgb 0.0.128 rgb-to-hsv "x"]
; expect: 255.0.0 0.255.0 128.128.128 x

; The draw dialect's commands on small images, pixel by pixel.
; count: how many pixels of an image equal a colour.
count: func [img colour /local n] [n: 0 repeat i length? img [if colour = pick img i [n: n + 1]] n]
white: 255.255.255.0 black: 0.0.0.0 red: 255.0.0.0
print mold draw 4x4 []
; expect: make image! [4x4]
print [count draw 4x4 [] black count draw 4x4 [color 255.0.0] red]
; expect: 16 16
; fill-pen with a non-tuple is black and turns fill on; the outline is in
; the pen colour (white by default) over the fill.
print count draw 10x10 [color 255.255.255 fill-pen none box 2x2 7x7] black
; expect: 16
; The clip rectangle is inclusive: 2..5 on both axes.
img: draw 10x10 [clip 2x2 3x3 color 255.255.255]
print [count img white img/23 img/56 img/57]
; expect: 16 255.255.255.0 255.255.255.0 0.0.0.0
; Line width 2 without anti-aliasing is a 3-pixel square pen.
img: draw 20x20 [line-width 2 anti-alias off line 0x10 19x10]
print [count img white img/181 img/221 img/161 img/241]
; expect: 60 255.255.255.0 255.255.255.0 0.0.0.0 0.0.0.0
; push/pop keep the transform; scale by a decimal truncates (0.4 gives 0).
img: draw 10x10 [anti-alias off push translate 5x5 pop line 0x0 9x0]
print [count img white img/1]
; expect: 10 255.255.255.0
print count draw 10x10 [anti-alias off scale 0.4 line 3x3 9x9] white
; expect: 1
; flood uses the fill colour when fill is on, else the pen.
print [count draw 3x3 [pen 1.2.3 flood] 1.2.3.0 count draw 3x3 [pen 1.2.3 fill-pen 4.5.6 flood] 4.5.6.0]
; expect: 9 9
; gradient: top colour to bottom colour in integer arithmetic; one row is
; the top colour.
img: draw 1x3 [gradient 255.0.0 0.0.255]
print [img/1 img/2 img/3 first draw 1x1 [gradient 10.20.30 0.0.0]]
; expect: 255.0.0.0 128.0.127.0 0.0.255.0 10.20.30.0
; Missing colours come from the pen (top) and the fill (bottom).
print first draw 1x2 [pen 9.9.9 gradient]
; expect: 9.9.9.0
; Integer ellipse: outline pixels at the ends of each row and column.
img: draw 9x9 [anti-alias off pen 255.0.0 circle 4x4 3]
print [count img red img/41 img/38 img/5 img/14]
; expect: 16 0.0.0.0 255.0.0.0 0.0.0.0 255.0.0.0
img: draw 9x9 [anti-alias off fill-pen 0.255.0 pen 255.0.0 circle 4x4 3]
print [img/41 count img 0.255.0.0]
; expect: 0.255.0.0 13
; Anti-aliased circle with fill: outline and fill both in the fill colour.
img: draw 30x30 [fill-pen 255.0.0 pen 0.0.255 circle 15x15 10]
blue: 0 repeat i length? img [if 0 < third pick img i [blue: blue + 1]]
print [blue pick img 15 * 30 + 16]
; expect: 0 255.0.0.0
; triangle needs three pairs; reading resumes at the item that is not one.
print count draw 10x10 [fill-pen 255.0.0 triangle 0x0 9x0 color 0.255.0] 0.255.0.0
; expect: 100
; Unknown words, other values and missing arguments are skipped quietly.
print count draw 3x3 [frobnicate 12 "x" [1] pen] black
; expect: 9

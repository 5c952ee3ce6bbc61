; Curves, text, the image command, compositing over transparency, and
; arguments far beyond the image (each must return at once).
count: func [img colour /local n] [n: 0 repeat i length? img [if colour = pick img i [n: n + 1]] n]
at-xy: func [img x y] [pick img y * img/width + x + 1]
lit?: func [p] [0 < first p]
; A curve through three points is one quadratic Bézier: its middle sample is
; (10, 10). Closed, it becomes a chain through the midpoints instead.
open: draw 21x21 [curve 0x0 10x20 20x0]
closed: draw 21x21 [curve closed 0x0 10x20 20x0]
print [lit? at-xy open 10 10 lit? at-xy open 10 15 lit? at-xy closed 10 15 lit? at-xy closed 10 10]
; expect: true false true false
; A spline passes through its points.
img: draw 21x21 [spline 2x2 10x18 18x2]
print [lit? at-xy img 2 2 lit? at-xy img 10 18 lit? at-xy img 18 2]
; expect: true true true
; Text in the bitmap font: font size 4 draws at scale 1. "A" has the rows
; 30 70 70 50 58 F8 C8 (hex), five columns wide.
img: draw 6x8 [font 4 pen 255.255.255 text "A"]
rows: copy []
repeat y 8 [bits: 0 repeat x 5 [if lit? at-xy img x - 1 y - 1 [bits: bits + (2 ** (8 - x))]] append rows to-integer bits]
print rows
; expect: 48 112 112 80 88 248 200 0
; The default font size 12 draws at scale round(16 / 9) = 2; characters
; outside 32..126 are not drawn but still advance.
img: draw 24x16 [text 0x0 "^-A"]
print [count img 255.255.255.0 lit? at-xy img 16 0 lit? at-xy img 3 0]
; expect: 84 true false
; The image command (its argument an image! value, so the block is
; composed): nearest source pixel, opaque, clipped; an image drawn into
; itself is copied first.
src: make image! [2x1 #{FF0000FF00FF0000}]
img: draw 4x2 compose [image (src) 0x0 4x2]
print [at-xy img 0 0 at-xy img 1 1 at-xy img 2 0 at-xy img 3 1]
; expect: 255.0.0.0 255.0.0.0 0.255.0.0 0.255.0.0
self: make image! [2x2 #{0A0A0AFF14141400 1E1E1E00 28282800}]
draw self compose [image (self) 1x0]
print [self/1 self/2 self/3 self/4]
; expect: 10.10.10.255 10.10.10.0 30.30.30.0 30.30.30.0
; Anti-aliased edges over a transparent image keep their colour (no dark
; fringe) and become partly opaque. Points fall on pixel centres, so the
; edge pixels 0 and 2 are half covered.
img: draw make image! [4x4 0.0.0.255] [line-width 0 fill-pen 200.100.50 polygon 0x0 2x0 2x4 0x4]
print [at-xy img 0 1 at-xy img 1 1 at-xy img 3 1]
; expect: 200.100.50.128 200.100.50.0 0.0.0.255
; Over an opaque pixel the coverage blends the colours.
img: draw make image! [4x1 0.0.200] [line-width 0 fill-pen 200.0.0 polygon 0x-1 2x-1 2x2 0x2]
print at-xy img 2 0
; expect: 100.0.100.0
; Line caps: a round cap reaches past the end of a butt-capped line.
butt: draw 20x9 [line-width 6 line 5x4 14x4]
round: draw 20x9 [line-width 6 line-cap round line 5x4 14x4]
print [lit? at-xy butt 17 4 lit? at-xy round 17 4]
; expect: false true
; Far beyond the image: each returns at once with the visible pixels right.
print count draw 8x8 [anti-alias off line 0x3 1000000000x3] 255.255.255.0
; expect: 8
print count draw 8x8 [anti-alias off line-width 2000000000 line -5000000000x0 9x9] 255.255.255.0
; expect: 64
print count draw 8x8 [line-width 2000000000 line 0x0 7x7] 255.255.255.0
; expect: 62
print count draw 8x8 [anti-alias off scale 1000000000 box 0x0 1x1] 255.255.255.0
; expect: 15
print count draw 8x8 [anti-alias off fill-pen 255.255.255 circle 4x4 2000000000] 255.255.255.0
; expect: 64
print count draw 8x8 [fill-pen 255.255.255 circle 4x4 2000000000] 255.255.255.0
; expect: 64
print count draw 8x8 compose [image (src) 0x0 4000000000x4000000000] 255.0.0.0
; expect: 64
print count draw 8x8 [scale 9999 text 0x0 "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"] 0.0.0.0
; expect: 0

; image! values: make in every form, mold, pixels through paths, pick, poke,
; ordinals, length?, copy and the size cap.
i: make image! 3x2
print mold i
; expect: make image! [3x2]
print [length? i i/1 i/size i/width i/height]
; expect: 6 0.0.0.0 3x2 3 2
print mold make image! 0x0
; expect: make image! [1x1]
print mold make image! 4
; expect: make image! [4x4]
print first make image! [2x1 10.20.30]
; expect: 10.20.30.0
print first make image! [2x1 10.20.30.40 300]
; expect: 10.20.30.255
print last-pixel: pick make image! [2x1 #{0102030405060708}] 2
; expect: 5.6.7.8
print [poke i 2 255.0.0 pick i 2 poke i 3 -7 pick i 3 poke i 4 1.2.3.4 i/4]
; expect: 255.0.0 255.0.0.0 -7 0.0.0.0 1.2.3.4 1.2.3.4
print [poke i 7 1.1.1 pick i 7 poke i 1 "x" pick i 0]
; expect: none none none none
print second next i
; expect: 0.0.0.0
i/5: 9.9.9
print [fifth i index? next i length? next i]
; expect: 9.9.9.0 2 6
c: copy i
poke c 1 7.7.7
print [i/1 c/1 c/2]
; expect: 0.0.0.0 7.7.7.0 255.0.0.0
print [same? i i same? i c]
; expect: true false
print [image? i series? i]
; expect: true true
print mold to image! 5x5
; expect: 5x5
; Sides are checked in 64 bits under the cap (2^24 a side, 2^28 pixels);
; sides of 0 or less become 1.
foreach spec [16777217x1 20000x20000 4294967297x4294967297 -5x-5] [
    print mold attempt [make image! spec]
]
; expect: none
; expect: none
; expect: none
; expect: make image! [1x1]
e: disarm try [make image! 16777216x17]
print [e/id e/arg1]
; expect: invalid-arg image!

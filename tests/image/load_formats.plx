; Every fixture format loads with the pixels ImageMagick decodes, after the
; transparency rule (alpha becomes 255 - alpha; a fully transparent pixel is
; 0.0.0.255). JPEG decoders may differ slightly, so JPEG gets a tolerance;
; 16-bit PNG keeps the high byte where ImageMagick rounds, so it gets 1.
dir: get-env "PLEXA_IMAGE_FIXTURES"
check: func [name tolerance /local img ref bad p r a want] [
    img: load to-file rejoin [dir "/" name]
    ref: read/binary to-file rejoin [dir "/" name ".rgba"]
    if not image? img [print [name "did not load"] exit]
    if (4 * length? img) <> length? ref [print [name "size" img/size] exit]
    bad: 0
    repeat i length? img [
        p: pick img i
        r: skip ref 4 * (i - 1)
        a: pick r 4
        want: either a = 0 [0.0.0.255] [to-tuple reduce [pick r 1 pick r 2 pick r 3 255 - a]]
        repeat k 4 [if tolerance < abs ((pick p k) - (pick want k)) [bad: bad + 1]]
    ]
    print [name either bad = 0 ["ok"] [reform [bad "channels differ"]]]
]
foreach name [
    "png8.png" "png24.png" "png32.png" "gray.png" "gray-alpha.png" "interlaced.png"
    "transparent.gif" "animated.gif" "bmp24.bmp" "bmp32.bmp" "plain.tga" "rle.tga" "layered.psd"
] [check name 0]
; expect: png8.png ok
; expect: png24.png ok
; expect: png32.png ok
; expect: gray.png ok
; expect: gray-alpha.png ok
; expect: interlaced.png ok
; expect: transparent.gif ok
; expect: animated.gif ok
; expect: bmp24.bmp ok
; expect: bmp32.bmp ok
; expect: plain.tga ok
; expect: rle.tga ok
; expect: layered.psd ok
check "png16.png" 1
; expect: png16.png ok
check "baseline.jpg" 6
check "progressive.jpg" 6
; expect: baseline.jpg ok
; expect: progressive.jpg ok
; A binary loads the same way as a file.
print mold load read/binary to-file rejoin [dir "/png32.png"]
; expect: make image! [13x9]

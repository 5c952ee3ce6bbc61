; Image files without outside fixtures: PNG and BMP round trips, the
; transparency rule, header sniffing, formats kept from the decoder, and
; failed saves.
dir: %image-files-tmp/
attempt [foreach f read dir [delete rejoin [dir f]] delete dir]
make-dir dir
img: make image! [3x2 #{FF000000 00FF0080 0000FFFF 01020300 0A0B0C10 FFFFFF00}]
; A name ending in .PNG (any case) writes a PNG; fully transparent pixels
; come back as 0.0.0.255.
print (save dir/a.PNG img) = dir/a.PNG
; expect: true
back: load dir/a.PNG
print [back/size back/1 back/2 back/3 back/4 back/5]
; expect: 3x2 255.0.0.0 0.255.0.128 0.0.0.255 1.2.3.0 10.11.12.16
print copy/part read/binary dir/a.PNG 8
; expect: #{89504E470D0A1A0A}
; /png writes a PNG whatever the name; other names save the image as text.
save/png dir/pic img
print image? load dir/pic
; expect: true
save dir/pic.txt img
print read dir/pic.txt
; expect: make image! [3x2]
; BMP: 32 bits with alpha, back with the same pixels.
save dir/b.bmp img
back: load dir/b.bmp
print [back/size back/2 back/5 copy/part read/binary dir/b.bmp 2]
; expect: 3x2 0.255.0.128 10.11.12.16 #{424D}
save/bmp dir/b2 img
print (read/binary dir/b.bmp) = read/binary dir/b2
; expect: true
; A fully transparent picture stays transparent (no reader's "alpha all zero
; means opaque" guess applies to a header with an alpha mask).
save dir/clear.bmp make image! [2x2 0.0.0.255]
back: load dir/clear.bmp
print [back/1 back/4]
; expect: 0.0.0.255 0.0.0.255
; A save that cannot be made returns none and leaves nothing behind.
print mold save dir/no-such-folder/x.png img
; expect: none
print length? read dir
; expect: 6
; Header sniffing: a corrupt GIF with a valid header is a black image of
; the header's size; a BMP header with a negative height gives the positive
; height; a JPEG's size comes from its start-of-frame marker.
gif: load #{4749463839610A00050000000000FFFFFFFF}
print [mold gif gif/1]
; expect: make image! [10x5] 0.0.0.0
bmp: load #{424D0000000000000000000000002800000007000000FDFFFFFF0100200000000000}
print mold bmp
; expect: make image! [7x3]
jpg: load #{FFD8FFE000040000FFC0001108000700090300000000}
print mold jpg
; expect: make image! [9x7]
; A header that claims more than the cap gives no image.
print image? attempt [load #{89504E470D0A1A0A0000000D4948445200010000000100000806000000}]
; expect: false
; Nor does a header that claims more pixels than its bytes could hold in
; its format (GIF: 4096 per byte): 19 bytes may describe 272x272, 18 may not;
; a 60-byte BMP cannot hold a million pixels, nor 59 bytes of PNG 76x2818048.
print [
    image? load #{474946383961100110010000000000FFFFFFFF}
    image? load #{47494638396110011001000000000000FFFF}
    image? load #{424D3A000000000000003600000028000000E8030000E803000001001800000000000000000000000000000000000000000000000000}
    image? load #{89504E47494E49004C002B00000000000000004C002B0000000000000000020000494E4900000000000000DADADADADADADADADADADADADA52756E}
]
; expect: true false false false
; Four bytes or fewer, and formats outside the list, are not images.
print image? attempt [load #{FFD8FF}]
; expect: false
print image? attempt [load to-binary "P6 1 1 255 abc"]
; expect: false
foreach f read dir [delete rejoin [dir f]]
delete dir

; compress and decompress: the zlib stream plus length trailer, what each
; reads of its argument, and the streams that decompress refuses.

c: compress {hello}
print mold c                                    ; expect: #{789CCB48CDC9C90700062C021505000000}
print mold skip tail c -4                       ; expect: #{05000000}
print mold decompress c                         ; expect: "hello"
print mold decompress compress {}               ; expect: ""
print mold skip tail compress {} -4             ; expect: #{00000000}
; A string is read from its position, a binary whole.
print mold decompress compress next {hello}     ; expect: "ello"
print mold decompress compress next #{616263}   ; expect: "abc"
print mold decompress next compress {abc}       ; expect: "abc"
print mold compress 42                          ; expect: 42
print mold decompress {text}                    ; expect: "text"
print mold type? decompress compress #{00FF}    ; expect: string!
print mold as-binary decompress compress #{00FF0D0A}   ; expect: #{00FF0D0A}

; Streams from other producers: without the trailer, and a stored block.
print mold decompress #{789CCB48CDC9C90700062C0215}         ; expect: "hello"
print mold decompress #{7801010500FAFF68656C6C6F062C0215}   ; expect: "hello"

; Large data goes through dynamic Huffman blocks and long matches.
big: copy ""
repeat i 20000 [append big i append big either even? i [" "] ["^/"]]
packed: compress big
print (length? packed) < ((length? big) / 2)    ; expect: true
back: decompress packed
print length? back                              ; expect: 108894
print back = big                                ; expect: true

; Malformed data gives none, never a wrong result.
print mold decompress #{00}                     ; expect: none
print mold decompress #{}                       ; expect: none
print mold decompress #{78}                     ; expect: none
; Wrong Adler-32; cut in the data; cut in the Adler-32.
print mold decompress #{789CCB48CDC9C90700062C0216}         ; expect: none
print mold decompress #{789CCB48CDC9C907}                   ; expect: none
print mold decompress #{789CCB48CDC9C90700}                 ; expect: none
; Stored block whose NLEN disagrees; stored block longer than the data.
print mold decompress #{7801010500FBFF68656C6C6F062C0215}   ; expect: none
print mold decompress #{7801010900F6FF68656C6C6F062C0215}   ; expect: none
; Reserved block type; a first header byte other than 78.
print mold decompress #{789C07}                             ; expect: none
print mold decompress #{589CCB48CDC9C90700062C0215}         ; expect: none

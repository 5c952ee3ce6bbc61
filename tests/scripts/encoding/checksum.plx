; checksum in every form, which refinement wins, and its argument errors.

; MD5 and SHA-1 digests (RFC 1321, FIPS 180-1), read from the position.
print mold checksum/method {abc} 'md5          ; expect: #{900150983CD24FB0D6963F7D28E17F72}
print mold checksum/method {abc} 'MD5          ; expect: #{900150983CD24FB0D6963F7D28E17F72}
print mold checksum/secure {abc}               ; expect: #{A9993E364706816ABA3E25717850C26C9CD0D89D}
print mold checksum/method next {xabc} 'sha1   ; expect: #{A9993E364706816ABA3E25717850C26C9CD0D89D}
print mold checksum/method #{} 'md5            ; expect: #{D41D8CD98F00B204E9800998ECF8427E}
print mold checksum/secure/method {abc} 'md5   ; expect: #{900150983CD24FB0D6963F7D28E17F72}
print mold checksum/tcp/method {abc} 'md5      ; expect: #{900150983CD24FB0D6963F7D28E17F72}

; HMAC (RFC 2202): SHA-1 unless /method md5 without /secure; the key is read
; from its position, and a key longer than 64 bytes is hashed first.
jefe: {what do ya want for nothing?}
print mold checksum/key jefe "Jefe"            ; expect: #{EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79}
print mold checksum/key/method jefe "Jefe" 'md5        ; expect: #{750C783E6AB0B503EAA86E310A5DB738}
print mold checksum/key/method jefe next "xJefe" 'sha1 ; expect: #{EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79}
print mold checksum/key/method/secure jefe "Jefe" 'md5 ; expect: #{EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79}
long-key: copy ""
loop 80 [append long-key "^(AA)"]
print mold checksum/key/method {Test Using Larger Than Block-Size Key - Hash Key First} long-key 'md5
; expect: #{6B1AB7FE4BD7BF8F0B62E6CE61B9D0CD}

; The Internet checksum: big-endian words, carries folded back, complemented.
print checksum/tcp #{}                          ; expect: 65535
print checksum/tcp #{0001}                      ; expect: 65534
print checksum/tcp #{01}                        ; expect: 65279
print checksum/tcp {abc}                        ; expect: 15261
print checksum/tcp #{FFFFFFFF}                  ; expect: 0
print checksum/tcp #{80008000}                  ; expect: 65534
print checksum/tcp next #{FF0001}               ; expect: 65534
print checksum/tcp/hash {abc} 10                ; expect: 15261

; The table hash ignores case, Windows-1252 accented letters included.
print checksum/hash {abc} 1                     ; expect: 0
print checksum/hash {abc} 0                     ; expect: 0
print (checksum/hash {abc} 1000003) = (checksum/hash {ABC} 1000003)   ; expect: true
print (checksum/hash {The Quick Brown Fox Jumps} 2147483647) = (checksum/hash {THE QUICK BROWN FOX JUMPS} 2147483647)
; expect: true
print (checksum/hash "^(E9)t^(E9)^(FF)^(9A)" 2147483647) = (checksum/hash "^(C9)T^(C9)^(9F)^(8A)" 2147483647)
; expect: true
print (checksum/hash {abc} 2147483647) = (checksum/hash {abd} 2147483647)   ; expect: false
h: checksum/hash {abc} 7
print all [h >= 0 h < 7]                        ; expect: true

; The plain checksum: CRC-24 seeded with the length plus the first byte.
print checksum {}                               ; expect: 0
print checksum #{00}                            ; expect: 256
print checksum {abc}                            ; expect: 1664899
print checksum next {xabc}                      ; expect: 1664899
print checksum %abc                             ; expect: 1664899
print checksum <abc>                            ; expect: 1664899

; Argument errors name the native, the argument and the expected type.
error-of: func [code] [
    e: disarm try code
    print [e/id e/arg1 e/arg2 mold e/arg3]
]
error-of [checksum 42]                  ; expect: expect-arg checksum data [string!]
error-of [checksum/method 42 'crc32]    ; expect: expect-arg checksum data [string!]
error-of [checksum/method {a} "md5"]    ; expect: expect-arg checksum word [word!]
error-of [checksum/key {a} 5]           ; expect: expect-arg checksum key-value [string!]
error-of [checksum/key {a} #{01}]       ; expect: expect-arg checksum key-value [string!]
error-of [checksum/hash {a} "x"]        ; expect: expect-arg checksum size [integer!]
error-of [checksum/method {abc} 'crc32] ; expect: invalid-arg crc32 none none

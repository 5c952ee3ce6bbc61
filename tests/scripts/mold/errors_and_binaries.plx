; Errors write their id and arguments; binaries follow system/options/binary-base.
print mold try [1 / 0]        ; expect: make error! "zero-divide"
print mold make error! ""      ; expect: make error! ""
print mold #{0A1BFF}          ; expect: #{0A1BFF}
system/options/binary-base: 2
print mold #{0180}            ; expect: 2#{0000000110000000}
system/options/binary-base: 64
print mold #{010203}          ; expect: 64#{AQID}
b48: #{000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D2E2F}
print mold b48
; expect: 64#{AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4v}
b60: #{000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D2E2F303132333435363738393A3B}
print mold b60
; expect: 64#{
; expect: AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4v
; expect: MDEyMzQ1Njc4OTo7
; expect: }
print equal? b60 load mold b60  ; expect: true
system/options/binary-base: 16
print mold #{0A}              ; expect: #{0A}

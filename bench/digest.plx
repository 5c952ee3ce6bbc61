; MD5 and SHA-1, each over 105 MB: a 13 MB text (100 bytes doubled 17
; times) hashed eight times.
data: copy "The quick brown fox jumps over the lazy dog; PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS! 0123456789^/"
loop 17 [append data data]
loop 8 [md5: checksum/method data 'md5]
loop 8 [sha1: checksum/method data 'sha1]
print length? data
print enbase/base md5 16
print enbase/base sha1 16

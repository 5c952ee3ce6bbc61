; Conversions saturate at the 64-bit limits like the scanner; the digit
; reader used to wrap for negative numbers (-9) and to-money gave $0.00.
print to-integer "-99999999999999999999"      ; expect: -9223372036854775808
print to-integer "99999999999999999999"       ; expect: 9223372036854775807
print to-integer "-9223372036854775808"       ; expect: -9223372036854775808
print to-pair "-99999999999999999999x5"       ; expect: -9223372036854775808x5
print to-money 1e300                          ; expect: $922337203685477.58
print (to-money 1e300) = $1e400               ; expect: true
print (to-money -1e300) = to-money -1e301     ; expect: true
print (to-money -1e300) < $0                  ; expect: true
print to-money 9223372036854775807            ; expect: $922337203685477.58
print to-money 12.345                         ; expect: $12.35

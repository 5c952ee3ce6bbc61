; env: PLEXA_TEST_GIVEN=from outside
; The process environment: read, set, removed by an empty value.
print get-env "PLEXA_TEST_GIVEN"          ; expect: from outside
print get-env 'PLEXA_TEST_GIVEN           ; expect: from outside
print mold get-env {NO_SUCH_VARIABLE_X}   ; expect: none
print mold set-env {PLEXA_TEST_X} {1}     ; expect: none
print mold get-env {PLEXA_TEST_X}         ; expect: "1"
set-env 'PLEXA_TEST_X 42
print mold get-env "PLEXA_TEST_X"         ; expect: "42"
set-env {PLEXA_TEST_X} {}
print mold get-env {PLEXA_TEST_X}         ; expect: none
print mold list-env                       ; expect: []

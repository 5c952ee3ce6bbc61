; Loading libraries: the names tried, what fails, and the uncaught error line.
err: func [code /local e] [e: disarm try code  print [e/id e/arg1]]
print mold load/library "libm.so.6"                ; expect: library
print mold load/library %libm.so.6                 ; expect: library
; "z" and "z.so" do not exist; "libz.so" does.
print mold load/library "z"                        ; expect: library
; The library's own path, as a file!.
print mold load/library to file! get-env "PLEXA_FFI_TEST_LIB"   ; expect: library
print mold load/library skip "xxlibm.so.6" 2       ; expect: library
; Names with a "/" are tried only as given.
err [load/library "./libm.so.6"]                   ; expect: cannot-open ./libm.so.6
err [load/library ""]                              ; expect: cannot-open
; A NUL would cut the name short: the whole text names no library.
err [load/library "libm.so.6^@junk"]               ; expect: cannot-open libm.so.6
; Without /library, load does what it always does.
print mold load "libm.so.6"                        ; expect: libm.so.6
load/library "no-such-library-xyz"
; expect-stderr: ** Script error: cannot-open no-such-library-xyz no-such-library-xyz: cannot open shared object file: No such file or directory
; expect-exit: 1

; Errors, try/attempt/catch/throw, disarm and the exit signal.
e: disarm try [1 / 0]
print [e/code e/type e/id]          ; expect: 400 math zero-divide
e: disarm try [no-such-word]        ; expect-stderr: ** not-defined 'no-such-word' idx=1 len=1 root?=0 near: no-such-word
print [e/id mold e/arg1 mold e/arg2] ; expect: no-value "not-defined" "no-such-word"
print mold words-of e                ; expect: [code type id arg1 arg2 arg3 near where]
print none? attempt [no-such-word2]  ; expect: true
; expect-stderr: ** not-defined 'no-such-word2' idx=1 len=1 root?=0 near: no-such-word2
print catch [throw 5 1]              ; expect: 5
e: disarm try [throw 5]
print e/id                           ; expect: no-catch
print mold make error! ""             ; expect: make error! ""
print error? try [1 / 0]             ; expect: true
; try does not stop throws; catch does not stop errors
print catch [try [throw 7] 8]        ; expect: 7
print error? try [catch [1 / 0]]     ; expect: true
; user errors raised with throw of an error value
e: catch [throw make error! "boom"]
print error? e                       ; expect: true
; cause-error raises an error of the given type and id (it used to throw a
; user error, which any catch took); try and attempt stop it, catch does not.
e: disarm try [cause-error 'math 'zero-divide none]
print [e/code e/type e/id mold e/arg1]   ; expect: 400 math zero-divide none
e: disarm try [cause-error 'script 'bad-thing [1 "two" x]]
print [e/code e/type e/id mold e/arg1 mold e/arg2 mold e/arg3]   ; expect: 300 script bad-thing "1" "two" "x"
e: disarm try [throw-error 'user 'oops "why"]
print [e/code e/type e/id mold e/arg1]   ; expect: 800 user oops "why"
print error? try [catch [cause-error 'math 'zero-divide none]]   ; expect: true
print none? attempt [cause-error 'access 'cannot-open "f"]       ; expect: true
; an uncaught error ends the script with a message and status 1
f: func [x] [x / 0]
f 1
; expect-stderr: ** Script error: divide-by-zero
print "not reached"
; expect-exit: 1

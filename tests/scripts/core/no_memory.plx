; Running out of memory is the catchable error no-memory (it used to abort
; the process with an uncaught std::bad_alloc). The collector's heap is capped
; at 256 MB here.
; env: GC_MAXIMUM_HEAP_SIZE=268435456
; expect-exit: 1
e: disarm try [insert/dup copy [] 1 100000000]
print e/id                                   ; expect: no-memory
e: disarm try [array [100000 100000]]
print e/id                                   ; expect: no-memory
print length? append copy [] 1               ; expect: 1
insert/dup copy [] 1 100000000               ; expect-stderr: ** Script error: no-memory

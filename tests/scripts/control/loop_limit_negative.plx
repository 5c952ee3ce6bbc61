; A negative P2_LOOP_LIMIT lets no loop body run.
; env: P2_LOOP_LIMIT=-1
print mold loop 10 [print "never"]       ; expect: none
print mold foreach x [1 2] [print "never"]   ; expect: none
print mold forever [print "never"]       ; expect: none

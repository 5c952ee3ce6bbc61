; halt ends the process at once with status 0, even inside error handlers.
print "before"                    ; expect: before
try [halt]
print "after"

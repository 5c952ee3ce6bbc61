# Output ends one line early: reported at line 3.
echo one   # ; expect: one
           # ; expect: two

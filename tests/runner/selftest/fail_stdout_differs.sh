# Second line differs: reported at line 3.
echo one   # ; expect: one
echo two   # ; expect: 2

# One line more than expected: reported after the last expectation.
echo one   # ; expect: one
echo two

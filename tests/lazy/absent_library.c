/* Built under a soname no file has, so loading it on first use fails the
   way a missing system library does. */
int absentAnswer(void) { return 42; }

# Exit status 1 where the default 0 is expected.
exit 1

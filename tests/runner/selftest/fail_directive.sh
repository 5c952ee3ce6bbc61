# A misspelt directive is an error, not a silently skipped check.
echo one   # ; expect-stdout: one

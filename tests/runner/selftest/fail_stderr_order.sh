# Both stderr lines appear, but not in the expected order.
echo b >&2  # ; expect-stderr: a
echo a >&2  # ; expect-stderr: b

# Dies by a signal.
kill -TERM $$

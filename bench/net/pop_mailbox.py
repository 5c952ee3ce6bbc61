"""Baseline: the same mailbox with poplib, messages joined as PLEXA joins them."""
import os
import poplib
import urllib.parse

url = urllib.parse.urlsplit(os.environ["BENCH_URL"])
pop = poplib.POP3(url.hostname, url.port)
pop.user(urllib.parse.unquote(url.username))
pop.pass_(urllib.parse.unquote(url.password))
count = min(pop.stat()[0], 2000)
total = 0
for i in range(1, count + 1):
    lines = pop.retr(i)[1]
    total += len(b"\n".join(lines))
pop.quit()
print(count, total)

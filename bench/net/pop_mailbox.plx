PLEXA [title: "Benchmark: a POP mailbox of 2,000 messages"]
box: read to-url get-env "BENCH_URL"
total: 0
foreach message box [total: total + length? message]
print [length? box total]

PLEXA [title: "Benchmark: 100 MB over loopback HTTP"]
print length? read/binary to-url get-env "BENCH_URL"

PLEXA [title: "Benchmark: 100 MB over loopback FTP"]
print length? read/binary to-url get-env "BENCH_URL"

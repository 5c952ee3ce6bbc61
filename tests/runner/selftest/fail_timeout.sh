# Outlives the time-out (the self-test runs with a 1 s time-out).
sleep 30

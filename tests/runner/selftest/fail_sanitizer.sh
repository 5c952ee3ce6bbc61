# A sanitizer report fails the test even when everything else matches.
echo "x.cpp:1:2: runtime error: signed integer overflow" >&2

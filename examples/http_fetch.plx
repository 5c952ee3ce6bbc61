PLEXA [
    title: "HTTP fetch"
    purpose: "Fetches a web page and reports its size and first line."
]
; Run:  FETCH_URL=https://www.example.com/ plexa-view examples/http_fetch.plx
; Without FETCH_URL the page below is fetched.

target: to-url any [get-env "FETCH_URL" "https://www.example.com/"]
page: read target
either none? page [
    print ["Could not fetch" target]
][
    lines: read/lines target
    print ["Fetched" length? page "bytes from" target]
    print ["First line:" either empty? lines [""] [first lines]]
]

PLEXA [title: "Network test peers"]
; Shared by the network script tests: where the peers that the test fixture
; started listen, and helpers that make loopback URLs and find sent mail.
peers: make object! load to-file get-env "PLEXA_NET_PEERS"

url-of: func [scheme port path] [to-url rejoin [scheme "://127.0.0.1:" port path]]

; The text of the message in the SMTP spool that holds marker, or none.
spooled: func [marker /local text] [
    foreach file read peers/spool [
        if find text: read join peers/spool file marker [return text]
    ]
    none
]

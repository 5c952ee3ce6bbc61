PLEXA [
    title: "PLEXA Internet Protocols"
    name: protocols
    purpose: "Settings of the network schemes and the SEND function."
]

; Defaults read by the scheme handlers. Hosts, user names and passwords are
; the user's to set (see SET-NET); none are built in.
system/schemes: make object! [
    default: make object! [
        host: none
        port-id: none
        user: none
        pass: none
        path: none
        target: none
        timeout: 30
        proxy: make object! [
            host: none
            port-id: none
            user: none
            pass: none
            type: none
        ]
    ]
    http: make object! [name: 'http port-id: 80 timeout: 30]
    https: make object! [name: 'https port-id: 443 timeout: 30]
    ftp: make object! [name: 'ftp port-id: 21 user: none pass: none timeout: 30]
    smtp: make object! [name: 'smtp host: none port-id: 25 timeout: 30]
    esmtp: make object! [name: 'esmtp host: none port-id: 25 user: none pass: none timeout: 30]
    pop: make object! [name: 'pop host: none port-id: 110 user: none pass: none timeout: 30]
    imap: make object! [name: 'imap host: none port-id: 143 user: none pass: none timeout: 30]
    dns: make object! [name: 'dns port-id: 53 timeout: 30]
    sound: make object! [name: 'sound]
]

send: func [
    "Sends an email message through the SMTP server set with SET-NET."
    address [email! block!] "The address, or a block of addresses"
    message "The text of the message (formed when not a string)"
    /subject "Sets the subject line"
    subj [string!] "The subject"
    /local from text port
][
    if not from: system/user/email [throw make error! "send needs a sender address: use set-net first"]
    text: rejoin [
        "From: " from newline
        "To: " either block? address [reform address] [address] newline
        "Subject: " any [subj "(no subject)"] newline
        newline
        form :message
    ]
    port: open [scheme: 'esmtp]
    insert port reduce [from address text]
    close port
    exit
]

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
    smtps: make object! [name: 'smtps host: none port-id: 465 timeout: 30]
    esmtp: make object! [name: 'esmtp host: none port-id: 25 user: none pass: none timeout: 30]
    pop: make object! [name: 'pop host: none port-id: 110 user: none pass: none timeout: 30]
    pops: make object! [name: 'pops host: none port-id: 995 user: none pass: none timeout: 30]
    imap: make object! [name: 'imap host: none port-id: 143 user: none pass: none timeout: 30]
    imaps: make object! [name: 'imaps host: none port-id: 993 user: none pass: none timeout: 30]
    dns: make object! [name: 'dns port-id: 53 timeout: 30]
    sound: make object! [name: 'sound]
]

send: func [
    "Mails a message to one or more addresses through the SMTP server named by SET-NET."
    address [email! block!] "The address, or a block of addresses"
    message "The text of the message (binary sent as it is, other values formed)"
    /subject "Sets the subject line"
    subj "The subject"
    /header "Adds header fields (they replace From, To or Subject of the same name)"
    extra [object!] "One field per header line; NONE fields are left out"
    /local from to fields value pos port
][
    if not from: system/user/email [throw make error! "send needs a sender address: use set-net first"]
    to: copy ""
    foreach value either block? address [address] [reduce [address]] [
        if not empty? to [append to ", "]
        append to form value
    ]
    fields: reduce ['From from 'To to 'Subject any [subj "(no subject)"]]
    if header [
        foreach word words-of extra [
            value: get in extra word
            if pos: find fields word [remove/part pos 2]
            append fields reduce [word :value]
        ]
    ]
    ; The SMTP port refuses a field that holds CR, LF or NUL (invalid-arg)
    ; before it sends anything, so no text can add header lines of its own.
    port: open [scheme: 'esmtp]
    insert port reduce [from address :message fields]
    close port
    exit
]

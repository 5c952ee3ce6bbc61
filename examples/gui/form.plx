PLEXA [title: "Sign-up form"]
; A sign-up form: two fields, a check box, a radio group and a drop-down.
; Tab and Shift-Tab move between the fields; Return in a field (or the
; Submit button) prints what was entered; Escape (or Cancel) gives up.
submit: does [
    print ["name:" get-face full-name]
    print ["e-mail:" get-face mail]
    print ["newsletter:" get-face newsletter]
    print ["plan:" either get-face plan-pro ["pro"] ["basic"]]
    print ["country:" any [get-face country "not chosen"]]
    unview
]
sign-up: layout [
    title "Sign up"
    text "Name" full-name: field
    text "E-mail" mail: field
    newsletter: check-line "Send me the newsletter"
    text "Plan"
    row
    plan-basic: radio-line "Basic" in-group 'plan true
    plan-pro: radio-line "Pro" in-group 'plan
    next-row
    column
    text "Country"
    country: drop-down data ["Chile" "Japan" "Norway"]
    row
    btn-enter "Submit" [submit]
    btn-cancel "Cancel" [print "cancelled" unview]
]
set-focus full-name
view sign-up

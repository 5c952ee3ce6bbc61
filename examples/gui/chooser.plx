PLEXA [title: "City chooser"]
; Picks a city from a list box: a click picks a line and shows it below;
; picking the last (or first) line in view scrolls the list on by a line.
; Choose (or Return) prints the choice, Cancel (or Escape) gives up.
cities: [
    "Amsterdam" "Berlin" "Cairo" "Dublin" "Helsinki" "Lima" "Madrid"
    "Nairobi" "Oslo" "Prague" "Quito" "Rome" "Seoul" "Tokyo"
]
chooser: layout [
    title "Choose a city"
    city-list: list-box data cities [set-face choice value]
    choice: readout "Nothing picked"
    row
    btn-enter "Choose" [print ["chosen:" any [get-face city-list "nothing"]] unview]
    btn-cancel "Cancel" [print "no city chosen" unview]
]
view chooser

PLEXA [title: "Files and directories"]
; Builds a small project folder, looks around in it, renames and rewrites
; files, and removes it all again. Everything happens under a scratch folder
; next to this script. The expect comments give the output.

root: %scratch-files/
if exists? root [delete-dir root]
make-dir/deep root/notes/old

; write takes a string (or a block with /lines); read gives the text back.
write root/readme.txt "A folder made by files_and_dirs.plx^/"
write/lines root/notes/todo.txt ["buy milk" "fix the bike" "call Ana"]
write root/notes/old/2019.txt "long ago"
write/append root/readme.txt "second line^/"

print read root/readme.txt
; expect: A folder made by files_and_dirs.plx
; expect: second line
; expect:
print mold read/lines root/notes/todo.txt
; expect: ["buy milk" "fix the bike" "call Ana"]

; A directory, named with its final slash, reads as a block of names;
; sub-directories end in a slash.
print mold sort read dirize root/notes
; expect: [%old/ %todo.txt]

; Walk the tree, printing each file with its size.
walk: func [dir [file!] indent [string!] /local path] [
    foreach name sort read dir [
        path: join dir name
        either dir? path [
            print join indent name
            walk path join indent "  "
        ][
            print [join indent name size? path "bytes"]
        ]
    ]
]
walk root ""
; expect: notes/
; expect:   old/
; expect:     2019.txt 8 bytes
; expect:   todo.txt 31 bytes
; expect: readme.txt 48 bytes

print [suffix? %notes/todo.txt  mold split-path %notes/old/2019.txt]
; expect: .txt [%notes/old/ %2019.txt]

rename root/notes/todo.txt root/notes/done.txt
print [exists? root/notes/todo.txt exists? root/notes/done.txt]
; expect: false true

delete root/notes/old/2019.txt
delete root/notes/old/
print exists? root/notes/old/
; expect: false

delete-dir root
print exists? root
; expect: false

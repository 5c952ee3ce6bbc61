# Without the file name the interpreter reads its console input from stdin.
# ; no-file
# ; stdin: echo "files:$#"
# ; expect: files:0

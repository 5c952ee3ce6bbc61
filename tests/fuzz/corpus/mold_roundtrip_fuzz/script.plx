plexa [title: "seed"]
f: func [x /y z] [either x > 1 [x * 2] [y]] print f 3

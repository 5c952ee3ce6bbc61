a/b/:c/1 'a/b :a/b a/b: 'w :w w: /ref [a (b) [c]] ; comment

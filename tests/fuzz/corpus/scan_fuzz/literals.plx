1.5 $2.25 12:30:15.5 1-Jan-2000/10:00+1:00 3x4 1.2.3.4 #"^(tab)" #{0A0B} 64#{AQID} %file.txt http://a.b/c a@b.c <tag> #issue #FF8000 #[none] "a^/b" {a{b}c}

PLEXA [title: "Demo" version: 1]
print system/script/title          ; expect: Demo
print system/version               ; expect: 2.7.8.3.1
print system/product               ; expect: View
print native? :forall              ; expect: true
print native? :round               ; expect: true

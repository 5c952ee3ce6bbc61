; Objects: make many small objects from a prototype, then read and update their fields.
point: make object! [x: 0 y: 0 hits: 0]
points: copy []
repeat i 300000 [
    append points make point [x: i y: i * 2]
]
total: 0
foreach p points [
    p/hits: p/hits + 1
    p/x: p/x + p/y
    total: total + p/x + p/hits
]
print length? points
print total

# Objects: make many small objects from a prototype, then read and update their fields.
class Point:
    def __init__(self, x, y):
        self.x = x
        self.y = y
        self.hits = 0


points = []
for i in range(1, 300001):
    points.append(Point(i, i * 2))
total = 0
for p in points:
    p.hits = p.hits + 1
    p.x = p.x + p.y
    total = total + p.x + p.hits
print(len(points))
print(total)

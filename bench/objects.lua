-- Objects: make many small objects from a prototype, then read and update their fields.
local Point = {}
Point.__index = Point
local function newPoint(x, y)
  return setmetatable({x = x, y = y, hits = 0}, Point)
end
local points = {}
for i = 1, 300000 do
  points[#points + 1] = newPoint(i, i * 2)
end
local total = 0
for _, p in ipairs(points) do
  p.hits = p.hits + 1
  p.x = p.x + p.y
  total = total + p.x + p.hits
end
print(#points)
print(total)

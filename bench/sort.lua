-- Sorting: fill a table with 300000 pseudo-random integers, sort it, sum it.
local n = 300000
local x = 1
local b = {}
for _ = 1, n do
  x = (x * 75 + 74) % 65537
  b[#b + 1] = x
end
table.sort(b)
local total = 0
for _, v in ipairs(b) do total = total + v end
print(total .. " " .. b[1] .. " " .. b[n] .. " " .. b[150000])

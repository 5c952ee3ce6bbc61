-- Paths in a hot loop: object fields through table fields and list elements by index.
local counter = {count = 0, total = 0}
local tbl = {}
for i = 1, 1000 do tbl[#tbl + 1] = i * i end
for _ = 1, 3000 do
  for i = 1, 1000 do
    counter.count = counter.count + 1
    counter.total = counter.total + tbl[i]
  end
end
print(counter.count)
print(counter.total)

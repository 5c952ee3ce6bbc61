-- Text growth and search: append short pieces one by one (a table of pieces
-- joined at the end, Lua's growable text buffer), then count a word with find.
local parts = {}
for i = 1, 4000000 do
  parts[#parts + 1] = (i % 7 == 0) and "needle " or "hay "
end
local text = table.concat(parts)
local count = 0
local pos = string.find(text, "needle", 1, true)
while pos do
  count = count + 1
  pos = string.find(text, "needle", pos + 1, true)
end
print(#text)
print(count)

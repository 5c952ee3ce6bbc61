-- Text search: build a string from 1000000 pieces, count with find the
-- places where each of a few short patterns occurs, then search the whole
-- string 100 times for a word that is not there.
local n = 500000
local parts = {}
for i = 1, n do
  parts[#parts + 1] = tostring(i)
  parts[#parts + 1] = ","
end
local s = table.concat(parts)
local counts = {}
for _, pattern in ipairs({"77,", "123", "99999,"}) do
  local count = 0
  local pos = string.find(s, pattern, 1, true)
  while pos do
    count = count + 1
    pos = string.find(s, pattern, pos + 1, true)
  end
  counts[#counts + 1] = count
end
local misses = 0
for _ = 1, 100 do
  if not string.find(s, "needle", 1, true) then misses = misses + 1 end
end
print(#s .. " " .. table.concat(counts, " ") .. " " .. misses)

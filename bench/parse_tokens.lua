-- Tokenising text: about 5 MB of words, numbers and punctuation (a
-- 10000-entry chunk repeated 40 times), counted by character classes.
local words = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta"}
local parts = {}
for i = 1, 10000 do
  parts[#parts + 1] = words[i % 6 + 1]
  parts[#parts + 1] = " "
  parts[#parts + 1] = tostring(i)
  parts[#parts + 1] = ", "
end
local text = string.rep(table.concat(parts), 40)
local nwords, nnumbers = 0, 0
for _ in string.gmatch(text, "%l+") do nwords = nwords + 1 end
for _ in string.gmatch(text, "%d+") do nnumbers = nnumbers + 1 end
print(#text .. " " .. nwords .. " " .. nnumbers)

-- Big strings: 140 MB from a 20-byte piece repeated, and about 143 MB from a
-- 34-byte line doubled 22 times, both kept to the end.
local piece = "0123456789abcdefghij"
local s = string.rep(piece, 7000000)
local t = "the quick brown fox jumps over it\n"
for _ = 1, 22 do t = t .. t end
print(#s)
print(#t)
print(s:sub(139999991, 140000000))
print(t:sub(142606317, 142606336))

-- Block growth and traversal: append integers one by one, then sum them.
local blk = {}
for i = 1, 3000000 do blk[#blk + 1] = i * 3 end
local total = 0
for _, x in ipairs(blk) do total = total + x end
print(#blk)
print(total)

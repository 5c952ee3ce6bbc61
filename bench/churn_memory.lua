-- Allocation churn over the core workloads (strings, tables, objects, a
-- pattern match, closures, errors): each round makes and drops values of
-- every kind, so memory must stay flat. CHURN_N sets the number of rounds.
local rounds = tonumber(os.getenv("CHURN_N") or "1000000")

local function make_adder(n)
  return function(x) return x + n end
end

total = 0
for i = 1, rounds do
  local name = "item-" .. i
  local pair = {name, i}
  local o = {a = i, b = {"x", "y"}}
  local k, v = string.match(name, "^(.-)%-(%d+)")
  local add_i = make_adder(i)
  local ok, err = pcall(function() return i // 0 end)
  total = total + #name + #pair + add_i(1) - o.a - i
end
print(total)

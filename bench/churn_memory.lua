-- Allocation churn: make and drop short-lived strings and tables; memory must stay flat.
-- CHURN_N sets the number of rounds.
local rounds = tonumber(os.getenv("CHURN_N") or "1000000")
local total = 0
for i = 1, rounds do
  local name = "item-" .. i
  local pair = {name, i}
  total = total + #name + #pair
end
print(total)

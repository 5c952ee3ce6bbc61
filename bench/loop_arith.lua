-- Integer arithmetic in a counting loop: add, subtract, multiply, remainder.
-- Globals, as the PLEXA and Python versions use top-level words.
total = 0
for i = 1, 5000000 do
  total = total + (i * 7) % 13 - i % 5
end
print(total)

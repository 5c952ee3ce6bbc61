// The symbol table: exact interning and case-folded twins, across the
// growth of its index and for spellings that differ only late or in length.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/symbol.h"

TEST(Symbol, InterningIsExactAndSurvivesGrowth) {
  // Enough spellings to grow the index several times, with long shared
  // prefixes and lengths around the 4- and 8-byte reads.
  std::vector<std::string> spellings = {"", "a", "ab", "abc", "abcd", "abcde", "abcdefgh", "abcdefghi"};
  for (int i = 0; i < 20000; i++) spellings.push_back("symbol-test-prefix-" + std::to_string(i));
  std::vector<core::Symbol*> first;
  for (const auto& s : spellings) first.push_back(core::intern(s));
  for (size_t i = 0; i < spellings.size(); i++) {
    EXPECT_EQ(core::intern(spellings[i]), first[i]) << spellings[i];
    EXPECT_EQ(first[i]->view(), spellings[i]);
  }
  for (size_t i = 1; i < first.size(); i++) EXPECT_NE(first[i], first[i - 1]);
}

TEST(Symbol, CaseTwinsShareTheirCanonicalSymbol) {
  core::Symbol* upper = core::intern("Symbol-Test-MixedCase-Word");
  core::Symbol* lower = core::intern("symbol-test-mixedcase-word");
  EXPECT_NE(upper, lower);
  EXPECT_EQ(upper->canon, lower);
  EXPECT_EQ(lower->canon, lower);
}

// Equality, identity and ordering as the search, sort and set natives call
// them, and the double-to-integer conversions arithmetic shares with
// conversions: the cases a script cannot reach directly.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "core/series.h"
#include "natives/arith.h"
#include "natives/compare.h"

namespace {
using core::Type;
using core::Value;
using natives::compareValues;

Value str(const char* s, Type t = Type::String) { return core::makeString(s, t); }
// Returns a copy whose index is changed. It still shares the same series as v.
Value at(Value v, int32_t index) {
  v.index = index;
  return v;
}

TEST(CompareTest, TextOrderFollowsTheCaseFlag) {
  struct Case {
    Value a, b;
    int sensitive, insensitive;
  };
  // The expected results are -1, 0 or 1, case-sensitive then case-insensitive. "B" against "a" is
  // -1 by byte value (0x42 < 0x61) but 1 when case is ignored (b > a). The binary case gives 1 in
  // both modes: equal bytes first, then the longer value is greater.
  const Case cases[] = {
      {str("B"), str("a"), -1, 1},
      {str("abc"), str("ABC"), 1, 0},
      {str("ab"), str("abc"), -1, -1},
      {str("x", Type::File), str("Y", Type::File), 1, -1},
      {core::makeBinary("\x01\x02", 2), core::makeBinary("\x01", 1), 1, 1},
      {str("a"), str("a", Type::File), 0, 0},  // different datatypes do not order
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compareValues(c.a, c.b, true), c.sensitive);
    EXPECT_EQ(compareValues(c.a, c.b, false), c.insensitive);
  }
}

TEST(CompareTest, SameNeedsTheSameSeriesAndPosition) {
  Value s = str("abc");
  EXPECT_TRUE(natives::valuesSame(s, s));
  EXPECT_FALSE(natives::valuesSame(s, at(s, 1)));
  EXPECT_TRUE(natives::valuesSame(at(s, 1), at(s, 1)));
  // Equal contents in a separate series are not the same value.
  EXPECT_FALSE(natives::valuesSame(s, str("abc")));
  // Equality compares from each value's index, so "bc" matches "bc" in two different series.
  EXPECT_TRUE(natives::valuesEqual(at(s, 1), at(str("xbc"), 1)));
  Value asFile = s;
  asFile.type = Type::File;
  EXPECT_FALSE(natives::valuesSame(s, asFile));
}

TEST(CompareTest, TimesCompareByTheirTotal) {
  // Half a second before zero, in the carried form and in the floored one.
  Value carried = core::makeTime(0, -500000000);
  // Both values are half a second before zero: -1 s + 0.5 s equals 0 s - 0.5 s.
  Value floored = core::makeTime(-1, 500000000);
  EXPECT_TRUE(natives::valuesEqual(carried, floored));
  EXPECT_EQ(compareValues(carried, core::makeTime(0, 0)), -1);
  // -1,500,000,000 ns splits into -1 s and -500,000,000 ns: both parts take the sign of the total
  // rather than the floored form.
  Value t = natives::timeFromNanos(-(__int128)1500000000);
  EXPECT_EQ(t.u.time.seconds, -1);
  EXPECT_EQ(t.u.time.nanos, -500000000);
}

TEST(CompareTest, BlocksHoldingThemselvesCompare) {
  Value a = core::makeBlock();
  core::appendCell(a.u.series, core::makeInteger(1));
  core::appendCell(a.u.series, a);
  Value b = core::makeBlock();
  core::appendCell(b.u.series, core::makeInteger(1));
  core::appendCell(b.u.series, a);
  // b's second cell is a, which holds itself, so the strict comparison must end despite the cycle.
  EXPECT_TRUE(natives::valuesStrictEqual(a, b));
}

TEST(ArithTest, ConversionsSaturate) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(natives::roundHalfAway(2.5), 3);
  EXPECT_EQ(natives::roundHalfAway(-2.5), -3);
  // NaN has no integer value and maps to INT64_MIN.
  EXPECT_EQ(natives::roundHalfAway(nan), INT64_MIN);
  EXPECT_EQ(natives::truncateSaturating(-2.9), -2);
  // 2^63 is just past INT64_MAX and gives INT64_MIN. -2^63 is exactly INT64_MIN.
  EXPECT_EQ(natives::truncateSaturating(9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(natives::truncateSaturating(-9223372036854775808.0), INT64_MIN);
  // 2^63 - 1024 is the largest double below 2^63, and it converts exactly.
  EXPECT_EQ(natives::truncateSaturating(9223372036854774784.0), 9223372036854774784);
}

}  // namespace

// The console's test for unfinished entries, and the line tables kept for
// scripts (where each value was read from).
#include <gtest/gtest.h>
#include "core/series.h"
#include "text/line_table.h"
#include "text/open_text.h"

namespace {

TEST(OpenText, FormsThatGoOnOverLines) {
  const struct { const char* text; bool open; } kCases[] = {
      {"", false},
      {"print 1", false},
      {"f: func [x] [", true},
      {"f: func [x] [x]", false},
      {"(1 + [2", true},
      {"a ] b [", true},          // a stray closer closes nothing further out
      {"print \"abc", true},
      {"print \"a^\"", true},     // an escaped quote does not close
      {"print \"a^\"\"", false},
      {"{a {b} c", true},         // braces nest in braced strings
      {"{a {b} c}", false},
      {"{a ^} b", true},
      {"#{0A0B", true},
      {"#{0A}", false},
      {"#\"[\"", false},          // a char is not a block
      {"; [ in a comment", false},
      {"x: 1 ; [\n[", true},
      {"\"[\" {(}", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(text::leavesOpen(c.text), c.open) << c.text;
}

TEST(LineTable, LinesOfNestedValuesCountTheFirstLine) {
  core::Value header;
  const char* source = "plexa [\n  title: \"t\"\n]\na: 1\nf: func [x] [\n  x / 0\n]\n";
  core::Value block = text::scanSource(source, "t.plx", 2, text::SourceKind::Loaded, text::Reading::Code, &header);
  ASSERT_EQ(block.type, core::Type::Block);
  const core::Series* top = block.u.series;
  text::SourceLine at{};
  ASSERT_TRUE(text::findSourceLine(top, 0, at));  // a:
  EXPECT_STREQ(at.name, "t.plx");
  EXPECT_EQ(at.line, 5);
  ASSERT_TRUE(text::findSourceLine(top, 3, at));  // func
  EXPECT_EQ(at.line, 6);
  const core::Value& body = top->cells()[5];
  ASSERT_EQ(body.type, core::Type::Block);
  ASSERT_TRUE(text::findSourceLine(body.u.series, 1, at));  // the `/` inside the body
  EXPECT_EQ(at.line, 7);
  ASSERT_TRUE(text::findSourceLine(body.u.series, 99, at));  // cells added later: the last line known
  EXPECT_EQ(at.line, 7);
  core::Value other = core::makeBlock();
  EXPECT_FALSE(text::findSourceLine(other.u.series, 0, at));
}

}  // namespace

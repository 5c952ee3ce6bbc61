// The mold/load round trip: source text of every literal form, scanned and
// molded, gives the expected text, and that text scans back to values that
// mold to the very same text.
#include <gtest/gtest.h>
#include <string>
#include "core/series.h"
#include "text/mold.h"
#include "text/scan.h"

namespace {

// The mold of each value scanned from the text, separated by single spaces.
std::string moldAll(const std::string& source) {
  core::Value block = text::scanText(source);
  const core::Series* s = block.u.series;
  std::string out;
  for (int32_t i = 0; i < s->length; ++i) {
    if (i) out += ' ';
    out += text::moldText(s->cells()[i]);
  }
  return out;
}

struct Case {
  std::string source;
  std::string mold;  // "=" when the source is already in molded form
};

void checkRoundTrips(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::string& expected = c.mold == "=" ? c.source : c.mold;
    EXPECT_EQ(moldAll(c.source), expected) << "source: " << c.source;
    EXPECT_EQ(moldAll(expected), expected) << "molded text does not read back: " << expected;
  }
}

TEST(RoundTrip, Numbers) {
  checkRoundTrips({
      {"0 -7 +5", "0 -7 5"},
      {"9223372036854775807 -9223372036854775808", "="},
      {"99999999999999999999 -99999999999999999999", "9223372036854775807 -9223372036854775808"},
      {"1.5 1. .5 -.5 0.1 100.0", "1.5 1.0 0.5 -0.5 0.1 100.0"},
      {"1e3 1.5e-7 2E+300 0.30000000000000004", "1000.0 1.5e-07 2e+300 0.3"},
      {"$1.50 $-2 -$0.25 $1.23456 $1e2 $0", "$1.50 -$2.00 -$0.25 $1.23 $100.00 $0.00"},
      {"$-0.001 -$0.009", "$0.00 $0.00"},  // no "-$0.00": it reads back as zero
      {"-$922337203685477.58", "="},
      {"3x4 3x4.5 -1x-2 3X-4.5", "3x4 3x5 -1x-2 3x-5"},
      {"1.2.3 1.2.3.4 1.2.300 #FF8000", "1.2.3 1.2.3.4 1.2.255 255.128.0"},
      {"1.2.3.4.5.6.7.8.9.10.11", "1.2.3.4.5.6.7.8.9.10"},
  });
}

TEST(RoundTrip, TimesAndDates) {
  checkRoundTrips({
      {"1:30 1:30:05 0:00:00.25 -1:30 100:00", "="},
      {"12:00AM 1:30PM 1: -0:00.5", "0:00 13:30 1:00 -0:00:00.5"},
      {"1-Jan-2000 2000-01-01 1/jan/2000 2000/1-1", "1-Jan-2000 1-Jan-2000 1-Jan-2000 1-Jan-2000"},
      {"31-Feb-2001 1-Jan 5-May-12345", "3-Mar-2001 1-Jan-0000 5-May-12345"},
      {"1-Jan-2000/10:30:15.25+1:00 1-Jan-2000/10:00-5:30", "="},
      {"2000-01-01T12:00Z 1-Jan-2000/0:00+0:00", "1-Jan-2000/12:00 1-Jan-2000/0:00"},
      // years before 1 AD mold with a sign and read back
      {"0-Jan-0000 1-Jan--45 -1-12-31", "31-Dec--001 1-Jan--045 31-Dec--001"},
      // far dates are kept within a year range that reads back unchanged
      {"29-Jun-1000000000000 1-Jan-1000000000000/10:00", "="},
      {"1000000000000-40-1", "31-Dec-1000000000000"},
      // a time of day too long for nanoseconds is cut to the longest one kept
      {"1-Jan-2000/99999999999", "1-Jan-2000/2562047:47:15"},
  });
}

TEST(RoundTrip, CharsAndStrings) {
  std::string fiftyOne(51, 'x');
  checkRoundTrips({
      {R"x(#"a" #"^"" #"^-" #"^/" #"^^" #"^~" #"^[")x", "="},
      {R"x(#"^(tab)" #"^(41)" #"" #"^(null)" #"^M" #"^m")x", R"x(#"^-" #"A" #"^@" #"^@" #"^M" #"^M")x"},
      // character 30 is not "^^", which reads back as the caret itself
      {R"x(#"^(1E)" "a^(1e)b")x", R"x(#"^(1E)" "a^(1E)b")x"},
      {R"x("abc" "" "a^/b" "a;]b" "a{b" "tab^-here")x", "="},
      {R"x("a^(esc)^A^(del)^(null)" "caret ^^")x", R"x("a^[^A^~^@" "caret ^^")x"},
      {R"x({a{b}c} {a^}b} {a"b} {x"^{} {a"^^b})x", R"x("a{b}c" "a}b" {a"b} {x"^{} {a"^^b})x"},
      {"{" + fiftyOne + "} \"" + fiftyOne + "\"", "{" + fiftyOne + "} {" + fiftyOne + "}"},
      {"\"a^/b^/c^/\"", "{a\nb\nc\n}"},
      {"{\x1e^(1E)\"}", "{\x1e\x1e\"}"},
  });
}

TEST(RoundTrip, Binaries) {
  checkRoundTrips({
      {"#{0a1B} #{A B} #{} 64#{AQID} 64#{}", "#{0A1B} #{0A0B} #{} #{010203} #{}"},
  });
}

TEST(RoundTrip, FilesUrlsEmailsIssuesTags) {
  checkRoundTrips({
      {"%a.txt %dir/sub/ % %.", "="},
      {R"x(%"a b" %"a^^b" %"x^(1E)y" %"semi;colon" %"[x]")x", R"x(%"a b" %"a^^b" %"x^(1E)y" %"semi;colon" %"[x]")x"},
      {R"x(%"plain")x", "%plain"},
      // tokens without escapes: their characters are written unchanged
      {"http://x.org/a^b ftp://u:p@h/p?q=1&r=^/ a@b.c joe.x@y-z.org", "="},
      {"#abc # #FF00 #a^b #\x01", "="},
      {"#[a b] #[FF0000] #[{x] #[\"q]", "="},
      {"#[none] #[true] #[false] #[foo]", "none true false #foo"},
      {R"x(<a href="x"> <a^b> <x)>)x", "="},
  });
}

TEST(RoundTrip, Words) {
  std::string long600(600, 'w'), cut510(510, 'w');
  checkRoundTrips({
      {"abc a-b? + - -- -x < <= <> / // /1 : ' @x ~a", "="},
      {"a: :a 'a /a ::a ::a: :: '' ''a", "="},
      {"'a: :a: 'b/c:", "a: a: 'b/c"},
      // set-words whose names would read as another literal take a quote
      {"''a: ':a: '1: '-1: '$1: '#a: '%a: 'a@b: 'h:x@y: ':", "="},
      {"'~a: '-a: '+: '$a: '<:", "~a: -a: +: '$a: '<:"},
      {long600 + " " + long600 + ":", cut510 + " " + cut510 + ":"},
  });
}

TEST(RoundTrip, Paths) {
  checkRoundTrips({
      {"a/b/c a/1/-2 'a/b :a/b a/b: a/b/1:", "="},
      // get-words select by value and lit-words keep their quote
      {"a/:b/1 a/'b :a/:b a/:b:", "="},
      {"a//b a/+1", "a/b a/1"},
      // paths of one element read back as words of the same text
      {"a/ 'a/ :a/ a/: $a/:", "a 'a :a a: '$a:"},
      // paths ending in a colon keep a trailing slash
      {"a:/ a/b:/ a/:/ 'a:/", "="},
      {"::a/b", "="},
  });
}

TEST(RoundTrip, BlocksAndParens) {
  checkRoundTrips({
      {"[a [b (c)] ()] (1 [2]) [] [[[]]]", "="},
      {"[a) (b] [x #[unset] y", "[a] (b) [x] y"},
      {"[a ; comment ]\n b] {brace}", "[a b] \"brace\""},
      {"[<] (<) [x <]", "="},
      {"[#[none] #[true] 1]", "[none true 1]"},
  });
}

}  // namespace

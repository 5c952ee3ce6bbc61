// Scanner tests: source text against the cells it produces, described by a
// small local printer so that they do not depend on the molder.
#include <gtest/gtest.h>
#include <charconv>
#include <cstdio>
#include <string>
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/scan.h"

namespace {
using core::Type;
using core::Value;

// Builds the quoted form used for every text-like cell. Printable ASCII other than the double
// quote and the backslash is copied as is. Every other byte becomes an uppercase \xHH escape,
// including the quote, the backslash, control bytes and any byte of 127 or above. So a source
// newline shows as \x0A and an escaped quote as \x22, as the expected strings below spell them.
std::string escapedText(std::string_view t) {
  std::string out = "\"";
  for (unsigned char c : t) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      out += (char)c;
    } else {
      // Eight bytes hold the longest escape, four characters such as \xFF, plus its terminating
      // NUL.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out + "\"";
}

// Declared ahead because describeCells and describe call each other to walk nested blocks and
// paths.
std::string describe(const Value& v);

// Joins the descriptions of the value's series cells with single spaces and adds no brackets, so
// an empty series gives "". That is why an empty or comment-only source expects "". The value must
// hold a series.
std::string describeCells(const Value& v) {
  std::string out;
  const core::Series* s = v.u.series;
  for (int32_t i = 0; i < s->length; ++i) {
    if (i) out += ' ';
    out += describe(s->cells()[i]);
  }
  return out;
}

// Type, payload and length of a cell, in a form that tells them all apart.
std::string describe(const Value& v) {
  // Shared scratch space for the decimal, date and binary cases.
  char buf[128];
  switch (v.type) {
    case Type::None: return "none";
    case Type::Unset: return "unset";
    case Type::Logic: return v.u.flag ? "true" : "false";
    case Type::Integer: return "int:" + std::to_string(v.u.i);
    case Type::Decimal: {
      // to_chars with no format gives the shortest text that reads back to the same double, so
      // 1000.0 prints as "1000" and 0.01 as "0.01". It writes no NUL, so the string is cut at
      // r.ptr.
      auto r = std::to_chars(buf, buf + sizeof buf, v.u.d);
      return "dec:" + std::string(buf, r.ptr);
    }
    // Only the first payload byte is shown, as a number: #"a" gives char:97.
    case Type::Char: return "char:" + std::to_string(v.u.bytes[0]);
    // The raw integer payload is shown unscaled. The number cases expect $1.23456 to give 12346,
    // so the payload counts ten-thousandths.
    case Type::Money: return "money:" + std::to_string(v.u.i);
    case Type::Pair: return "pair:" + std::to_string(v.u.pair.x) + "x" + std::to_string(v.u.pair.y);
    case Type::Time: return "time:" + std::to_string(v.u.time.seconds) + "s" + std::to_string(v.u.time.nanos) + "n";
    // Prints the first len bytes joined by dots.
    case Type::Tuple: {
      std::string out = "tuple:";
      for (int i = 0; i < v.len; ++i) {
        if (i) out += '.';
        out += std::to_string(v.u.bytes[i]);
      }
      // Short tuples also show their unused fourth byte in parentheses, so that byte is compared
      // too. 1.2.3 gives tuple:1.2.3(255); a four-part tuple shows no extra byte.
      if (v.len <= 3) out += "(" + std::to_string(v.u.bytes[3]) + ")";
      return out;
    }
    // The day count is turned into year, month and day. A date with a time adds seconds,
    // nanoseconds and zone. A date without a time that still carries nanoseconds or a non-zero
    // index is marked "!stray-time", so leftover time bits fail the comparison rather than vanish.
    case Type::Date: {
      int64_t y;
      int m, d;
      core::civilFromDays(v.u.date.day, y, m, d);
      std::snprintf(buf, sizeof buf, "date:%lld-%d-%d", (long long)y, m, d);
      std::string out = buf;
      if (core::dateHasTime(v))
        out += "/" + std::to_string(core::dateSeconds(v)) + "s" + std::to_string(core::dateNanos(v)) + "n" +
               "z" + std::to_string(core::dateZone(v));
      else if (v.u.date.nanosOfDay || v.index)
        out += "!stray-time";
      return out;
    }
    // All text kinds share escapedText, so a string and a file with the same text differ only in
    // their prefix.
    case Type::String: return "str:" + escapedText(core::textOf(v));
    case Type::File: return "file:" + escapedText(core::textOf(v));
    case Type::Url: return "url:" + escapedText(core::textOf(v));
    case Type::Email: return "email:" + escapedText(core::textOf(v));
    case Type::Issue: return "issue:" + escapedText(core::textOf(v));
    case Type::Tag: return "tag:" + escapedText(core::textOf(v));
    // Two uppercase hex digits per byte with no separator: bytes 0x0A and 0x1B give bin:0A1B.
    case Type::Binary: {
      std::string out = "bin:";
      for (int32_t i = 0; i < v.u.series->length; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", v.u.series->bytes()[i]);
        out += buf;
      }
      return out;
    }
    // Word kinds print the symbol's spelling as interned, so case is kept and a cut word shows its
    // cut length.
    case Type::Word: return "word:" + std::string(v.u.word.sym->view());
    case Type::SetWord: return "set:" + std::string(v.u.word.sym->view());
    case Type::GetWord: return "get:" + std::string(v.u.word.sym->view());
    case Type::LitWord: return "lit:" + std::string(v.u.word.sym->view());
    case Type::Refinement: return "ref:" + std::string(v.u.word.sym->view());
    // Each series kind gets its own brackets, so a block, a paren and the four path kinds never
    // describe alike.
    case Type::Block: return "[" + describeCells(v) + "]";
    case Type::Paren: return "(" + describeCells(v) + ")";
    case Type::Path: return "path[" + describeCells(v) + "]";
    case Type::SetPath: return "setpath[" + describeCells(v) + "]";
    case Type::GetPath: return "getpath[" + describeCells(v) + "]";
    case Type::LitPath: return "litpath[" + describeCells(v) + "]";
    // Any other type prints "?" and its type name, so a cell of an unexpected kind fails every
    // expectation visibly.
    default: return std::string("?") + core::typeName((int)v.type);
  }
}

// scanText returns a block of the top-level cells; only its contents are described, without outer
// brackets.
std::string scanned(std::string_view source) { return describeCells(text::scanText(source)); }

struct Case {
  const char* source;
  const char* expected;
};

void checkCases(std::initializer_list<Case> cases) {
  // Each case is checked on its own with EXPECT, so one failure does not hide the rest, and the
  // source text is streamed to name the failing case.
  for (const Case& c : cases) EXPECT_EQ(scanned(c.source), c.expected) << "source: " << c.source;
}

// At top level a stray ] or ) ends the whole scan and drops what follows. Inside a block, any
// closer closes it, so "[a)" gives [word:a]. Unclosed blocks are closed at the end of the text.
// #[unset] ends only the block it stands in: "[a #[unset] b] c" gives [word:a], then word:b, and
// the ] after b stops the scan before c. A lone } scans as none.
TEST(Scan, BlocksParensAndEndMarkers) {
  checkCases({
      {"", ""},
      {" \t\r\n ; only a comment", ""},
      {"a ; comment\nb", "word:a word:b"},
      {"a ] b", "word:a"},
      {"a ) b", "word:a"},
      {"[a)", "[word:a]"},
      {"[a (b c) [d]] e", "[word:a (word:b word:c) [word:d]] word:e"},
      {"[[a ]] b", "[[word:a]] word:b"},
      {"([a ] b) c", "([word:a] word:b) word:c"},
      {"[a [b", "[word:a [word:b]]"},
      {"[a #[unset] b] c", "[word:a] word:b"},
      {"[a #[unset]] c", "[word:a] word:c"},
      {"a #[unset] b", "word:a"},
      {"a } b", "word:a none word:b"},
      {"[]()", "[] ()"},
  });
}

// Escape rules are exercised here. Named ^(...) forms ignore case. A hex ^(...) keeps the low
// byte, so 1ff gives \xFF; the cases take fourteen digits but keep fifteen literally. Unknown or
// unclosed forms stay as written. A string cut off by the end of the text, or by a trailing ^,
// ends there.
TEST(Scan, StringsAndEscapes) {
  checkCases({
      {R"~("a^/b")~", R"~(str:"a\x0Ab")~"},
      {R"~({a{b}c})~", R"~(str:"a{b}c")~"},
      {R"~({a^}b})~", R"~(str:"a}b")~"},
      {R"~("a^"b" c)~", R"~(str:"a\x22b" word:c)~"},
      {"\"line1\nline2\"", R"~(str:"line1\x0Aline2")~"},
      {R"~("^-^^^~^@^M^m^[^_^{^}^q^5")~", R"~(str:"\x09^\x7F\x00\x0D\x0D\x1B\x1F{}\x115")~"},
      {R"~("^(tab)^(TAB)^(09)^(line)^(null)^(back)^(page)^(esc)^(del)^(space)^(cr)")~",
       R"~(str:"\x09\x09\x09\x0A\x00\x08\x0C\x1B\x7F \x0D")~"},
      {R"~("^(1ff)^(00000000000041)")~", R"~(str:"\xFFA")~"},
      {R"~("^(zz)")~", R"~(str:"(zz)")~"},
      {R"~("^()^(000000000000041)^(41")~", R"~(str:"()(000000000000041)(41")~"},
      {R"~("unterminated)~", R"~(str:"unterminated")~"},
      {R"~({open {nested})~", R"~(str:"open {nested}")~"},
      {R"~("ends^)~", R"~(str:"ends")~"},
      {R"~("")~", R"~(str:"")~"},
  });
}

// An empty char is 0. In #"^(zz)" the failed escape yields "(" (40), and the ")" then ends the
// text. In #"ab" only a is taken; b scans as a word, and the closing quote opens an empty,
// unterminated string.
TEST(Scan, Chars) {
  checkCases({
      {R"~(#"a")~", "char:97"},
      {R"~(#"^(tab)" #"^(TAB)" #"^-" #"^(09)")~", "char:9 char:9 char:9 char:9"},
      {R"~(#"^"")~", "char:34"},
      {R"~(#"")~", "char:0"},
      {R"~(#"^(zz)" x)~", "char:40 word:zz"},  // the ")" ends the text
      {R"~(#"ab")~", R"~(char:97 word:b str:"")~"},
  });
}

// A lone hex digit in a group makes a whole byte, so "A B" gives 0A0B and "ABC" gives AB0C. 64#
// reads base-64, from braces or quotes. "2#" is not a base prefix: the 2 scans as an integer and
// #{0101} as hex.
TEST(Scan, Binaries) {
  checkCases({
      {"#{0a1B}", "bin:0A1B"},
      {"#{A B}", "bin:0A0B"},
      {"#{ABC} x", "bin:AB0C word:x"},
      {"#{01 02", "bin:0102"},
      {"64#{AQID}", "bin:010203"},
      {"64#\"AQID\" x", "bin:010203 word:x"},
      {"64#{AQI=} x", "bin:0102 word:x"},
      {"2#{0101}", "int:2 bin:0101"},
  });
}

// #[...] with an unknown word becomes an issue. Issues stop at 30 characters and the rest scans
// anew: the 34-digit form leaves "0123", which gives int:123. Exactly six hex digits after # make
// a colour tuple with 255 in its fourth byte; other lengths, or a non-hex digit, stay issues.
TEST(Scan, HashForms) {
  checkCases({
      {"#[none] #[true] #[false]", "none true false"},
      {"#[foo] #[None]", R"(issue:"foo" issue:"None")"},
      {"#[0123456789012345678901234567890123]", R"(issue:"012345678901234567890123456789" int:123)"},
      {"#FF0000 #ff8000", "tuple:255.0.0(255) tuple:255.128.0(255)"},
      {"#FF00 #FF000G #abc-def", R"(issue:"FF00" issue:"FF000G" issue:"abc-def")"},
      {"# a", R"(issue:"" word:a)"},
      {"#(a)", R"~(issue:"" (word:a))~"},
  });
}

// A lone % is an empty file, and ^ stays literal in an unquoted file. A quoted file takes string
// escapes. @a is a word, not an email. A tag needs text right after < that does not start with =,
// and a closing >; otherwise the run is a word.
TEST(Scan, FilesUrlsEmailsTags) {
  checkCases({
      {"%a/b.txt %", R"(file:"a/b.txt" file:"")"},
      {"%a^b", R"(file:"a^b")"},
      {R"~(%"a b" x)~", R"~(file:"a b" word:x)~"},
      {R"~(%"a^"b^/c^(41)")~", R"~(file:"a\x22b\x0AcA")~"},
      {"http://x.com/a?b=1 a@b.com mailto:x@y", R"(url:"http://x.com/a?b=1" email:"a@b.com" email:"mailto:x@y")"},
      {"ftp://a@b @a", R"(url:"ftp://a@b" word:@a)"},
      {"<a href=x> <b>", R"(tag:"a href=x" tag:"b")"},
      {"< <= <> <a", "word:< word:<= word:<> word:<a"},
      {"<=x> <a", R"(word:<=x> word:<a)"},
  });
}

// Out-of-range integers clamp to the 64-bit limits. A trailing e without digits is split off as a
// word. Pair parts are rounded half away from zero (4.5 gives 5, -4.5 gives -5), and a decimal
// with an x after it is not a pair. Money rounds at the fourth decimal place, half away from zero:
// $1.00005 gives 10001, and $0.00005 gives 1.
TEST(Scan, Numbers) {
  checkCases({
      {"0 42 -7 +7", "int:0 int:42 int:-7 int:7"},
      {"9223372036854775807 -9223372036854775808", "int:9223372036854775807 int:-9223372036854775808"},
      {"99999999999999999999 -99999999999999999999", "int:9223372036854775807 int:-9223372036854775808"},
      {"1a 1e 1e3 1. 1.5e3 1.5e", "int:1 word:a int:1 word:e dec:1000 dec:1 dec:1500 dec:1.5 word:e"},
      {".5 -.5 +.5 1E-2 1e+2", "dec:0.5 dec:-0.5 dec:0.5 dec:0.01 dec:100"},
      {"- + -- -x . .a", "word:- word:+ word:-- word:-x word:. word:.a"},
      {"3x4.5 3x-4.5 -2x3 1.5x2 0x10 3X4", "pair:3x5 pair:3x-5 pair:-2x3 dec:1.5 word:x2 pair:0x10 pair:3x4"},
      {"3x 3x-", "int:3 word:x int:3 word:x-"},
      {"$1.23456 $-2 -$2 $ $x $1.5e2 $0.00005", "money:12346 money:-20000 money:-20000 word:$ word:$x money:1500000 money:1"},
      {"$1.00005 $1.00004999", "money:10001 money:10000"},
  });
}

// A part above 255 is clamped to 255. Only the first ten parts are kept; the cases expect the
// remaining parts to be dropped, not scanned, before word:x.
TEST(Scan, Tuples) {
  checkCases({
      {"1.2.3", "tuple:1.2.3(255)"},
      {"1.2.3.4", "tuple:1.2.3.4"},
      {"1.2.300", "tuple:1.2.255(255)"},
      {"1.2.3.4.5.6.7.8.9.10.11.12 x", "tuple:1.2.3.4.5.6.7.8.9.10 word:x"},
  });
}

// Times are counted in seconds plus nanoseconds. 12 AM maps to 0 and 12 PM stays 12. Fraction
// digits past the ninth are cut. 600000:00 is 2160000000 seconds; wrapped in 32 bits (2160000000 -
// 4294967296) that gives -2134967296.
TEST(Scan, Times) {
  checkCases({
      {"1:30 1:30:15 1:30:15.25 1:", "time:5400s0n time:5415s0n time:5415s250000000n time:3600s0n"},
      {"12:00AM 1:30PM 12:15pm 11:00am", "time:0s0n time:48600s0n time:44100s0n time:39600s0n"},
      {"-1:30 -0:00:00.5 +1:00", "time:-5400s0n time:0s-500000000n time:3600s0n"},
      {"0:00:01.1234567891", "time:1s123456789n"},
      {"1:30.5", "time:5400s500000000n"},
      {"600000:00", "time:-2134967296s0n"},  // seconds wrap in 32 bits
  });
}

// Day and month overflow carries: 31-Feb-2001 becomes 3 March, month 13 becomes January of the
// next year, and day 0 becomes the day before the first. A missing year gives year 0. Only three
// letters of a month name are read, and a zone with no time is dropped. A zone in h:mm form is
// counted in minutes, so -5:30 gives -330.
TEST(Scan, Dates) {
  checkCases({
      {"1-Jan-2000 1/jan/2000 2000-01-01 2000/1-1",
       "date:2000-1-1 date:2000-1-1 date:2000-1-1 date:2000-1-1"},
      {"1-Jan", "date:0-1-1"},
      {"1-January-2000", "date:0-1-1 word:uary-2000"},
      {"1-Foo-2000", "int:1 word:-Foo-2000"},
      {"2000-01 x", "int:2000 int:-1 word:x"},
      {"31-Feb-2001 2000-13-1 2000-1-0", "date:2001-3-3 date:2001-1-1 date:1999-12-31"},
      {"1-Jan-2000/10:30:15.25+1:00", "date:2000-1-1/37815s250000000nz60"},
      {"2000-01-01T12:00Z 2000-01-01T12:00z x", "date:2000-1-1/43200s0nz0 date:2000-1-1/43200s0nz0 word:x"},
      {"1-Jan-2000/10:00-5:30 1-Jan-2000/10+0530", "date:2000-1-1/36000s0nz-330 date:2000-1-1/36000s0nz31800"},
      {"1-Jan-2000+1:00", "date:2000-1-1"},
      {"1-jan-2000abc", "date:2000-1-1 word:abc"},
  });
}

// A leading ' or : with a trailing colon still gives a set-word. Marks on their own, and // or /1,
// are plain words. An empty path segment, as in a//b, is skipped, and a trailing / adds nothing.
// Bytes of 128 and above stay in the word.
TEST(Scan, WordsAndPaths) {
  checkCases({
      {"a a: 'a :a /a 'a: :a:", "word:a set:a lit:a get:a ref:a set:a set:a"},
      {"' : / // /1 /_x", "word:' word:: word:/ word:// word:/1 ref:_x"},
      {":: ::a /a:", "set:: word:::a set:/a"},
      {"a/b/:c/1 'a/b :a/b a/b: a//b", "path[word:a word:b get:c int:1] litpath[word:a word:b] "
                                       "getpath[word:a word:b] setpath[word:a word:b] path[word:a word:b]"},
      {"a/'b/' a/-1/+2/-", "path[word:a lit:b word:'] path[word:a int:-1 int:2 word:-]"},
      {"/a/b 'a/b: a/", "ref:a/b litpath[word:a word:b] path[word:a]"},
      {"a\x80\xff x> <x ^a", "word:a\x80\xff word:x> word:<x word:^a"},
  });
}

TEST(Scan, WordCellsAreUnboundWithNoCachedSlot) {
  // The five cells are one each of the word kinds: word, set, get, lit and refinement.
  Value block = text::scanText("a b: :c 'd /e");
  ASSERT_EQ(block.u.series->length, 5);
  for (int i = 0; i < 5; ++i) {
    // Scanning leaves every word kind unbound, with index -1 as its "no cached slot" mark.
    EXPECT_EQ(block.u.series->cells()[i].index, -1);
    EXPECT_EQ(block.u.series->cells()[i].u.word.binding, nullptr);
  }
}

TEST(Scan, Limits) {
  std::string long600(600, 'w');
  std::string cut510(510, 'w');
  // A word longer than 510 bytes keeps 510, and the rest of its run is dropped before the next
  // word.
  EXPECT_EQ(scanned(long600 + " x"), "word:" + cut510 + " word:x");
  EXPECT_EQ(scanned(long600 + ": x"), "set:" + cut510 + " word:x");
  // A file is cut at 510 too, but its remaining 90 bytes scan as a following word. An issue stops
  // at 60, so 70 characters leave a word of 10.
  EXPECT_EQ(scanned("%" + long600), "file:" + escapedText(cut510) + " word:" + std::string(90, 'w'));
  EXPECT_EQ(scanned("#" + std::string(70, 'i')), "issue:" + escapedText(std::string(60, 'i')) + " word:iiiiiiiiii");
  std::string url499 = "http://" + std::string(492, 'u');
  // A 499-byte URL stays a URL; one byte more no longer scans as a URL but as a path.
  EXPECT_EQ(scanned(url499), "url:" + escapedText(url499));
  EXPECT_EQ(describe(text::scanText(url499 + "u").u.series->cells()[0]).substr(0, 5), "path[");
  // The email limit is on total length: 499 bytes plus "@x" (501) stays a word, while 497 plus
  // "@x" (499) is an email.
  EXPECT_EQ(scanned(std::string(499, 'e') + "@x"), "word:" + std::string(499, 'e') + "@x");
  EXPECT_EQ(scanned(std::string(497, 'e') + "@x"), "email:" + escapedText(std::string(497, 'e') + "@x"));
}

TEST(Scan, NestingLimit) {
  constexpr int kLimit = 10000;
  std::string deep = std::string(kLimit, '[') + "x" + std::string(kLimit, ']');
  Value v = text::scanText(deep);
  // The loop runs kLimit + 1 times: once for the outer block that scanText returns, then once for
  // each of the 10000 nested blocks, each holding one cell.
  for (int i = 0; i <= kLimit; ++i) {
    ASSERT_EQ(v.u.series->length, 1);
    v = v.u.series->cells()[0];
  }
  EXPECT_EQ(describe(v), "word:x");

  // One extra level fails whether it comes from a wrapping paren or from 10001 unclosed brackets,
  // so depth is checked as blocks open, not when they close.
  for (const std::string& tooDeep : {"(" + deep + ")", std::string(kLimit + 1, '[')}) {
    // Cleared first, so the assertions below can only pass if this scan set the id.
    core::gErrorState.id = nullptr;
    EXPECT_THROW(text::scanText(tooDeep), core::ScriptError);
    ASSERT_NE(core::gErrorState.id, nullptr);
    EXPECT_STREQ(core::gErrorState.id, "stack-overflow");
  }
  // scanValue counts the block it opens as the first level
  const char* cursor = deep.data();
  // One call scans the whole nest as a single block and leaves the cursor at the end.
  EXPECT_EQ(text::scanValue(cursor, deep.data() + deep.size()).type, Type::Block);
  EXPECT_EQ(cursor, deep.data() + deep.size());
  std::string tooDeep = "(" + deep;
  cursor = tooDeep.data();
  EXPECT_THROW(text::scanValue(cursor, tooDeep.data() + tooDeep.size()), core::ScriptError);
}

TEST(Scan, NulEndsTheText) {
  using namespace std::string_view_literals;
  // A NUL ends scanning everywhere: mid-text, inside a string (keeping "ab") and inside a tag,
  // which leaves the word <a.
  EXPECT_EQ(scanned("a \0 b"sv), "word:a");
  EXPECT_EQ(scanned("\"ab\0cd\" x"sv), R"(str:"ab")");
  EXPECT_EQ(scanned("<a\0>"sv), "word:<a");
  const char text[] = "x ; c\0\nb";
  const char* cursor = text;
  // sizeof text - 1 leaves out only the array's own terminator, so the NUL after the comment is
  // still inside the scanned range.
  EXPECT_EQ(describe(text::scanValue(cursor, text + sizeof text - 1)), "word:x");
  EXPECT_EQ(describe(text::scanValue(cursor, text + sizeof text - 1)), "unset");
  // "x ; c" is five bytes, so the comment is skipped and the cursor stops at the NUL rather than
  // going on to b.
  EXPECT_EQ(cursor, text + 5);  // left on the NUL
}

TEST(Scan, ScanValueEndMarkers) {
  const char* text = "  a ) [b] ]";
  const char* end = text + std::strlen(text);
  const char* cursor = text;
  EXPECT_EQ(describe(text::scanValue(cursor, end)), "word:a");
  // Leading blanks are skipped and the cursor stops right after a, at offset 3.
  EXPECT_EQ(cursor, text + 3);
  EXPECT_EQ(describe(text::scanValue(cursor, end)), "unset");
  // A closer at top level gives unset and is consumed, so the next call goes on with [b].
  EXPECT_EQ(cursor, text + 5);  // moved past the ")"
  EXPECT_EQ(describe(text::scanValue(cursor, end)), "[word:b]");
  EXPECT_EQ(describe(text::scanValue(cursor, end)), "unset");
  EXPECT_EQ(cursor, end);
  // At the end, a call again gives unset and leaves the cursor where it is.
  EXPECT_EQ(describe(text::scanValue(cursor, end)), "unset");
  EXPECT_EQ(cursor, end);
}

TEST(Scan, HeaderAndLoadedTextFlag) {
  Value header;
  // A leading plexa word followed by a block is a header. It is taken out of the body and handed
  // back through the second argument.
  Value body = text::scanText("plexa [title: \"x\"] print 1", &header);
  EXPECT_EQ(describeCells(body), "word:print int:1");
  EXPECT_EQ(describe(header), R"([set:title str:"x"])");
  // Only the body is flagged as loaded text; the header block is not.
  EXPECT_EQ(body.u.series->loadedText, 1);
  EXPECT_EQ(header.u.series->loadedText, 0);

  // The header word matches in any case.
  body = text::scanText("PLEXA [] 1");  // taken off even when nobody asks for it
  EXPECT_EQ(describeCells(body), "int:1");
  body = text::scanText("plexa []", &header);
  EXPECT_EQ(describeCells(body), "");
  EXPECT_EQ(describe(header), "[]");

  struct NoHeader { const char* source; const char* body; };
  for (auto c : {NoHeader{"x plexa []", "word:x word:plexa []"}, NoHeader{"plexa", "word:plexa"},
                 NoHeader{"plexa: [] 1", "set:plexa [] int:1"}, NoHeader{"plexa (a)", "word:plexa (word:a)"}}) {
    // header still holds [] from the last call, so the None check also shows that each call resets
    // it. No header is taken when plexa is not first, has no block after it, is a set-word, or is
    // followed by a paren.
    body = text::scanText(c.source, &header);
    EXPECT_EQ(describeCells(body), c.body) << c.source;
    EXPECT_EQ(header.type, Type::None) << c.source;
  }
}

}  // namespace

// Mold and form of hand-built cells: the text of every datatype in both
// modes, cycles and deep nesting, object layout, binary bases and encoders.
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include "core/context.h"
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/function.h"
#include "text/binary_text.h"
#include "text/mold.h"

namespace {
using core::Type;
using core::Value;
using text::formText;
using text::moldText;

// A string-family cell of type t holding s.
Value str(std::string_view s, Type t = Type::String) { return core::makeString(s, t); }
Value word(const char* s, Type t = Type::Word) { return core::makeWord(t, s); }
// A block-family cell of type t, with items appended in order.
Value blockOf(std::initializer_list<Value> items, Type t = Type::Block) {
  Value b = core::makeBlock(8, t);
  for (const Value& v : items) core::appendCell(b.u.series, v);
  return b;
}
// A copy of v at another index, still sharing v's series.
Value at(Value v, int32_t index) {
  v.index = index;
  return v;
}
// Builds a tuple from a none cell by setting the type, the part bytes and len. len 0 is allowed
// and molds as "0.0.0".
Value tuple(std::initializer_list<int> parts) {
  Value v = core::makeNone();
  v.type = Type::Tuple;
  int n = 0;
  for (int p : parts) v.u.bytes[n++] = (uint8_t)p;
  v.len = (uint8_t)n;
  return v;
}
// A date with the time flag off and zero time, fraction and zone.
Value date(int y, int m, int d) { return core::makeDate(core::daysFromCivil(y, m, d), false, 0, 0, 0); }
// secs counts seconds from midnight, and zone is in minutes: 60 molds as "+1:00" and -330 as
// "-5:30".
Value dateTime(int y, int m, int d, int64_t secs, int32_t nanos, int32_t zone) {
  return core::makeDate(core::daysFromCivil(y, m, d), true, secs, nanos, zone);
}
// An error cell with the given id and up to two argument strings. A null argument is left out of
// the text.
Value errorWith(const char* id, const char* a1 = nullptr, const char* a2 = nullptr) {
  Value e = core::makeEmptyError();
  e.u.error->id = id;
  e.u.error->args[0] = a1;
  e.u.error->args[1] = a2;
  return e;
}
// A none cell relabelled as type t, with no record behind it. This is how the "without record"
// cases are built.
Value typed(Type t) {
  Value v = core::makeNone();
  v.type = t;
  return v;
}

// One expected pair: mold text and form text for a cell, labelled by what.
struct Case {
  const char* what;
  Value cell;
  std::string mold;
  std::string form;  // "=" when form writes the same text as mold
};

// Checks mold, then form. A form of "=" stands for the mold text, so identical outputs are written
// only once.
void checkCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(moldText(c.cell), c.mold) << c.what;
    EXPECT_EQ(formText(c.cell), c.form == "=" ? c.mold : c.form) << c.what;
  }
}

TEST(Mold, Scalars) {
  // Money counts ten-thousandths and is cut to two places: 15000 is "$1.50" and 12399 is "$1.23".
  // Chars mold with caret escapes, such as tab as ^- and NUL as ^@, but form as the raw byte.
  checkCases({
      {"none", core::makeNone(), "none", "="},
      {"unset", core::makeUnset(), "unset", "="},
      {"true", core::makeLogic(true), "true", "="},
      {"false", core::makeLogic(false), "false", "="},
      {"integer", core::makeInteger(-9223372036854775807LL - 1), "-9223372036854775808", "="},
      {"decimal 1.0", core::makeDecimal(1.0), "1.0", "="},
      {"decimal 0.1", core::makeDecimal(0.1), "0.1", "="},
      {"decimal 100.0", core::makeDecimal(100.0), "100.0", "="},
      {"decimal 1e300", core::makeDecimal(1e300), "1e+300", "="},
      {"decimal 1e20", core::makeDecimal(1e20), "1e+20", "="},
      {"decimal -2.5", core::makeDecimal(-2.5), "-2.5", "="},
      {"char", core::makeChar('a'), "#\"a\"", "a"},
      {"char quote", core::makeChar('"'), "#\"^\"\"", "\""},
      {"char caret", core::makeChar('^'), "#\"^^\"", "^"},
      {"char tab", core::makeChar('\t'), "#\"^-\"", "\t"},
      {"char line feed", core::makeChar('\n'), "#\"^/\"", "\n"},
      {"char NUL", core::makeChar(0), "#\"^@\"", std::string(1, '\0')},
      {"char CR", core::makeChar(13), "#\"^M\"", "\r"},
      {"char ESC", core::makeChar(27), "#\"^[\"", "\x1b"},
      {"char DEL", core::makeChar(127), "#\"^~\"", "\x7f"},
      {"char high", core::makeChar(200), "#\"\xc8\"", "\xc8"},
      {"tuple", tuple({1, 2, 3}), "1.2.3", "="},
      {"tuple of length 0", tuple({}), "0.0.0", "="},
      {"tuple of 10", tuple({1, 2, 3, 4, 5, 6, 7, 8, 9, 255}), "1.2.3.4.5.6.7.8.9.255", "="},
      {"tuple from makeTuple", core::makeTuple(255, 128, 0, 255), "255.128.0", "="},
      {"pair", core::makePair(3, -4), "3x-4", "="},
      {"money", core::makeMoney(15000), "$1.50", "="},
      {"negative money", core::makeMoney(-2500), "-$0.25", "="},
      {"money truncates", core::makeMoney(12399), "$1.23", "="},
      {"money min", core::makeMoney(INT64_MIN), "-$922337203685477.58", "="},
      {"datatype", core::makeDatatype(3), "integer!", "integer"},
      {"port datatype", core::makeDatatype(core::kPortTypeCode), "port!", "port"},
      {"native", typed(Type::Native), "?native", "="},
      {"function without record", typed(Type::Function), "?function", "="},
      {"op", typed(Type::Op), "?", "="},
      {"vector", typed(Type::Vector), "?", "="},
      {"library", typed(Type::Library), "library", "="},
      {"routine", typed(Type::Routine), "routine", "="},
      {"image without record", typed(Type::Image), "make image! []", "="},
  });
}

TEST(Mold, TimesAndDates) {
  // A time is whole seconds plus nanoseconds. 5400 s molds as "1:30" with no zero seconds, and the
  // fraction keeps only the digits it needs: 0.25 s becomes "0:00:00.25".
  checkCases({
      {"1:30", core::makeTime(5400, 0), "1:30", "="},
      {"1:30:05", core::makeTime(5405, 0), "1:30:05", "="},
      {"quarter second", core::makeTime(0, 250000000), "0:00:00.25", "="},
      {"1.5 seconds", core::makeTime(1, 500000000), "0:00:01.5", "="},
      {"negative", core::makeTime(-5400, 0), "-1:30", "="},
      {"negative with fraction", core::makeTime(-1, -500000000), "-0:00:01.5", "="},
      {"negative fraction only", core::makeTime(0, -500000000), "-0:00:00.5", "="},
      {"zero", core::makeTime(0, 0), "0:00", "="},
      {"beyond a day", core::makeTime(100 * 3600, 0), "100:00", "="},
      {"date", date(2000, 1, 1), "1-Jan-2000", "="},
      {"small year", date(5, 12, 31), "31-Dec-0005", "="},
      {"with time and zone", dateTime(2000, 1, 1, 36000, 0, 60), "1-Jan-2000/10:00+1:00", "="},
      {"zone 0", dateTime(2000, 1, 1, 36000, 0, 0), "1-Jan-2000/10:00", "="},
      {"negative zone", dateTime(2000, 1, 1, 36000, 0, -330), "1-Jan-2000/10:00-5:30", "="},
      {"seconds", dateTime(2000, 2, 29, 37815, 0, 0), "29-Feb-2000/10:30:15", "="},
      {"fraction", dateTime(2000, 1, 1, 37815, 250000000, 60), "1-Jan-2000/10:30:15.25+1:00", "="},
      {"midnight", dateTime(1999, 12, 31, 0, 0, 0), "31-Dec-1999/0:00", "="},
  });
  Value noTime = date(2000, 1, 1);
  // The zone is kept in index. Without the time flag, neither a time nor a zone is written.
  noTime.index = 60;  // a zone without the time flag is never written
  EXPECT_EQ(moldText(noTime), "1-Jan-2000");
}

TEST(Mold, Strings) {
  // 50 characters still mold in quotes, while 51 switch to braces.
  std::string fifty(50, 'x'), fiftyOne(51, 'x');
  // In these cases a double quote, three line feeds or a long text switches to braces. Inside
  // braces, a caret and any unbalanced brace get a caret escape.
  checkCases({
      {"plain", str("abc"), "\"abc\"", "abc"},
      {"empty", str(""), "\"\"", ""},
      {"from the index", at(str("abc"), 1), "\"bc\"", "bc"},
      {"index past the end", at(str("abc"), 9), "\"\"", ""},
      {"50 characters", str(fifty), "\"" + fifty + "\"", fifty},
      {"51 characters", str(fiftyOne), "{" + fiftyOne + "}", fiftyOne},
      {"double quote", str("a\"b"), "{a\"b}", "a\"b"},
      {"two line feeds", str("a\nb\nc"), "\"a^/b^/c\"", "a\nb\nc"},
      {"three line feeds", str("a\nb\nc\n"), "{a\nb\nc\n}", "a\nb\nc\n"},
      {"tab", str("a\tb"), "\"a^-b\"", "a\tb"},
      {"controls", str(std::string("\x01\r\x7f^", 4)), "\"^A^M^~^^\"", std::string("\x01\r\x7f^", 4)},
      {"braces in quotes", str("a{b"), "\"a{b\"", "a{b"},
      {"unbalanced braces", str("a{b\""), "{a^{b\"}", "a{b\""},
      {"balanced braces", str("{a}\"b"), "{{a}\"b}", "{a}\"b"},
      {"balanced but unnested", str("}\"{"), "{^}\"^{}", "}\"{"},
      {"braced caret and controls", str(std::string("^\"\t\r", 4)), "{^^\"\t\r}", std::string("^\"\t\r", 4)},
      {"braced NUL", str(std::string("\"\0", 2)), "{\"^@}", std::string("\"\0", 2)},
  });
}

TEST(Mold, OtherStrings) {
  // A file molds with a quoted form when it holds a space, a caret, a quote, a control character,
  // ']' or ';'. An issue molds in brackets when it holds a tab or is six hex digits.
  checkCases({
      {"file", str("a.txt", Type::File), "%a.txt", "a.txt"},
      {"empty file", str("", Type::File), "%", ""},
      {"file with space", str("a b", Type::File), "%\"a b\"", "a b"},
      {"file with caret", str("a^b", Type::File), "%\"a^^b\"", "a^b"},
      {"file with quote", str("a\"b", Type::File), "%\"a^\"b\"", "a\"b"},
      {"file with tab", str("a\tb", Type::File), "%\"a^-b\"", "a\tb"},
      {"file with control", str(std::string("a\0b", 3), Type::File), "%\"a^@b\"", std::string("a\0b", 3)},
      {"file with bracket", str("a]", Type::File), "%\"a]\"", "a]"},
      {"file with semicolon", str("a;b", Type::File), "%\"a;b\"", "a;b"},
      {"file path", str("dir/a-b.r", Type::File), "%dir/a-b.r", "dir/a-b.r"},
      // urls, emails, issues and tags read back unescaped, so they mold unescaped
      {"url", str("http://x.org/a^b", Type::Url), "http://x.org/a^b", "="},
      {"email", str("a@b.c", Type::Email), "a@b.c", "="},
      {"issue", str("abc", Type::Issue), "#abc", "abc"},
      {"issue with tab", str("a\tb", Type::Issue), "#[a\tb]", "a\tb"},
      {"issue of six hex digits", str("FF0000", Type::Issue), "#[FF0000]", "FF0000"},
      {"long issue with a space", str(std::string(31, 'i') + " ", Type::Issue), "#" + std::string(31, 'i') + " ",
       std::string(31, 'i') + " "},
      {"tag", str("a b=\"1\"", Type::Tag), "<a b=\"1\">", "="},
      {"tag with line feed", str("a\nb", Type::Tag), "<a\nb>", "="},
  });
}

TEST(Mold, WordsAndPaths) {
  // A path molds from its first element whatever its index, and elements that are not words mold
  // as "?".
  checkCases({
      {"word", word("abc"), "abc", "="},
      {"set-word", word("abc", Type::SetWord), "abc:", "="},
      {"get-word", word("abc", Type::GetWord), ":abc", "="},
      {"lit-word", word("abc", Type::LitWord), "'abc", "="},
      {"refinement", word("only", Type::Refinement), "/only", "="},
      {"path", blockOf({word("a"), word("b"), core::makeInteger(1)}, Type::Path), "a/b/1", "="},
      {"decorated elements", blockOf({word("a"), word("b", Type::GetWord), word("c", Type::LitWord)}, Type::Path),
       "a/:b/'c", "="},
      {"ending in a colon", blockOf({word("a"), word("b:")}, Type::Path), "a/b:/", "="},
      {"one-word set-path", blockOf({word("a")}, Type::SetPath), "a:", "="},
      {"one-word set-path as a set-word", blockOf({word("$a")}, Type::SetPath), "'$a:", "="},
      {"other elements", blockOf({word("a"), str("s"), core::makeDecimal(1.5)}, Type::Path), "a/?/?", "="},
      {"set-path", blockOf({word("a"), word("b")}, Type::SetPath), "a/b:", "="},
      {"get-path", blockOf({word("a"), word("b")}, Type::GetPath), ":a/b", "="},
      {"lit-path", blockOf({word("a"), word("b")}, Type::LitPath), "'a/b", "="},
      {"path ignores the index", at(blockOf({word("a"), word("b")}, Type::Path), 1), "a/b", "="},
      {"empty path", blockOf({}, Type::Path), "", "="},
      {"empty set-path", blockOf({}, Type::SetPath), ":", "="},
      {"empty get-path", blockOf({}, Type::GetPath), ":", "="},
      {"empty lit-path", blockOf({}, Type::LitPath), "'", "="},
  });
}

TEST(Mold, BlocksAndParens) {
  Value loaded = blockOf({core::makeInteger(1), core::makeInteger(2)});
  // With loadedText set, a non-empty block gets a line feed before its closing bracket.
  loaded.u.series->loadedText = 1;
  Value emptyLoaded = blockOf({});
  emptyLoaded.u.series->loadedText = 1;
  checkCases({
      {"nested", blockOf({core::makeInteger(1), blockOf({core::makeInteger(2), core::makeInteger(3)}), str("a b")}),
       "[1 [2 3] \"a b\"]", "1 2 3 a b"},
      {"empty", blockOf({}), "[]", ""},
      {"from the index", at(blockOf({word("a"), word("b")}), 1), "[b]", "b"},
      {"paren", blockOf({word("a"), str("b")}, Type::Paren), "(a \"b\")", "(a b)"},
      {"paren in a block", blockOf({blockOf({core::makeInteger(1)}, Type::Paren)}), "[(1)]", "(1)"},
      {"block in a paren", blockOf({blockOf({core::makeInteger(1)})}, Type::Paren), "([1])", "(1)"},
      {"loaded text", loaded, "[1 2\n]", "1 2"},
      {"empty loaded text", emptyLoaded, "[]", ""},
  });
}

TEST(Mold, SelfContainingBlocks) {
  Value b = blockOf({core::makeInteger(1)});
  // The block holds itself, so its second element molds as "[...]".
  core::appendCell(b.u.series, b);
  EXPECT_EQ(moldText(b), "[1 [...]]");
  EXPECT_EQ(formText(b), "1 ...");

  Value p = blockOf({core::makeInteger(1)}, Type::Paren);
  core::appendCell(p.u.series, p);
  EXPECT_EQ(moldText(p), "(1 (...))");

  // a holds b, b holds a: the inner a is the cycle, whatever its index.
  Value a = blockOf({word("x")});
  Value inner = blockOf({a});
  core::appendCell(a.u.series, inner);
  // The inner cell pointing back to a is given index 1. The cycle is still found, so it is
  // detected by series and not by position.
  a.u.series->cells()[1].u.series->mutableCells()[0].index = 1;
  EXPECT_EQ(moldText(a), "[x [[...]]]");

  // The same block twice side by side is no cycle.
  Value once = blockOf({core::makeInteger(1)});
  // The same block twice in a row is not nested, so both copies mold in full.
  EXPECT_EQ(moldText(blockOf({once, once})), "[[1] [1]]");
}

// Nesting depth of blocks at which mold gives up.
constexpr int kMoldNestingLimit = 10000;

// nested(1) is [], and each further level wraps the previous one in one more block.
Value nested(int depth) {
  Value v = blockOf({});
  for (int i = 1; i < depth; i++) v = blockOf({v});
  return v;
}

TEST(Mold, DeepNestingRaisesStackOverflow) {
  // At exactly the limit, mold still succeeds: 10000 '[' followed by 10000 ']'.
  std::string expected = std::string(kMoldNestingLimit, '[') + std::string(kMoldNestingLimit, ']');
  EXPECT_EQ(moldText(nested(kMoldNestingLimit)), expected);

  Value tooDeep = nested(kMoldNestingLimit + 1);
  // One more level raises a ScriptError whose id, left in gErrorState, is "stack-overflow".
  EXPECT_THROW(moldText(tooDeep), core::ScriptError);
  EXPECT_STREQ(core::gErrorState.id, "stack-overflow");
  // The failed mold leaves nothing open behind it.
  Value b = blockOf({core::makeInteger(1)});
  core::appendCell(b.u.series, b);
  // Cycle detection still works after the overflow, so no block from the failed mold was left
  // marked open.
  EXPECT_EQ(moldText(b), "[1 [...]]");
}

// The error trace molds values from inside the raise: by then the failed mold
// must have closed everything, or the trace's own mold would overflow again.
std::string gMoldedByHook;
TEST(Mold, RaiseHookCanMoldAfterOverflow) {
  gMoldedByHook.clear();
  auto saved = core::gRaiseHook;
  // The hook runs during the raise and molds a small nested block. The saved hook is put back
  // afterwards.
  core::gRaiseHook = [] { gMoldedByHook = moldText(blockOf({blockOf({core::makeInteger(1)})})); };
  EXPECT_THROW(moldText(nested(kMoldNestingLimit + 1)), core::ScriptError);
  core::gRaiseHook = saved;
  EXPECT_EQ(gMoldedByHook, "[[1]]");
}

// The context's first entry is self, pointing back at the object. The tests show it is never
// molded, and the named fields follow in order.
Value objectOf(std::initializer_list<std::pair<const char*, Value>> fields) {
  core::Context* c = core::newContext(nullptr);
  core::appendEntry(c, core::intern("self"), core::makeObject(c));
  for (const auto& [name, v] : fields) core::appendEntry(c, core::intern(name), v);
  return core::makeObject(c);
}

TEST(Mold, Objects) {
  Value o = objectOf({{"a", core::makeInteger(1)}, {"w", word("name")}, {"s", str("x y")}});
  // Fields are indented four spaces and end with a line feed. A word field molds as a lit-word.
  // Form writes strings unquoted, but the layout stays the same.
  EXPECT_EQ(moldText(o), "make object! [\n    a: 1\n    w: 'name\n    s: \"x y\"\n]");
  EXPECT_EQ(formText(o), "make object! [\n    a: 1\n    w: 'name\n    s: x y\n]");
  EXPECT_EQ(moldText(objectOf({})), "make object! [\n]");

  Value outer = objectOf({{"inner", objectOf({{"b", core::makeInteger(2)}})}});
  EXPECT_EQ(moldText(outer), "make object! [\n    inner: make object! [\n        b: 2\n    ]\n]");
  // Inside a block, the object's fields are indented one level deeper than the opening text.
  EXPECT_EQ(moldText(blockOf({objectOf({{"c", core::makeInteger(3)}})})),
            "[make object! [\n        c: 3\n    ]]");
}

TEST(Mold, SelfReferringObjects) {
  Value o = objectOf({{"a", core::makeInteger(1)}});
  // The object now holds itself, and the repeat molds as "make object! [...]".
  core::appendEntry(o.u.context, core::intern("me"), o);
  EXPECT_EQ(moldText(o), "make object! [\n    a: 1\n    me: make object! [...]\n]");

  // An object reached again through a block.
  Value holder = blockOf({});
  Value p = objectOf({{"list", holder}});
  core::appendCell(holder.u.series, p);
  // The cycle through the block is caught as well.
  EXPECT_EQ(moldText(p), "make object! [\n    list: [make object! [...]]\n]");

  // A self field spelled differently is an ordinary field.
  Value upper = objectOf({});
  // Only the exact spelling "self" is hidden; "Self" is shown like any other field.
  core::appendEntry(upper.u.context, core::intern("Self"), core::makeInteger(7));
  EXPECT_EQ(moldText(upper), "make object! [\n    Self: 7\n]");
}

TEST(Mold, Functions) {
  // A bare function record on the collected heap, with only spec and body set.
  auto* f = core::gcNew<eval::FunctionRecord>();
  f->spec = blockOf({word("a")});
  f->body = blockOf({word("print"), word("a")});
  // Mold and form both write the function as func, then its spec block, then its body block.
  Value fn = core::makeFunctionValue(Type::Function, f);
  EXPECT_EQ(moldText(fn), "func [a][print a]");
  EXPECT_EQ(formText(fn), "func [a][print a]");
}

TEST(Mold, Errors) {
  checkCases({
      {"error native", core::makeEmptyError(), "make error! \"\"", "="},
      {"id only", errorWith("zero-divide"), "make error! \"zero-divide\"", "="},
      {"id and args", errorWith("no-value", "not-defined", "x"), "make error! \"no-value not-defined x\"", "="},
      {"quote in an arg", errorWith("invalid-arg", "a\"b^"), "make error! \"invalid-arg a^\"b^^\"", "="},
  });
}

TEST(Mold, Bitsets) {
  Value b = core::makeBitset();
  // Bytes 1 to 30 stay zero, so mold writes 81, 60 zeros and FF.
  b.u.series->bytes()[0] = 0x81;
  b.u.series->bytes()[31] = 0xFF;
  EXPECT_EQ(moldText(b), "make bitset! #{\n81" + std::string(60, '0') + "FF\n}");
  // The 32-byte bitset ends with a line feed before '}', but with length 2 the closing line feed
  // is left out.
  b.u.series->length = 2;  // fewer than 32 bytes: no closing line feed
  EXPECT_EQ(formText(b), "make bitset! #{\n8100}");
}

// Sets system/options/binary-base in a fresh global context.
class BinaryBase : public ::testing::Test {
 protected:
  // Each test gets a fresh global context, and TearDown restores the saved one so other tests see
  // the original.
  void SetUp() override {
    saved_ = eval::gEval.global;
    eval::gEval.global = core::newContext(nullptr);
  }
  void TearDown() override { eval::gEval.global = saved_; }
  void setBase(const Value& base) {
    Value options = objectOf({{"binary-base", base}});
    // system is an object with an options object holding binary-base.
    core::putEntry(eval::gEval.global, "system", objectOf({{"options", options}}));
  }
  core::Context* saved_ = nullptr;
};

Value bytesOf(std::initializer_list<uint8_t> bytes) { return core::makeBinary(std::data(bytes), bytes.size()); }

// A binary whose bytes are 0, 1, 2, …, n-1 (mod 256).
Value countingBytes(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; i++) s += (char)i;
  return core::makeBinary(s.data(), s.size());
}

// Base 8, a decimal 64.0, and a system that is not an object all fall back to base 16.
TEST_F(BinaryBase, SixteenWhenAbsentOrOdd) {
  Value b = bytesOf({0x0A, 0x1B, 0xFF});
  EXPECT_EQ(moldText(b), "#{0A1BFF}");
  EXPECT_EQ(formText(at(b, 1)), "#{1BFF}");
  setBase(core::makeInteger(8));
  EXPECT_EQ(moldText(b), "#{0A1BFF}");
  setBase(core::makeDecimal(64.0));
  EXPECT_EQ(moldText(b), "#{0A1BFF}");
  core::putEntry(eval::gEval.global, "system", core::makeInteger(1));
  EXPECT_EQ(moldText(b), "#{0A1BFF}");
}

TEST_F(BinaryBase, TwoAndSixtyFour) {
  setBase(core::makeInteger(2));
  // Base 2 writes eight bits per byte, high bit first.
  EXPECT_EQ(moldText(bytesOf({0x01, 0x80})), "2#{0000000110000000}");
  setBase(core::makeInteger(64));
  EXPECT_EQ(moldText(bytesOf({1, 2, 3})), "64#{AQID}");
  EXPECT_EQ(moldText(bytesOf({})), "64#{}");

  // 48 bytes make exactly 64 base-64 characters, which fit on one line with no line feeds.
  std::string line48 = text::encodeBase64(countingBytes(48).u.series->bytes(), 48);
  ASSERT_EQ(line48.size(), 64u);
  EXPECT_EQ(moldText(countingBytes(48)), "64#{" + line48 + "}");

  Value sixty = countingBytes(60);
  std::string all = text::encodeBase64(sixty.u.series->bytes(), 60);
  ASSERT_EQ(all.size(), 80u);
  // 60 bytes make 80 characters. Past 64 the text is broken into 64-character lines, each on its
  // own line inside the braces.
  EXPECT_EQ(moldText(sixty), "64#{\n" + all.substr(0, 64) + "\n" + all.substr(64) + "\n}");

  Value ninetySix = countingBytes(96);  // exactly two full lines
  std::string two = text::encodeBase64(ninetySix.u.series->bytes(), 96);
  // 96 bytes make 128 characters, two full lines, laid out the same way.
  EXPECT_EQ(moldText(ninetySix), "64#{\n" + two.substr(0, 64) + "\n" + two.substr(64) + "\n}");
}

TEST(BinaryText, Encoders) {
  const struct {
    std::string in, base64, base2, base16;
  } cases[] = {
      {"", "", "", ""},
      {"f", "Zg==", "01100110", "66"},
      {"fo", "Zm8=", "0110011001101111", "666F"},
      {"foo", "Zm9v", "011001100110111101101111", "666F6F"},
      {"foob", "Zm9vYg==", "01100110011011110110111101100010", "666F6F62"},
      {std::string("\xff\xfe\x00", 3), "//4A", "111111111111111000000000", "FFFE00"},
  };
  // Base 64 pads the last group with '=' (1 byte gives two '=', 2 bytes give one), base 16 is
  // uppercase, and base 2 gives eight digits per byte.
  for (const auto& c : cases) {
    auto* p = reinterpret_cast<const uint8_t*>(c.in.data());
    EXPECT_EQ(text::encodeBase64(p, c.in.size()), c.base64) << c.in;
    EXPECT_EQ(text::encodeBase2(p, c.in.size()), c.base2) << c.in;
    EXPECT_EQ(text::encodeBase16(p, c.in.size()), c.base16) << c.in;
  }
  // 6 bytes are two whole 3-byte groups, so there is no padding.
  EXPECT_EQ(text::encodeBase64(reinterpret_cast<const uint8_t*>("foobar"), 6), "Zm9vYmFy");
}

TEST(Mold, ToStringValue) {
  Value s = text::moldToString(str("a b"), text::MoldMode::Mold);
  ASSERT_EQ(s.type, Type::String);
  EXPECT_EQ(s.index, 0);
  EXPECT_EQ(s.u.series->view(), "\"a b\"");
  // moldToString returns a string at index 0 whose storage has a NUL just past its length.
  EXPECT_EQ(s.u.series->chars()[s.u.series->length], '\0');
}

}  // namespace

// Conversions: the `to` native, the to-* natives and one converter per target
// datatype. Unsupported sources give the target's default value rather than
// an error; what raises is text that a number, money, date, time, pair or
// tuple conversion cannot read whole, tuples of more than ten elements and
// blocks that are no date.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <strings.h>
#include <string>
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/object.h"
#include "eval/registry.h"
#include "image/image_hooks.h"
#include "natives/arith.h"
#include "natives/convert.h"
#include "natives/series.h"
#include "text/mold.h"
#include "text/scan.h"
#include "text/scan_chars.h"

namespace natives {
using core::ElemKind;
using core::Series;
using core::Type;

namespace {

// toDatatype's name search runs codes 0 through this value inclusive, so a datatype whose code is
// above it can only be found through a word that holds it.
constexpr int kLastNamedDatatype = 34;  // to datatype! matches names of codes 0..34
constexpr int64_t kNanosPerSecond = 1000000000;
// For example, $1.50 is stored as 15000 and $0.01 as 100.
constexpr int64_t kMoneyUnit = 10000;     // money is held in ten-thousandths
constexpr int64_t kSecondsPerDay = 86400;

// ---- Reading numbers from text -------------------------------------------

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// integer: blanks [sign] digits. Saturates at the 64-bit range. False (and
// `p` unchanged) when no digit follows.
bool readInteger(const char*& p, const char* end, int64_t& out) {
  // The scan works on the copy `q`, so the caller's `p` moves only once a digit has been read.
  const char* q = p;
  while (q < end && isBlank(*q)) q++;
  bool negative = false;
  if (q < end && (*q == '+' || *q == '-')) negative = *q++ == '-';
  if (q == end || !isDigit(*q)) return false;
  // The magnitude of INT64_MIN is one more than INT64_MAX, so a negative number may reach
  // 9223372036854775808 before it saturates.
  uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
  uint64_t n = 0;
  for (; q < end && isDigit(*q); q++) {  // checked before n * 10 + d could wrap
    uint64_t d = uint64_t(*q - '0');
    // Once `n` equals the limit, the test stays true for every later digit, so
    // "99999999999999999999" ends at INT64_MAX and "-99999999999999999999" at INT64_MIN.
    n = n > (limit - d) / 10 ? limit : n * 10 + d;
  }
  // The negation is done in unsigned arithmetic, so a magnitude of 2^63 maps onto INT64_MIN
  // without a signed overflow.
  out = negative ? (int64_t)(0 - n) : (int64_t)n;
  // `p` is left at the first character after the digits; callers check that what follows is an
  // 'x', a '/' or blank text.
  p = q;
  return true;
}

bool isBlankText(std::string_view t) {
  // Empty text counts as blank, since all_of holds over no characters.
  return std::all_of(t.begin(), t.end(), [](char c) { return text::isSpace((uint8_t)c); });
}

// Text that a conversion to `target` cannot read: invalid-arg naming the
// target datatype, with the text.
[[noreturn]] void raiseUnreadable(Type target, std::string_view t) {
  core::raiseError("invalid-arg", core::typeName((int)target), core::gcStrdup(std::string(t).c_str()));
}

// The literal that makes up the whole text (white space around it allowed),
// or unset when the text holds no value or more than one.
Value wholeLiteral(std::string_view t) {
  const char* p = t.data();
  const char* end = p + t.size();
  Value v = text::scanValue(p, end);
  // scanValue advances `p` past one value, and anything it leaves must be blank: "12 13" leaves "
  // 13", so the result is unset, which no accepted list contains.
  return isBlankText(std::string_view(p, (size_t)(end - p))) ? v : core::makeUnset();
}

// The literal of the whole text when its type is one of `accepted`; else
// raises as text that `target` cannot read.
Value readWhole(Type target, std::string_view t, std::initializer_list<Type> accepted) {
  // For example, to-integer "1.5" scans a decimal, which {Integer} does not accept, so it raises
  // rather than truncating.
  Value v = wholeLiteral(t);
  for (Type a : accepted)
    if (v.type == a) return v;
  // raiseUnreadable does not return, so control never falls off the end of this function.
  raiseUnreadable(target, t);
}

std::string formed(const Value& v) { return text::formText(v); }

// For example, 300 becomes 255 and -5 becomes 0.
uint8_t clampByte(int64_t n) { return (uint8_t)std::clamp<int64_t>(n, 0, 255); }

// ---- Converters, one per target ------------------------------------------

Value toInteger(const Value& v) {
  // Each source gives up one part: a pair its x, a time its whole seconds with the nanoseconds
  // dropped, and money its whole units, truncated toward zero by the division, so 129900 ($12.99)
  // gives 12.
  switch (v.type) {
    case Type::Integer: return v;
    case Type::Logic: return core::makeInteger(v.u.flag ? 1 : 0);
    case Type::Decimal: return core::makeInteger(truncateSaturating(v.u.d));
    case Type::Char: return core::makeInteger(v.u.bytes[0]);
    case Type::Pair: return core::makeInteger(v.u.pair.x);
    case Type::Time: return core::makeInteger(v.u.time.seconds);
    case Type::Money: return core::makeInteger(v.u.i / kMoneyUnit);
    // Only an integer literal is accepted, so text such as "12abc" or "1.5" raises.
    case Type::String: return readWhole(Type::Integer, core::textOf(v), {Type::Integer});
    default: return core::makeInteger(0);
  }
}

Value toDecimal(const Value& v) {
  switch (v.type) {
    case Type::Decimal: return v;
    case Type::Integer: return core::makeDecimal((double)v.u.i);
    // The seconds and nanoseconds are joined into one number, so a time of 3600 seconds and
    // 500000000 nanoseconds gives 3600.5.
    case Type::Time: return core::makeDecimal((double)v.u.time.seconds + (double)v.u.time.nanos / 1e9);
    case Type::Money: return core::makeDecimal((double)v.u.i / (double)kMoneyUnit);
    // An integer literal is also accepted; the recursive call turns it into a decimal, so "3"
    // gives 3.0.
    case Type::String: return toDecimal(readWhole(Type::Decimal, core::textOf(v), {Type::Decimal, Type::Integer}));
    default: return core::makeDecimal(0.0);
  }
}

Value toChar(const Value& v) {
  switch (v.type) {
    case Type::Char: return v;
    // The cast keeps only the low byte, so 321 gives char 65.
    case Type::Integer: return core::makeChar((uint8_t)v.u.i);
    case Type::String: {
      std::string_view t = core::textOf(v);
      // Only the first byte from the text's position is taken; empty text gives char 0.
      return core::makeChar(t.empty() ? 0 : (uint8_t)t[0]);
    }
    default: return core::makeChar(0);
  }
}

// A tuple of n components; shorter than four carries 255 in its fourth byte,
// and one or two components are padded to three.
Value tupleOf(const uint8_t* bytes, int n) {
  // The none value is retyped as a tuple, and only the first `n` bytes are copied over it.
  Value out = core::makeNone();
  out.type = Type::Tuple;
  n = std::clamp(n, 0, core::kMaxTupleLength);
  std::memcpy(out.u.bytes, bytes, (size_t)n);
  // A count of 0 is left at 0; only one or two components are padded up to three.
  if (n > 0 && n < 3) n = 3;
  if (n < 4) out.u.bytes[3] = 255;
  out.len = (uint8_t)n;
  return out;
}

Value toTuple(const Value& v) {
  // Zero-filled, so every component that a case below does not write is 0.
  uint8_t b[core::kMaxTupleLength] = {};
  switch (v.type) {
    case Type::Tuple: return v;
    case Type::Integer:
    case Type::Decimal:
    case Type::Char: {
      uint32_t n = (uint32_t)elementNumber(v);
      return core::makeTuple((uint8_t)(n >> 24), (uint8_t)(n >> 16), (uint8_t)(n >> 8), (uint8_t)n);
    }
    // Each coordinate keeps only its low byte, so 300x2 gives a first component of 44.
    case Type::Pair: return core::makeTuple((uint8_t)v.u.pair.x, (uint8_t)v.u.pair.y, 0, 255);
    case Type::String: {
      std::string_view t = core::textOf(v);
      const char* p = t.data();
      const char* end = p + t.size();
      while (p < end && text::isSpace((uint8_t)*p)) p++;
      int n = 0;  // numbers read; those past the tenth are passed over
      // Each run of digits is one component, and a dot continues the loop, so "1.2.3" gives n = 3.
      while (p < end && isDigit(*p)) {
        int64_t c = 0;
        // The running value is capped at 256, so a long run of digits cannot overflow; clampByte
        // then turns any value above 255 into 255.
        for (; p < end && isDigit(*p); p++) c = std::min<int64_t>(c * 10 + (*p - '0'), 256);
        if (n < core::kMaxTupleLength) b[n] = clampByte(c);
        n++;
        if (p == end || *p != '.') break;
        p++;
      }
      // Text with no number, or with anything but blanks after the last one, such as "1.2x",
      // raises.
      if (n == 0 || !isBlankText(std::string_view(p, (size_t)(end - p)))) raiseUnreadable(Type::Tuple, t);
      return tupleOf(b, n);
    }
    case Type::Binary: {
      const Series* s = v.u.series;
      // Only the first four bytes are read; a negative length is treated as 0.
      size_t n = s->length < 4 ? (size_t)std::max(s->length, 0) : 4;
      std::memcpy(b, s->bytes(), n);
      if (n == 4) return core::makeTuple(b[0], b[1], b[2], b[3]);
      // Fewer than four bytes still give three components, the missing ones 0, so #{01} gives
      // 1.0.0.
      return tupleOf(b, 3);
    }
    case Type::Block:
    case Type::Paren: {
      int32_t n = core::seriesRemaining(v);
      // Each element's number is clamped to a byte, so [1 300 -2] gives 1.255.0.
      if (n > core::kMaxTupleLength) core::raiseError("out-of-range", "11");
      const Value* e = core::blockAt(v);
      for (int32_t i = 0; i < n; i++) b[i] = clampByte(elementNumber(e[i]));
      return tupleOf(b, n);
    }
    // Any other source gives four zero components.
    default: return tupleOf(b, 4);
  }
}

Value toPair(const Value& v) {
  switch (v.type) {
    case Type::Pair: return v;
    case Type::Integer: return core::makePair(v.u.i, v.u.i);
    case Type::Decimal:
    case Type::Char: {
      // A decimal goes through elementNumber, so it is rounded by roundHalfAway before it fills
      // both coordinates.
      int64_t n = elementNumber(v);
      return core::makePair(n, n);
    }
    case Type::Tuple: return core::makePair(v.u.bytes[0], v.u.bytes[1]);
    case Type::String: {
      std::string_view t = core::textOf(v);
      const char* p = t.data();
      const char* end = p + t.size();
      int64_t x = 0, y;
      // "10x20" gives 10x20, "5" gives 5x5, and "3x" raises because no digit follows the x;
      // readInteger skips blanks, so "3x 4" is read.
      if (!readInteger(p, end, x)) raiseUnreadable(Type::Pair, t);
      y = x;
      if (p < end && (*p == 'x' || *p == 'X')) {
        p++;
        if (!readInteger(p, end, y)) raiseUnreadable(Type::Pair, t);
      }
      // Trailing text other than blanks, as in "3x4 z", raises.
      if (!isBlankText(std::string_view(p, (size_t)(end - p)))) raiseUnreadable(Type::Pair, t);
      return core::makePair(x, y);
    }
    case Type::Block:
    case Type::Paren: {
      int32_t n = core::seriesRemaining(v);
      const Value* e = core::blockAt(v);
      // [7] gives 7x7 and [] gives 0x0; elements after the second are ignored.
      int64_t x = n > 0 ? elementNumber(e[0]) : 0;
      return core::makePair(x, n > 1 ? elementNumber(e[1]) : x);
    }
    default: return core::makePair(0, 0);
  }
}

Value toBinary(const Value& v) {
  switch (v.type) {
    case Type::Binary: return v;
    case Type::String: {
      std::string_view t = core::textOf(v);
      return core::makeBinary(t.data(), t.size());
    }
    case Type::Char: return core::makeBinary(v.u.bytes, 1);
    case Type::Tuple: return core::makeBinary(v.u.bytes, v.len);
    default: {
      // Any other source becomes the bytes of its formed text, so the integer 12 gives #{3132}.
      std::string t = formed(v);
      return core::makeBinary(t.data(), t.size());
    }
  }
}

Value toBlock(const Value& v) {
  switch (v.type) {
    // A block comes back as the same value, series and position included.
    case Type::Block: return v;
    case Type::String: {
      Value out = text::scanText(core::textOf(v));
      out.u.series->loadedText = 0;
      return out;
    }
    case Type::Binary: {
      const Series* s = v.u.series;
      int32_t pos = core::seriesPos(v);
      // Only the bytes from the binary's position to its tail are scanned.
      return text::scanText(std::string_view(s->chars() + pos, (size_t)(s->length - pos)));
    }
    default: {
      Value out = core::makeBlock();
      // Any other value is wrapped as the only element of a new block.
      core::appendCell(out.u.series, v);
      return out;
    }
  }
}

Value toParen(const Value& v) {
  Value out = v;
  // A block or paren keeps its series and position and only changes type, so the result shares its
  // cells with the source.
  if (v.type == Type::Block || v.type == Type::Paren) {
    out.type = Type::Paren;
    return out;
  }
  out = core::makeBlock(1, Type::Paren);
  core::appendCell(out.u.series, v);
  return out;
}

Value toWordKind(Type t, const Value& v) {
  // Any word type keeps its symbol and takes the target type.
  if (core::isWordType(v.type)) return core::makeWordSym(t, v.u.word.sym);
  // Only a word target reads a string's text directly; other targets from a string, and every
  // other source, go through its formed text.
  if (t == Type::Word && v.type == Type::String) {
    std::string_view s = core::textOf(v);
    return core::makeWord(t, s.data(), s.size());
  }
  std::string s = formed(v);
  return core::makeWord(t, s.data(), s.size());
}

bool allDigits(std::string_view s) {
  // Empty text is not all digits, so an empty piece is never read as a number.
  return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
}

Value toPathKind(Type t, const Value& v) {
  if (v.type == Type::Block || v.type == Type::Paren) {
    // A block's cells from its position are copied, so the path does not share them with the
    // block.
    Series* s = core::copySeriesPart(v.u.series, core::seriesPos(v), core::seriesRemaining(v));
    return core::makeSeriesValue(t, s);
  }
  Value out = core::makeBlock(4, t);
  if (core::isWordType(v.type)) {
    // A word of any kind becomes a one-element path holding a plain word with the same symbol.
    core::appendCell(out.u.series, core::makeWordSym(Type::Word, v.u.word.sym));
  } else if (v.type == Type::String) {
    std::string_view rest = core::textOf(v);
    while (!rest.empty()) {
      size_t slash = rest.find('/');
      std::string_view piece = rest.substr(0, slash);
      // The text is split at each '/', and empty pieces are dropped, so "a//b/2" gives a path of
      // a, b and the integer 2.
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
      if (piece.empty()) continue;
      if (allDigits(piece)) {
        const char* p = piece.data();
        int64_t n = 0;
        // allDigits has already been checked, so this read succeeds; a run of digits too long for
        // 64 bits saturates.
        readInteger(p, p + piece.size(), n);
        core::appendCell(out.u.series, core::makeInteger(n));
      } else {
        core::appendCell(out.u.series, core::makeWord(Type::Word, piece.data(), piece.size()));
      }
    }
  }
  // Any other source gives an empty path.
  return out;
}

// A datatype stays itself; anything else is looked up by its formed text,
// first as a word holding a datatype, then among the type names.
Value toDatatype(const Value& v) {
  if (v.type == Type::Datatype) return v;
  std::string name = formed(v);
  // The formed text is interned and looked up in the current context chain; the found value is
  // used only when it holds a datatype.
  if (Value* found = core::findInChain(eval::gEval.current, core::intern(name)))
    if (found->type == Type::Datatype) return *found;
  for (int code = 0; code <= kLastNamedDatatype; code++)
    if (strcasecmp(core::typeName(code), name.c_str()) == 0) return core::makeDatatype(code);
  // A name that matches nothing gives the datatype for code None.
  return core::makeDatatype((int)Type::None);
}

Value toTime(const Value& v) {
  switch (v.type) {
    case Type::Time: return v;
    case Type::String: return readWhole(Type::Time, core::textOf(v), {Type::Time});
    case Type::Integer: return core::makeTime(v.u.i, 0);
    case Type::Decimal: {
      // floor is taken rather than truncation, so -1.25 gives -2 seconds plus 750000000
      // nanoseconds.
      double whole = std::floor(v.u.d);
      int64_t seconds = truncateSaturating(whole);
      int64_t nanos = roundHalfAway((v.u.d - whole) * 1e9);
      // When the fraction rounds to a full second, as it does for 1.9999999999, it carries into
      // the seconds, giving 2 seconds and 0 nanoseconds.
      if (nanos >= kNanosPerSecond) seconds++, nanos -= kNanosPerSecond;
      return core::makeTime(seconds, (int32_t)nanos);
    }
    default: return core::makeTime(0, 0);
  }
}

Value epochDate() { return core::makeDate(0, false, 0, 0, 0); }

Value toDate(const Value& v) {
  switch (v.type) {
    case Type::Date: return v;
    case Type::String: return readWhole(Type::Date, core::textOf(v), {Type::Date});
    // An integer is taken as a day number, and the result has no time.
    case Type::Integer: return core::makeDate(v.u.i, false, 0, 0, 0);
    case Type::Block:
    case Type::Paren: {
      Value out;
      if (!dateFromBlock(v, out)) core::raiseError("invalid-arg", "date");
      return out;
    }
    default: return epochDate();
  }
}

// Money from a whole number of hundredths; amounts beyond the 64-bit range
// saturate at the nearest limit, as money literals do.
int64_t moneyFromHundredths(double hundredths) {
  // With money in ten-thousandths, kPerHundredth is 100 and kLimit is INT64_MAX / 100, so no
  // product below the limit overflows.
  constexpr int64_t kPerHundredth = kMoneyUnit / 100;
  constexpr double kLimit = 9223372036854775807.0 / kPerHundredth;
  if (std::isnan(hundredths)) return 0;
  if (hundredths >= kLimit) return INT64_MAX;
  if (hundredths <= -kLimit) return INT64_MIN;
  // Callers pass a value already rounded to a whole number, so the cast drops no fraction: 1.236
  // rounds to 124 hundredths and gives 12400.
  return (int64_t)hundredths * kPerHundredth;
}

Value toMoney(const Value& v) {
  switch (v.type) {
    case Type::Money: return v;
    // An integer or decimal literal is converted in turn by the recursive call, so "3" gives
    // 30000.
    case Type::String: return toMoney(readWhole(Type::Money, core::textOf(v), {Type::Money, Type::Decimal, Type::Integer}));
    case Type::Integer: {
      int64_t amount;
      // When multiplying by the unit overflows, the amount saturates at the limit with the
      // integer's sign.
      if (__builtin_mul_overflow(v.u.i, kMoneyUnit, &amount)) amount = v.u.i < 0 ? INT64_MIN : INT64_MAX;
      return core::makeMoney(amount);
    }
    case Type::Decimal: return core::makeMoney(moneyFromHundredths(std::round(v.u.d * 100)));
    default: return core::makeMoney(0);
  }
}

// The bitset of a value, read as the `charset` native reads it.
Value charsetOf(const Value& v) {
  // The native is looked up in the registry on each call, and the conversion raises when no
  // charset implementation exists.
  eval::NativeFn charset = eval::nativeRowImpl(eval::findNativeRow("charset"));
  if (!charset) core::raiseError("native-not-implemented", "charset");
  Value out = core::makeNone();
  Value arg = v;
  // The native is called with the copied value as its one argument, and its result is returned.
  charset(out, &arg, 1);
  return out;
}

}  // namespace

int64_t elementNumber(const Value& v) {
  switch (v.type) {
    case Type::Integer: return v.u.i;
    // A decimal is rounded by roundHalfAway; any other type, including text, counts as 0.
    case Type::Decimal: return roundHalfAway(v.u.d);
    case Type::Char: return v.u.bytes[0];
    default: return 0;
  }
}

Value formedAs(Type t, const Value& v) {
  // The formed string's value is returned under type `t`, so the new value uses the series built
  // for the formed text.
  Value out = text::moldToString(v, text::MoldMode::Form);
  out.type = t;
  return out;
}

bool dateFromBlock(const Value& block, Value& out) {
  constexpr int kMinElements = 3, kMaxElements = 5, kMaxYear = 9999, kYearThreshold = 99;
  int32_t n = core::seriesRemaining(block);
  // Only three to five elements are accepted: day, month and year, then optionally a time, then a
  // zone given as a time.
  if (n < kMinElements || n > kMaxElements) return false;
  const Value* e = core::blockAt(block);
  int64_t first = elementNumber(e[0]), month = elementNumber(e[1]), third = elementNumber(e[2]);
  // A first element above 99 is the year and the third is the day; otherwise the first is the day
  // and the third the year. The day itself is not range-checked here.
  int64_t year = first > kYearThreshold ? first : third;
  int64_t day = first > kYearThreshold ? third : first;
  if (month < 1 || month > 12 || year < 0 || year > kMaxYear) return false;
  int64_t dayNumber = core::daysFromCivil(year, month, day);
  if (n == kMinElements) {
    out = core::makeDate(dayNumber, false, 0, 0, 0);
    return true;
  }
  // A fourth element that is not a time, or a fifth that is not one, makes the block no date.
  if (e[3].type != Type::Time || (n == kMaxElements && e[4].type != Type::Time)) return false;
  int64_t seconds = e[3].u.time.seconds;
  // This is floor division by a day: -3600 seconds moves back to the day before and leaves 82800
  // seconds, while 90000 moves forward one day and leaves 3600.
  dayNumber += seconds / kSecondsPerDay - (seconds % kSecondsPerDay < 0 ? 1 : 0);
  seconds = (seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
  // The zone field holds 32 bits of minutes; a zone beyond that fails
  // rather than wrapping round to some other offset.
  int64_t zone = n == kMaxElements ? e[4].u.time.seconds / 60 : 0;
  // The zone is the fifth element's seconds divided by 60, truncated, so a time of 5400 seconds
  // gives a zone of 90 minutes.
  if (zone < INT32_MIN || zone > INT32_MAX) return false;
  out = core::makeDate(dayNumber, true, seconds, 0, (int32_t)zone);
  return true;
}

Value convertTo(int code, const Value& v) {
  Type t = (Type)code;
  switch (t) {
    // Logic comes from the value's truth rather than from its type, so it is defined for every
    // source.
    case Type::Logic: return core::makeLogic(core::isTrue(v));
    case Type::Integer: return toInteger(v);
    case Type::Decimal: return toDecimal(v);
    case Type::Char: return toChar(v);
    case Type::Tuple: return toTuple(v);
    case Type::Pair: return toPair(v);
    // A string source is returned as is; every other value becomes its formed text.
    case Type::String: return v.type == Type::String ? v : formedAs(Type::String, v);
    case Type::Binary: return toBinary(v);
    case Type::Block: return toBlock(v);
    case Type::Paren: return toParen(v);
    case Type::Word:
    case Type::SetWord:
    case Type::GetWord:
    case Type::LitWord:
    case Type::Refinement: return toWordKind(t, v);
    case Type::Path:
    case Type::SetPath:
    case Type::GetPath:
    case Type::LitPath: return toPathKind(t, v);
    case Type::File:
      if (v.type == Type::File) return v;
      // A string's text is copied into a new file value, while any other source is formed.
      if (v.type == Type::String) return core::makeString(core::textOf(v), Type::File);
      return formedAs(Type::File, v);
    case Type::Url:
    case Type::Email: return v.type == t ? v : formedAs(t, v);
    case Type::Issue:
    // Issue and tag are formed even when the source already has that type.
    case Type::Tag: return formedAs(t, v);
    // Only a block is used as a spec; any other source builds an object from a none spec.
    case Type::Object: return eval::makeObjectFromSpec(v.type == Type::Block ? v : core::makeNone(), nullptr);
    case Type::Datatype: return toDatatype(v);
    case Type::Time: return toTime(v);
    case Type::Date: return toDate(v);
    case Type::Money: return toMoney(v);
    case Type::Image:
      // Only an object is rendered, and that needs the image hook's renderFace; any other value is
      // returned unchanged.
      if (v.type != Type::Object) return v;
      if (!image::imageHooks().renderFace) raiseUnavailable("image!");
      return image::imageHooks().renderFace(v);
    case Type::Bitset: return v.type == Type::Bitset ? v : charsetOf(v);
    // Target codes that have no case here return the value unchanged.
    default: return v;
  }
}

namespace {

// to type value: a value that is not a datatype leaves the value unchanged.
void nTo(Value& out, Value* args, int) {
  // args[0] is the target and args[1] the value.
  out = args[0].type == Type::Datatype ? convertTo(args[0].u.code, args[1]) : args[1];
}

template <Type T>
void nToType(Value& out, Value* args, int) {
  // The template argument fixes the target, so each to-* native is `to` with its datatype already
  // chosen.
  out = convertTo((int)T, args[0]);
}

// to-hash, to-list, to-map and to-typeset all produce blocks.
const eval::NativeImpl kToNatives[] = {
    {"to", nTo},
    {"to-integer", nToType<Type::Integer>},
    {"to-decimal", nToType<Type::Decimal>},
    {"to-string", nToType<Type::String>},
    {"to-block", nToType<Type::Block>},
    {"to-binary", nToType<Type::Binary>},
    {"to-char", nToType<Type::Char>},
    {"to-logic", nToType<Type::Logic>},
    {"to-word", nToType<Type::Word>},
    {"to-lit-word", nToType<Type::LitWord>},
    {"to-set-word", nToType<Type::SetWord>},
    {"to-get-word", nToType<Type::GetWord>},
    {"to-refinement", nToType<Type::Refinement>},
    {"to-file", nToType<Type::File>},
    {"to-tuple", nToType<Type::Tuple>},
    {"to-pair", nToType<Type::Pair>},
    {"to-path", nToType<Type::Path>},
    {"to-set-path", nToType<Type::SetPath>},
    {"to-get-path", nToType<Type::GetPath>},
    {"to-lit-path", nToType<Type::LitPath>},
    {"to-datatype", nToType<Type::Datatype>},
    {"to-date", nToType<Type::Date>},
    {"to-time", nToType<Type::Time>},
    {"to-money", nToType<Type::Money>},
    {"to-email", nToType<Type::Email>},
    {"to-url", nToType<Type::Url>},
    {"to-tag", nToType<Type::Tag>},
    {"to-issue", nToType<Type::Issue>},
    {"to-object", nToType<Type::Object>},
    {"to-paren", nToType<Type::Paren>},
    {"to-bitset", nToType<Type::Bitset>},
    {"to-hash", nToType<Type::Block>},
    {"to-list", nToType<Type::Block>},
    {"to-map", nToType<Type::Block>},
    {"to-typeset", nToType<Type::Block>},
};
NATIVE_LIST(kToNatives);

}  // namespace
}  // namespace natives

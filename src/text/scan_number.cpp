// Number-shaped literals: integers, decimals, times, dates, pairs, tuples and
// money. Digit runs saturate instead of overflowing; every reader works on
// the [p, end) range directly, so no token is copied.
#include "text/scan_number.h"
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <string>
#include "text/scan_chars.h"

namespace text {
using core::Value;

namespace {

constexpr int kNanoDigits = 9;
// A date's time of day is kept in nanoseconds in 64 bits; longer times of
// day are clamped to this many seconds.
constexpr uint64_t kMaxTimeOfDaySeconds = INT64_MAX / 1000000000 - 1;
constexpr int64_t kMoneyScale = 10000;   // money counts ten-thousandths
constexpr int kMoneyDigits = 4;          // fraction digits kept by money

const char* const kMonthNames[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                     "jul", "aug", "sep", "oct", "nov", "dec"};

// digits: a run of decimal digits (possibly empty) as a saturating count.
const char* readDigits(const char* q, const char* end, uint64_t& value) {
  value = 0;
  for (uint8_t c; isDigit(c = charAt(q, end)); ++q) {
    unsigned d = c - '0';
    value = value > (UINT64_MAX - d) / 10 ? UINT64_MAX : value * 10 + d;
  }
  return q;
}

// A magnitude with a sign, saturating at the 64-bit limits.
int64_t signedOf(bool negative, uint64_t magnitude) {
  if (negative) return magnitude >= (uint64_t)INT64_MAX + 1 ? INT64_MIN : -(int64_t)magnitude;
  return magnitude > (uint64_t)INT64_MAX ? INT64_MAX : (int64_t)magnitude;
}

// fraction: digits after a dot as nanoseconds, truncated to nine digits.
const char* readNanos(const char* q, const char* end, int32_t& nanos) {
  nanos = 0;
  int n = 0;
  for (uint8_t c; isDigit(c = charAt(q, end)); ++q, ++n)
    if (n < kNanoDigits) nanos = nanos * 10 + (c - '0');
  for (; n < kNanoDigits; ++n) nanos *= 10;
  return q;
}

// float: [sign] digits ["." digits] [("e"|"E") [sign] digits], with at least
// one mantissa digit. Returns its end, or q when no float starts at q.
const char* floatEnd(const char* q, const char* end) {
  const char* r = q;
  if (charAt(r, end) == '+' || charAt(r, end) == '-') ++r;
  const char* digits = r;
  while (isDigit(charAt(r, end))) ++r;
  bool any = r != digits;
  if (charAt(r, end) == '.') {
    const char* frac = ++r;
    while (isDigit(charAt(r, end))) ++r;
    any = any || r != frac;
  }
  if (!any) return q;
  uint8_t e = charAt(r, end);
  if (e == 'e' || e == 'E') {
    const char* x = r + 1;
    if (charAt(x, end) == '+' || charAt(x, end) == '-') ++x;
    if (isDigit(charAt(x, end))) {
      while (isDigit(charAt(x, end))) ++x;
      r = x;
    }
  }
  return r;
}

// The value of a float text found by floatEnd.
double parseFloat(const char* q, const char* e) {
  if (*q == '+') ++q;
  double d = 0;
  auto res = std::from_chars(q, e, d);
  if (res.ec == std::errc::result_out_of_range)  // strtod gives inf or 0 here
    d = std::strtod(std::string(q, e).c_str(), nullptr);
  return d;
}

// Rounds to the nearest integer, halves away from zero, saturating.
int64_t roundToInt64(double d) {
  if (std::isnan(d)) return 0;
  double r = std::round(d);
  if (r >= 9223372036854775807.0) return INT64_MAX;
  if (r <= -9223372036854775808.0) return INT64_MIN;
  return (int64_t)r;
}

// time: hours ":" [minutes] [":" [seconds]] ["." fraction] ["AM"|"PM"].
// q is on the colon after the hours. Seconds wrap in 32 bits.
Value readTime(const char*& q, const char* end, uint64_t hours, bool negative) {
  uint64_t minutes = 0, seconds = 0;
  int32_t nanos = 0;
  q = readDigits(q + 1, end, minutes);
  if (charAt(q, end) == ':') q = readDigits(q + 1, end, seconds);
  if (charAt(q, end) == '.' && isDigit(charAt(q + 1, end))) q = readNanos(q + 1, end, nanos);
  uint8_t m = lowerAscii(charAt(q, end));
  if ((m == 'a' || m == 'p') && lowerAscii(charAt(q + 1, end)) == 'm') {
    if (m == 'a' && hours == 12) hours = 0;
    if (m == 'p' && hours <= 11) hours += 12;
    q += 2;
  }
  uint32_t total = (uint32_t)hours * 3600u + (uint32_t)minutes * 60u + (uint32_t)seconds;
  int64_t secs = (int32_t)total;
  return core::makeTime(negative ? -secs : secs, negative ? -nanos : nanos);
}

// The tail of every date: ["/"|"T" hours [":" minutes [":" seconds]]
// ["." fraction]] [("+"|"-") hours [":" minutes] | "Z"].
Value finishDate(const char*& q, const char* end, int64_t year, int64_t month, int64_t day) {
  int64_t dayNumber = core::dayNumberOf(year, month, day);
  bool hasTime = false;
  uint64_t secs = 0;
  int32_t nanos = 0, zone = 0;
  uint8_t c = charAt(q, end);
  if ((c == '/' || c == 'T') && isDigit(charAt(q + 1, end))) {
    uint64_t h, m = 0, s = 0;
    q = readDigits(q + 1, end, h);
    if (charAt(q, end) == ':') q = readDigits(q + 1, end, m);
    if (charAt(q, end) == ':') q = readDigits(q + 1, end, s);
    if (charAt(q, end) == '.' && isDigit(charAt(q + 1, end))) q = readNanos(q + 1, end, nanos);
    h = std::min(h, kMaxTimeOfDaySeconds);
    m = std::min(m, kMaxTimeOfDaySeconds);
    s = std::min(s, kMaxTimeOfDaySeconds);
    secs = std::min(h * 3600 + m * 60 + s, kMaxTimeOfDaySeconds);
    hasTime = true;
  }
  c = charAt(q, end);
  if ((c == '+' || c == '-') && isDigit(charAt(q + 1, end))) {
    uint64_t h, m = 0;
    q = readDigits(q + 1, end, h);
    if (charAt(q, end) == ':') q = readDigits(q + 1, end, m);
    uint32_t minutes = (uint32_t)h * 60u + (uint32_t)m;
    zone = (int32_t)(c == '-' ? 0u - minutes : minutes);
  } else if (c == 'Z' || c == 'z') {
    ++q;
  }
  return core::makeDate(dayNumber, hasTime, (int64_t)secs, nanos, zone);
}

// date with a month name: day ("-"|"/") month-name [("-"|"/") ["-"] year].
// q is on the separator. False when the three letters name no month. The
// year may be negative, as mold writes years before year 0 (31-Dec--001).
bool readNamedDate(const char*& q, const char* end, int64_t day, Value& out) {
  const char* r = q + 1;
  int month = 0;
  for (int i = 0; i < 12 && !month; ++i) {
    const char* name = kMonthNames[i];
    if (lowerAscii(charAt(r, end)) == name[0] && lowerAscii(charAt(r + 1, end)) == name[1] &&
        lowerAscii(charAt(r + 2, end)) == name[2])
      month = i + 1;
  }
  if (!month) return false;
  r += 3;
  uint64_t year = 0;
  bool negativeYear = false;
  if (charAt(r, end) == '-' || charAt(r, end) == '/') {
    negativeYear = charAt(r + 1, end) == '-' && isDigit(charAt(r + 2, end));
    r = readDigits(r + 1 + negativeYear, end, year);
  }
  out = finishDate(r, end, signedOf(negativeYear, year), month, day);
  q = r;
  return true;
}

// date, numeric: year ("-"|"/") month "-" day. q is on the first separator;
// false when the second "-" is missing.
bool readNumericDate(const char*& q, const char* end, int64_t year, Value& out) {
  uint64_t month, day;
  const char* r = readDigits(q + 1, end, month);
  if (charAt(r, end) != '-') return false;
  r = readDigits(r + 1, end, day);
  out = finishDate(r, end, year, signedOf(false, month), signedOf(false, day));
  q = r;
  return true;
}

// tuple: number ("." [digits])+, up to ten components clamped to 0..255;
// further components are read past and dropped.
Value readTuple(const char*& q, const char* end, int64_t first) {
  Value v = core::makeNone();
  v.type = core::Type::Tuple;
  auto clamp = [](int64_t n) { return (uint8_t)(n < 0 ? 0 : (n > 255 ? 255 : n)); };
  v.u.bytes[0] = clamp(first);
  int count = 1;
  while (charAt(q, end) == '.') {
    uint64_t n;
    q = readDigits(q + 1, end, n);
    if (count < core::kMaxTupleLength) v.u.bytes[count++] = clamp(signedOf(false, n));
  }
  v.len = (uint8_t)count;
  if (count <= 3) v.u.bytes[3] = 255;
  return v;
}

// A decimal read from the float text at q.
Value readDecimal(const char*& q, const char* end) {
  const char* e = floatEnd(q, end);
  Value v = core::makeDecimal(parseFloat(q, e));
  q = e;
  return v;
}

}  // namespace

bool scanNumber(const char*& p, const char* end, Value& out) {
  const char* q = p;
  bool negative = false;
  if (*q == '+' || *q == '-') negative = *q++ == '-';
  if (charAt(q, end) == '.') {  // .5 and -.5
    if (!isDigit(charAt(q + 1, end))) return false;
    out = readDecimal(p, end);
    return true;
  }
  if (!isDigit(charAt(q, end))) return false;
  uint64_t magnitude;
  const char* after = readDigits(q, end, magnitude);
  int64_t lead = signedOf(negative, magnitude);
  uint8_t c = charAt(after, end), next = charAt(after + 1, end);
  bool nextSigned = next == '+' || next == '-';
  uint8_t afterSign = nextSigned ? charAt(after + 2, end) : next;

  if (c == ':') {
    out = readTime(after, end, magnitude, negative);
    p = after;
    return true;
  }
  if ((c == '-' || c == '/') && isLetter(next) && readNamedDate(after, end, lead, out)) {
    p = after;
    return true;
  }
  if ((c == '-' || c == '/') && isDigit(next) && readNumericDate(after, end, lead, out)) {
    p = after;
    return true;
  }
  if (c == '.') {
    const char* r = after + 1;
    while (isDigit(charAt(r, end))) ++r;
    if (charAt(r, end) == '.') {
      out = readTuple(after, end, lead);
      p = after;
    } else {
      out = readDecimal(p, end);
    }
    return true;
  }
  if ((c == 'e' || c == 'E') && isDigit(afterSign)) {
    out = readDecimal(p, end);
    return true;
  }
  if ((c == 'x' || c == 'X') && (isDigit(afterSign) || afterSign == '.')) {
    const char* y = after + 1;
    const char* e = floatEnd(y, end);
    if (e != y) {
      out = core::makePair(lead, roundToInt64(parseFloat(y, e)));
      p = e;
      return true;
    }
  }
  out = core::makeInteger(lead);
  p = after;
  return true;
}

bool scanMoney(const char*& p, const char* end, Value& out) {
  const char* q = p + 1;
  const char* e = floatEnd(q, end);
  if (e == q) return false;
  bool negative = *q == '-';
  uint64_t whole;
  const char* r = readDigits(q + (*q == '+' || negative ? 1 : 0), end, whole);
  const char* frac = r;
  if (charAt(r, end) == '.')
    for (frac = ++r; isDigit(charAt(r, end));) ++r;
  int64_t amount;
  if (r == e) {  // no exponent: exact in ten-thousandths
    int64_t part = 0;
    int n = 0;
    bool roundUp = false;  // by the first dropped digit: halves go away from zero
    for (const char* f = frac; f < r; ++f, ++n) {
      if (n < kMoneyDigits) part = part * 10 + (*f - '0');
      else if (n == kMoneyDigits) roundUp = *f >= '5';
    }
    for (; n < kMoneyDigits; ++n) part *= 10;
    amount = whole >= (uint64_t)INT64_MAX / kMoneyScale
                 ? INT64_MAX
                 : (int64_t)whole * kMoneyScale + part + (roundUp ? 1 : 0);
    if (negative) amount = -amount;
  } else {
    amount = roundToInt64(parseFloat(q, e) * kMoneyScale);
  }
  out = core::makeMoney(amount);
  p = e;
  return true;
}

}  // namespace text

// The arithmetic dispatcher: one routine per left-operand datatype, each
// handling the right-operand datatypes it supports; every other pair raises
// cannot-use. Integer, pair and money arithmetic wraps; conversions from
// double saturate; times carry their nanoseconds into the seconds.
#include "natives/arith.h"
#include <algorithm>
#include <cmath>
#include "core/error.h"

namespace natives {
using core::Type;

namespace {

// Used to split a date's total seconds into whole days and a time of day.
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kMoneyUnit = 10000;               // raw amount of one currency unit
constexpr double kTwoTo63 = 9223372036854775808.0;  // first double past the 64-bit range
constexpr int kShortTupleLength = 4;                // shorter tuples keep 255 in byte 3

// Indexed by (int)op, so its order has to match ArithOp's numbering.
const char* const kOpNames[] = {"add", "subtract", "multiply", "divide", "remainder", "power"};

bool isNumber(Type t) { return t == Type::Integer || t == Type::Decimal; }
// Reads either number as a double; an integer beyond 2^53 loses its low bits.
double numberOf(const Value& v) { return v.type == Type::Integer ? (double)v.u.i : v.u.d; }
// An integer as is, a decimal rounded half away from zero.
int64_t roundedNumber(const Value& n) { return n.type == Type::Integer ? n.u.i : roundHalfAway(n.u.d); }

// cannot-use names the left operand's datatype unless the left operand is a
// number, time, date or money; then it names the right one.
[[noreturn]] void cannotUse(ArithOp op, const Value& a, const Value& b) {
  Type t = a.type;
  // So 1 + "x" and "x" + 1 both report string!, while 1x1 + "x" reports pair!.
  bool leftUsable = isNumber(t) || t == Type::Time || t == Type::Date || t == Type::Money;
  core::raiseError("cannot-use", kOpNames[(int)op], core::typeName((int)(leftUsable ? b : a).type));
}
[[noreturn]] void divideByZero() { core::raiseError("divide-by-zero"); }

// Unsigned arithmetic wraps modulo 2^64 without signed-overflow undefined behaviour; INT64_MAX + 1
// gives INT64_MIN.
int64_t wrapAdd(int64_t a, int64_t b) { return (int64_t)((uint64_t)a + (uint64_t)b); }
int64_t wrapSub(int64_t a, int64_t b) { return (int64_t)((uint64_t)a - (uint64_t)b); }
int64_t wrapMul(int64_t a, int64_t b) { return (int64_t)((uint64_t)a * (uint64_t)b); }
// Truncating division; the one overflowing case (most negative by -1) wraps.
int64_t wrapDiv(int64_t a, int64_t b) { return b == -1 ? wrapSub(0, a) : a / b; }

// Truncation moves a negative quotient toward zero, so one is subtracted when there is a remainder
// and the signs differ; -7 by 2 truncates to -3 and gives -4.
__int128 floorDiv(__int128 a, int64_t b) {
  __int128 q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
// Integer quotient rounded half away from zero (b != 0).
int64_t divideRounded(int64_t a, int64_t b) {
  // Handled first because a / -1 overflows for INT64_MIN; negating with wrapping gives the exact
  // result otherwise.
  if (b == -1) return wrapSub(0, a);
  int64_t q = a / b, r = a % b;
  uint64_t rem = r < 0 ? 0 - (uint64_t)r : (uint64_t)r;
  uint64_t div = b < 0 ? 0 - (uint64_t)b : (uint64_t)b;
  // Rounds away from zero when the remainder is at least half the divisor, comparing rem with div
  // - rem so that 2 * rem cannot overflow. For 7 by 2: q 3, rem 1, div 2, and 1 >= 1 makes q 4; -7
  // by 2 gives -4.
  if (rem >= div - rem) q += (a < 0) != (b < 0) ? -1 : 1;
  return q;
}

// ---- integer and decimal ----------------------------------------------

Value integerByInteger(ArithOp op, int64_t a, int64_t b) {
  switch (op) {
    case ArithOp::Add: return core::makeInteger(wrapAdd(a, b));
    case ArithOp::Subtract: return core::makeInteger(wrapSub(a, b));
    case ArithOp::Multiply: return core::makeInteger(wrapMul(a, b));
    case ArithOp::Divide:
      if (b == 0) divideByZero();
      // INT64_MIN / -1 would overflow, so that quotient is returned as the decimal 2^63.
      if (b == -1 && a == INT64_MIN) return core::makeDecimal(kTwoTo63);  // 2^63 has no integer form
      // Exact quotients stay integers and others become decimals: 6 / 3 gives 2, but 7 / 2 gives
      // 3.5.
      if (a % b == 0) return core::makeInteger(a / b);
      return core::makeDecimal((double)a / (double)b);
    case ArithOp::Remainder:
      if (b == 0) divideByZero();
      // A divisor of -1 returns 0 directly because INT64_MIN % -1 overflows.
      return core::makeInteger(b == -1 ? 0 : a % b);
    // Power always gives a decimal, even for integer operands: 2 to the power 3 gives 8.0.
    case ArithOp::Power: return core::makeDecimal(std::pow((double)a, (double)b));
  }
  // Reached only for an op value outside the listed cases.
  return core::makeNone();
}

Value decimalByDecimal(ArithOp op, double x, double y) {
  switch (op) {
    case ArithOp::Add: return core::makeDecimal(x + y);
    case ArithOp::Subtract: return core::makeDecimal(x - y);
    case ArithOp::Multiply: return core::makeDecimal(x * y);
    case ArithOp::Divide:
      // Only an exact zero of either sign raises; a tiny nonzero divisor can still give infinity.
      if (y == 0) divideByZero();
      return core::makeDecimal(x / y);
    case ArithOp::Remainder: return core::makeDecimal(std::fmod(x, y));  // by 0.0: NaN
    case ArithOp::Power: return core::makeDecimal(std::pow(x, y));
  }
  return core::makeNone();
}

// ---- money -------------------------------------------------------------

// A number as a raw money amount (n units).
int64_t moneyOfNumber(const Value& n) {
  // Integer 3 becomes raw 30000; decimal 1.23456 becomes 12345.6 and rounds to 12346.
  return n.type == Type::Integer ? wrapMul(n.u.i, kMoneyUnit) : roundHalfAway(n.u.d * (double)kMoneyUnit);
}
int64_t moneyTimesNumber(int64_t raw, const Value& n) {
  // The raw amount is scaled directly: raw 25000 times 3 gives 75000, and times 0.5 gives 12500.
  return n.type == Type::Integer ? wrapMul(raw, n.u.i) : roundHalfAway((double)raw * n.u.d);
}

Value moneyLeft(ArithOp op, const Value& a, const Value& b) {
  // The raw amount is in u.i. Money by money supports only add, subtract and divide, and divide
  // returns a plain decimal ratio: $3 / $2 gives 1.5.
  int64_t raw = a.u.i;
  if (b.type == Type::Money) {
    switch (op) {
      case ArithOp::Add: return core::makeMoney(wrapAdd(raw, b.u.i));
      case ArithOp::Subtract: return core::makeMoney(wrapSub(raw, b.u.i));
      case ArithOp::Divide:
        if (b.u.i == 0) divideByZero();
        return core::makeDecimal((double)raw / (double)b.u.i);
      default: break;
    }
  } else if (isNumber(b.type)) {
    switch (op) {
      case ArithOp::Add: return core::makeMoney(wrapAdd(raw, moneyOfNumber(b)));
      case ArithOp::Subtract: return core::makeMoney(wrapSub(raw, moneyOfNumber(b)));
      case ArithOp::Multiply: return core::makeMoney(moneyTimesNumber(raw, b));
      case ArithOp::Divide:
        if (numberOf(b) == 0) divideByZero();
        // An integer divisor uses rounded integer division rather than doubles; raw 10000 / 3
        // gives q 3333 with rem 1, below half of 3, so 3333.
        return core::makeMoney(b.type == Type::Integer ? divideRounded(raw, b.u.i)
                                                       : roundHalfAway((double)raw / b.u.d));
      default: break;
    }
  }
  cannotUse(op, a, b);
}

// ---- time and date -----------------------------------------------------

// time + n, time - n, time * n, time / n.
Value timeByNumber(ArithOp op, const Value& t, const Value& n) {
  // The time is held as an __int128 nanosecond count, so adding a rounded number of seconds cannot
  // overflow before timeFromNanos saturates the sum.
  __int128 total = totalNanos(t);
  switch (op) {
    // A number counts seconds, rounded half away first: adding 2.6 to 0:00:10 gives 0:00:13.
    case ArithOp::Add: return timeFromNanos(total + (__int128)roundedNumber(n) * kNanosPerSecond);
    case ArithOp::Subtract: return timeFromNanos(total - (__int128)roundedNumber(n) * kNanosPerSecond);
    case ArithOp::Multiply:
      if (n.type == Type::Integer)  // exact; an overflow wraps like integer arithmetic
        return timeFromNanos((__int128)((unsigned __int128)total * (unsigned __int128)(__int128)n.u.i));
      return timeFromNanos(roundHalfAway((double)total * n.u.d));
    case ArithOp::Divide:
      if (numberOf(n) == 0) divideByZero();
      // floorDiv rounds toward negative infinity, so -3 ns / 2 gives -2 ns, not -1 ns.
      if (n.type == Type::Integer) return timeFromNanos(floorDiv(total, n.u.i));
      return timeFromNanos(truncateSaturating(std::floor((double)total / n.u.d)));
    default: return core::makeNone();
  }
}

Value timeLeft(ArithOp op, const Value& a, const Value& b) {
  if (b.type == Type::Time) {
    switch (op) {
      case ArithOp::Add: return timeFromNanos(totalNanos(a) + totalNanos(b));
      case ArithOp::Subtract: return timeFromNanos(totalNanos(a) - totalNanos(b));
      case ArithOp::Divide: {
        __int128 divisor = totalNanos(b);
        if (divisor == 0) divideByZero();
        // The ratio of two times is truncated to an integer: one hour divided by 25 minutes gives
        // 2.
        return core::makeInteger((int64_t)(totalNanos(a) / divisor));
      }
      default: break;
    }
  } else if (isNumber(b.type) && op != ArithOp::Remainder && op != ArithOp::Power) {
    return timeByNumber(op, a, b);
  }
  cannotUse(op, a, b);
}

Value dateLeft(ArithOp op, const Value& a, const Value& b) {
  bool addOrSubtract = op == ArithOp::Add || op == ArithOp::Subtract;
  // Dates saturate at the ends of the date range (core::clampDayNumber).
  if (b.type == Type::Integer && addOrSubtract) {
    Value r = a;
    // The day sum is formed in __int128, so no overflow happens before clampDayNumber clamps it.
    __int128 day = (__int128)a.u.date.day + (op == ArithOp::Add ? (__int128)b.u.i : -(__int128)b.u.i);
    r.u.date.day = core::clampDayNumber(day);
    return r;
  }
  // The difference of two dates is their day difference, whatever times they carry.
  if (b.type == Type::Date && op == ArithOp::Subtract) return core::makeInteger(a.u.date.day - b.u.date.day);
  if (b.type == Type::Time && addOrSubtract) {
    if (!core::dateHasTime(a)) core::raiseError("cannot-use", "add", "date!");
    // Only the time's whole seconds are applied; the date keeps its own nanoseconds and zone.
    __int128 delta = b.u.time.seconds;
    __int128 seconds = core::dateSeconds(a) + (op == ArithOp::Add ? delta : -delta);
    // Flooring keeps the time of day in 0..86399. 3600 s minus 7200 s gives -3600, so days is -1
    // and the time is 82800 s on the day before.
    __int128 days = floorDiv(seconds, kSecondsPerDay);
    return core::makeDate(core::clampDayNumber(a.u.date.day + days), true, (int64_t)(seconds - days * kSecondsPerDay),
                          core::dateNanos(a), core::dateZone(a));
  }
  cannotUse(op, a, b);
}

// ---- pair --------------------------------------------------------------

Value pairLeft(ArithOp op, const Value& a, const Value& b) {
  int64_t x = a.u.pair.x, y = a.u.pair.y;
  if (b.type == Type::Pair) {
    int64_t bx = b.u.pair.x, by = b.u.pair.y;
    switch (op) {
      // Pair by pair works component by component and wraps like integers.
      case ArithOp::Add: return core::makePair(wrapAdd(x, bx), wrapAdd(y, by));
      case ArithOp::Subtract: return core::makePair(wrapSub(x, bx), wrapSub(y, by));
      case ArithOp::Multiply: return core::makePair(wrapMul(x, bx), wrapMul(y, by));
      case ArithOp::Divide:
        // A zero in either component raises before any division.
        if (bx == 0 || by == 0) divideByZero();
        // wrapDiv truncates toward zero: 7x-7 divided by 2x2 gives 3x-3.
        return core::makePair(wrapDiv(x, bx), wrapDiv(y, by));
      default: break;
    }
  } else if (isNumber(b.type)) {
    double d = numberOf(b);
    switch (op) {
      // Add and subtract round a decimal first: 10x10 + 2.5 gives 13x13.
      case ArithOp::Add: return core::makePair(wrapAdd(x, roundedNumber(b)), wrapAdd(y, roundedNumber(b)));
      case ArithOp::Subtract: return core::makePair(wrapSub(x, roundedNumber(b)), wrapSub(y, roundedNumber(b)));
      // Multiply and divide go through doubles and truncate: 10x10 * 0.25 gives 2x2.
      case ArithOp::Multiply: return core::makePair(truncateSaturating((double)x * d), truncateSaturating((double)y * d));
      case ArithOp::Divide:  // by 0 no error: both components saturate
        return core::makePair(truncateSaturating((double)x / d), truncateSaturating((double)y / d));
      default: break;
    }
  }
  cannotUse(op, a, b);
}

// ---- tuple -------------------------------------------------------------

uint8_t clampByte(__int128 v) { return v < 0 ? 0 : v > 255 ? 255 : (uint8_t)v; }
uint8_t clampByte(double v) { return v > 255 ? 255 : v >= 0 ? (uint8_t)v : 0; }  // NaN gives 0

// Component by component over the stored bytes, hidden ones included.
Value tupleByTuple(ArithOp op, const Value& a, const Value& b) {
  // The result takes the longer length, capped at kMaxTupleLength, so bytes beyond the shorter
  // tuple's length are read as stored.
  int length = std::min<int>(std::max(a.len, b.len), core::kMaxTupleLength);
  Value r = core::makeNone();
  for (int i = 0; i < length; i++) {
    int ca = a.u.bytes[i], cb = b.u.bytes[i];
    int c = 0;
    switch (op) {
      // Add and subtract wrap per byte (200 + 100 gives 44). Multiply clamps at 255, and divide or
      // remainder by a zero byte gives 0.
      case ArithOp::Add: c = (ca + cb) & 0xff; break;
      case ArithOp::Subtract: c = (ca - cb) & 0xff; break;
      case ArithOp::Multiply: c = std::min(ca * cb, 255); break;
      case ArithOp::Divide: c = cb ? ca / cb : 0; break;
      case ArithOp::Remainder: c = cb ? ca % cb : 0; break;
      // Power between tuples gives zero bytes.
      case ArithOp::Power: c = 0; break;
    }
    r.u.bytes[i] = (uint8_t)c;
  }
  return finishTuple(r, length);
}

Value tupleByNumber(ArithOp op, const Value& a, const Value& b) {
  int length = std::min<int>(a.len, core::kMaxTupleLength);
  Value r = a;
  // Power by a number returns the tuple unchanged.
  if (op == ArithOp::Power) return r;
  if (op == ArithOp::Divide) {
    double d = numberOf(b);
    // Each byte is divided as a double, floored and clamped, and a zero divisor gives 0: 10.20.30
    // / 4 gives 2.5.7.
    for (int i = 0; i < length; i++) r.u.bytes[i] = d == 0 ? 0 : clampByte(std::floor(a.u.bytes[i] / d));
    return finishTuple(r, length);
  }
  // A decimal is truncated toward zero, so 1.9 acts as 1. The __int128 keeps c * n from
  // overflowing.
  __int128 n = b.type == Type::Integer ? b.u.i : truncateSaturating(b.u.d);
  for (int i = 0; i < length; i++) {
    __int128 c = a.u.bytes[i];
    switch (op) {
      case ArithOp::Add: c += n; break;
      case ArithOp::Subtract: c -= n; break;
      case ArithOp::Multiply: c *= n; break;
      // The default case is remainder; C++ % takes the sign of c, which is never negative here, so
      // 10 % -3 gives 1.
      default: c = n ? c % n : 0; break;
    }
    // Results clamp to 0..255, so 200 + 100 gives 255 here, unlike the wrapping tuple-by-tuple
    // case.
    r.u.bytes[i] = clampByte(c);
  }
  return finishTuple(r, length);
}

// ---- number on the left with a non-number on the right -------------------

Value numberLeft(ArithOp op, const Value& a, const Value& b) {
  // Handles a number on the left and a non-number on the right. Time, pair, tuple and date results
  // come from the same routines as with the operands swapped. Divide is never accepted here, and
  // subtract only with money.
  switch (b.type) {
    case Type::Money:
      if (op == ArithOp::Multiply) return core::makeMoney(moneyTimesNumber(b.u.i, a));
      if (op == ArithOp::Add) return core::makeMoney(wrapAdd(moneyOfNumber(a), b.u.i));
      if (op == ArithOp::Subtract) return core::makeMoney(wrapSub(moneyOfNumber(a), b.u.i));
      break;
    case Type::Time:
      // Only add and multiply reach timeByNumber, with the operands swapped.
      if (op == ArithOp::Add || op == ArithOp::Multiply) return timeByNumber(op, b, a);
      break;
    case Type::Pair: {
      if (op == ArithOp::Multiply) {
        double d = numberOf(a);
        return core::makePair(truncateSaturating(d * (double)b.u.pair.x), truncateSaturating(d * (double)b.u.pair.y));
      }
      if (op == ArithOp::Add) return core::makePair(wrapAdd(b.u.pair.x, roundedNumber(a)), wrapAdd(b.u.pair.y, roundedNumber(a)));
      break;
    }
    case Type::Tuple:
      if (op == ArithOp::Multiply) {
        // Products below 0 (a negative factor) clamp to 0 like those above 255.
        double d = numberOf(a);
        Value r = b;
        int length = std::min<int>(b.len, core::kMaxTupleLength);
        // Each product is capped at 255 and then rounded, and clampByte turns a negative product
        // into 0: 2 * 100.150.200 gives 200.255.255.
        for (int i = 0; i < length; i++) r.u.bytes[i] = clampByte(std::round(std::min(b.u.bytes[i] * d, 255.0)));
        return finishTuple(r, length);
      }
      break;
    case Type::Date:
      // Only integer + date is accepted, handled as date + integer.
      if (a.type == Type::Integer && op == ArithOp::Add) return dateLeft(op, b, a);
      break;
    default: break;
  }
  cannotUse(op, a, b);
}

}  // namespace

int64_t truncateSaturating(double d) {
  // The negated range test also catches NaN. NaN, infinities and every value outside the int64
  // range give INT64_MIN, large positive ones included.
  if (!(d >= -kTwoTo63 && d < kTwoTo63)) return INT64_MIN;
  return (int64_t)d;
}

// std::round already rounds halves away from zero: -2.5 gives -3.
int64_t roundHalfAway(double d) { return truncateSaturating(std::round(d)); }

// Sets the type and length on the result. A 1.2.3 result stores the bytes 1, 2, 3, 255.
Value finishTuple(Value t, int length) {
  t.type = Type::Tuple;
  t.len = (uint8_t)length;
  if (length < kShortTupleLength) t.u.bytes[kShortTupleLength - 1] = 255;
  return t;
}

// Splits the nanoseconds into seconds and a remainder that shares the total's sign: -1500000000 ns
// gives -1 s and -500000000 ns. Seconds beyond the int64 range saturate to the largest or smallest
// time.
Value timeFromNanos(__int128 total) {
  __int128 seconds = total / kNanosPerSecond;
  if (seconds > INT64_MAX) return core::makeTime(INT64_MAX, kNanosPerSecond - 1);
  if (seconds < INT64_MIN) return core::makeTime(INT64_MIN, -(kNanosPerSecond - 1));
  return core::makeTime((int64_t)seconds, (int32_t)(total % kNanosPerSecond));
}

// An integer paired with an integer stays integer, while any other pair of numbers goes through
// doubles. Each other left-hand type has its own routine, and any pair no routine handles ends in
// cannotUse.
Value arithmetic(ArithOp op, const Value& a, const Value& b) {
  switch (a.type) {
    case Type::Integer:
      if (b.type == Type::Integer) return integerByInteger(op, a.u.i, b.u.i);
      [[fallthrough]];
    case Type::Decimal:
      if (isNumber(b.type)) return decimalByDecimal(op, numberOf(a), numberOf(b));
      return numberLeft(op, a, b);
    case Type::Money: return moneyLeft(op, a, b);
    case Type::Time: return timeLeft(op, a, b);
    case Type::Date: return dateLeft(op, a, b);
    case Type::Pair: return pairLeft(op, a, b);
    case Type::Tuple:
      if (b.type == Type::Tuple) return tupleByTuple(op, a, b);
      if (isNumber(b.type)) return tupleByNumber(op, a, b);
      break;
    case Type::Char:
      // Adding an integer to a char wraps within a byte: char 255 + 1 gives char 0.
      if (b.type == Type::Integer && (op == ArithOp::Add || op == ArithOp::Subtract))
        return core::makeChar((uint8_t)(op == ArithOp::Add ? wrapAdd(a.u.bytes[0], b.u.i) : wrapSub(a.u.bytes[0], b.u.i)));
      break;
    default: break;
  }
  cannotUse(op, a, b);
}

}  // namespace natives

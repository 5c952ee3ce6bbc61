// The arithmetic dispatcher behind add, subtract, multiply, divide, remainder
// and power (and every native that steps a value, such as `for`), plus the
// helpers arithmetic shares with conversions: the two double-to-integer
// rules, time totals and tuple lengths.
#pragma once
#include <cstdint>
#include "core/value.h"

namespace natives {
using core::Value;

constexpr int64_t kNanosPerSecond = 1000000000;

enum class ArithOp : uint8_t { Add, Subtract, Multiply, Divide, Remainder, Power };

// Nearest 64-bit integer, halves away from zero (2.5 -> 3, -2.5 -> -3); a
// result outside the 64-bit range, or NaN, gives the most negative integer.
int64_t roundHalfAway(double d);
// Toward zero; outside the 64-bit range, or NaN, gives the most negative integer.
int64_t truncateSaturating(double d);
// A time's length in nanoseconds.
inline __int128 totalNanos(const Value& t) { return (__int128)t.u.time.seconds * kNanosPerSecond + t.u.time.nanos; }
// A time from a total of nanoseconds: seconds and nanoseconds share its sign
// and the nanoseconds stay within -999999999..999999999.
Value timeFromNanos(__int128 total);

// Makes t a tuple of `length` components; a tuple shorter than four keeps
// 255 in its fourth byte.
Value finishTuple(Value t, int length);

// One operation on two operands of any datatypes. Unsupported pairs raise
// cannot-use; a zero divisor raises divide-by-zero where the operation checks.
Value arithmetic(ArithOp op, const Value& a, const Value& b);

// The integer/integer case wraps modulo 2^64 and never leaves the header.
inline Value addValues(const Value& a, const Value& b) {
  if (a.type == core::Type::Integer && b.type == core::Type::Integer)
    return core::makeInteger((int64_t)((uint64_t)a.u.i + (uint64_t)b.u.i));
  return arithmetic(ArithOp::Add, a, b);
}
inline Value subtractValues(const Value& a, const Value& b) {
  if (a.type == core::Type::Integer && b.type == core::Type::Integer)
    return core::makeInteger((int64_t)((uint64_t)a.u.i - (uint64_t)b.u.i));
  return arithmetic(ArithOp::Subtract, a, b);
}
inline Value multiplyValues(const Value& a, const Value& b) {
  if (a.type == core::Type::Integer && b.type == core::Type::Integer)
    return core::makeInteger((int64_t)((uint64_t)a.u.i * (uint64_t)b.u.i));
  return arithmetic(ArithOp::Multiply, a, b);
}
inline Value divideValues(const Value& a, const Value& b) { return arithmetic(ArithOp::Divide, a, b); }
inline Value remainderValues(const Value& a, const Value& b) { return arithmetic(ArithOp::Remainder, a, b); }
inline Value powerValues(const Value& a, const Value& b) { return arithmetic(ArithOp::Power, a, b); }

}  // namespace natives

// The arithmetic, maths, rounding, random, number-test, logic and comparison
// natives. The binary operators go through the dispatcher (arith.h); the
// relations come from compare.h.
#include <algorithm>
#include <cmath>
#include "core/error.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "natives/arith.h"
#include "natives/compare.h"

namespace natives {
using core::Type;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadiansPerDegree = kPi / 180;
constexpr double kDegreesPerRadian = 180 / kPi;
constexpr double kMoneyUnit = 10000;  // raw money per currency unit

bool isNumber(Type t) { return t == Type::Integer || t == Type::Decimal; }

// ---- the binary operators ------------------------------------------------

void nAdd(Value& out, Value* args, int) { out = addValues(args[0], args[1]); }
void nSubtract(Value& out, Value* args, int) { out = subtractValues(args[0], args[1]); }
void nMultiply(Value& out, Value* args, int) { out = multiplyValues(args[0], args[1]); }
void nDivide(Value& out, Value* args, int) { out = divideValues(args[0], args[1]); }
void nRemainder(Value& out, Value* args, int) { out = remainderValues(args[0], args[1]); }
void nPower(Value& out, Value* args, int) { out = powerValues(args[0], args[1]); }

// negate: numbers, pairs, money and times change sign; other values come back unchanged.
void nNegate(Value& out, Value* args, int) {
  const Value& v = args[0];
  out = v;
  switch (v.type) {
    case Type::Integer:
    case Type::Money: out.u.i = (int64_t)(0 - (uint64_t)v.u.i); break;
    case Type::Decimal: out.u.d = -v.u.d; break;
    case Type::Pair: out = core::makePair((int64_t)(0 - (uint64_t)v.u.pair.x), (int64_t)(0 - (uint64_t)v.u.pair.y)); break;
    case Type::Time: out = timeFromNanos(-totalNanos(v)); break;  // the most negative time saturates
    default: break;
  }
}

// absolute: integers (the most negative one wraps to itself) and decimals;
// other values come back unchanged.
void nAbsolute(Value& out, Value* args, int) {
  const Value& v = args[0];
  out = v;
  if (v.type == Type::Integer && v.u.i < 0) out.u.i = (int64_t)(0 - (uint64_t)v.u.i);
  else if (v.type == Type::Decimal) out.u.d = std::fabs(v.u.d);
}

// ---- one-argument maths: integer or decimal in, decimal out ----------------

template <const char* Name, double (*F)(double)>
void mathNative(Value& out, Value* args, int) {
  const Value& v = args[0];
  if (!isNumber(v.type)) core::raiseExpectArg(Name, "value", "number!");
  out = core::makeDecimal(F(v.type == Type::Integer ? (double)v.u.i : v.u.d));
}

double squareRoot(double x) { return std::sqrt(x); }  // NaN below 0
double exponential(double x) { return std::exp(x); }
double logE(double x) { return std::log(x); }
double logTen(double x) { return std::log10(x); }
double logTwo(double x) { return std::log(x) / std::log(2.0); }
double sine(double x) { return std::sin(x * kRadiansPerDegree); }
double cosine(double x) { return std::cos(x * kRadiansPerDegree); }
double tangent(double x) { return std::tan(x * kRadiansPerDegree); }
double arcsine(double x) { return std::asin(x) * kDegreesPerRadian; }
double arccosine(double x) { return std::acos(x) * kDegreesPerRadian; }
double arctangent(double x) { return std::atan(x) * kDegreesPerRadian; }

constexpr char kSquareRoot[] = "square-root", kExp[] = "exp", kLogE[] = "log-e", kLog10[] = "log-10",
               kLog2[] = "log-2", kSine[] = "sine", kCosine[] = "cosine", kTangent[] = "tangent",
               kArcsine[] = "arcsine", kArccosine[] = "arccosine", kArctangent[] = "arctangent";

// ---- round -----------------------------------------------------------------

// A value as a double: money in units, time in seconds, decimals as is.
double roundingMagnitude(const Value& v) {
  switch (v.type) {
    case Type::Money: return (double)v.u.i / kMoneyUnit;
    case Type::Time: return (double)v.u.time.seconds + v.u.time.nanos / (double)kNanosPerSecond;
    case Type::Decimal: return v.u.d;
    default: return (double)v.u.i;
  }
}

// Types whose payload is a plain number that rounding may read; the rest
// carry references, which have no numeric meaning.
bool hasNumericPayload(Type t) {
  switch (t) {
    case Type::None: case Type::Unset: case Type::Logic: case Type::Integer: case Type::Decimal:
    case Type::Char: case Type::Tuple: case Type::Pair: case Type::Datatype: case Type::Time:
    case Type::Date: case Type::Money: return true;
    default: return false;
  }
}

// round n /even /down /half-down /floor /ceiling /half-ceiling /to scale
void nRound(Value& out, Value* args, int count) {
  const Value& n = args[0];
  if (!hasNumericPayload(n.type)) core::raiseExpectArg("round", "n", "number! money! time!");
  double scale = 1;
  bool integerResult = true;
  int slot;
  if (eval::hasRefinement(args, count, "to", &slot)) {
    const Value& s = args[slot];
    if (s.type == Type::Integer) scale = (double)s.u.i;
    else if (s.type == Type::Decimal || s.type == Type::Money || s.type == Type::Time) {
      scale = roundingMagnitude(s);
      integerResult = false;
    }
    if (scale == 0) scale = 1;
  }
  if (n.type == Type::Integer && integerResult && scale == 1) {  // already whole: keep every bit
    out = n;
    return;
  }
  double m = roundingMagnitude(n) / scale;
  double r;
  if (eval::hasRefinement(args, count, "down")) r = std::trunc(m);
  else if (eval::hasRefinement(args, count, "floor")) r = std::floor(m);
  else if (eval::hasRefinement(args, count, "ceiling")) r = std::ceil(m);
  else {
    double f = std::floor(m);
    if (m - f > 0.5) r = f + 1;
    else if (m - f < 0.5) r = f;
    else if (eval::hasRefinement(args, count, "even")) r = std::fmod(f, 2) != 0 ? f + 1 : f;
    else if (eval::hasRefinement(args, count, "half-down")) r = m < 0 ? f + 1 : f;
    else if (eval::hasRefinement(args, count, "half-ceiling")) r = f + 1;
    else r = m < 0 ? f : f + 1;
  }
  double x = r * scale;
  if (n.type == Type::Money) out = core::makeMoney(roundHalfAway(x * kMoneyUnit));
  else if (n.type == Type::Time) {
    double whole = std::floor(x);
    __int128 nanos = (__int128)truncateSaturating(whole) * kNanosPerSecond + roundHalfAway((x - whole) * (double)kNanosPerSecond);
    out = timeFromNanos(nanos);
  } else if (integerResult) out = core::makeInteger(roundHalfAway(x));
  else out = core::makeDecimal(x);
}

// ---- random ------------------------------------------------------------------

// The draw generator: the portable linear congruential rand of the C
// standard's example, 15-bit draws in 0..32767; unseeded it starts from 1.
uint32_t gRandomState = 1;
int64_t drawRandom() {
  gRandomState = gRandomState * 1103515245u + 12345u;
  return (gRandomState >> 16) & 0x7fff;
}
int64_t randomUpTo(int64_t n) { return n <= 0 ? 0 : drawRandom() % n + 1; }

void seedRandom(const Value& v) { gRandomState = (uint32_t)v.u.i; }  // low 32 bits of the payload

// random value: integers draw 1..n, pairs and tuples per component; other
// values come back unchanged. With /seed it seeds the generator instead.
void nRandom(Value& out, Value* args, int count) {
  const Value& v = args[0];
  if (eval::hasRefinement(args, count, "seed")) {
    seedRandom(v);
    out = core::makeNone();
    return;
  }
  out = v;
  if (v.type == Type::Integer) out.u.i = randomUpTo(v.u.i);
  else if (v.type == Type::Pair) {
    out.u.pair.y = randomUpTo(v.u.pair.y);
    out.u.pair.x = randomUpTo(v.u.pair.x);
  } else if (v.type == Type::Tuple) {
    for (int i = 0; i < v.len && i < core::kMaxTupleLength; i++) {
      int c = v.u.bytes[i];
      out.u.bytes[i] = c ? (uint8_t)(drawRandom() % c) : 0;
    }
  }
}

void nRandomSeed(Value& out, Value* args, int) {
  seedRandom(args[0]);
  out = core::makeNone();
}

// ---- number tests: false for every datatype but the numbers --------------------

void nEven(Value& out, Value* args, int) { out = core::makeLogic(args[0].type == Type::Integer && !(args[0].u.i & 1)); }
void nOdd(Value& out, Value* args, int) { out = core::makeLogic(args[0].type == Type::Integer && (args[0].u.i & 1)); }
// The sign of an integer or decimal: -1, 0, 1; 2 for anything else (NaN included).
int numberSign(const Value& v) {
  if (v.type == Type::Integer) return v.u.i < 0 ? -1 : v.u.i > 0;
  if (v.type == Type::Decimal) return v.u.d < 0 ? -1 : v.u.d > 0 ? 1 : v.u.d == 0 ? 0 : 2;
  return 2;
}
void nZero(Value& out, Value* args, int) { out = core::makeLogic(numberSign(args[0]) == 0); }
void nPositive(Value& out, Value* args, int) { out = core::makeLogic(numberSign(args[0]) == 1); }
void nNegative(Value& out, Value* args, int) { out = core::makeLogic(numberSign(args[0]) == -1); }

// ---- logic: truth values, never bitwise ----------------------------------------

void nNot(Value& out, Value* args, int) { out = core::makeLogic(!core::isTrue(args[0])); }
void nAnd(Value& out, Value* args, int) { out = core::makeLogic(core::isTrue(args[0]) && core::isTrue(args[1])); }
void nOr(Value& out, Value* args, int) { out = core::makeLogic(core::isTrue(args[0]) || core::isTrue(args[1])); }
void nXor(Value& out, Value* args, int) { out = core::makeLogic(core::isTrue(args[0]) != core::isTrue(args[1])); }

// ---- comparison -------------------------------------------------------------------

// Text orders with case counting, as everywhere in the ordering natives.
int order(const Value* args) { return compareValues(args[0], args[1], true); }

void nEqual(Value& out, Value* args, int) { out = core::makeLogic(valuesEqual(args[0], args[1])); }
void nNotEqual(Value& out, Value* args, int) { out = core::makeLogic(!valuesEqual(args[0], args[1])); }
void nStrictEqual(Value& out, Value* args, int) { out = core::makeLogic(valuesStrictEqual(args[0], args[1])); }
void nStrictNotEqual(Value& out, Value* args, int) { out = core::makeLogic(!valuesStrictEqual(args[0], args[1])); }
void nSame(Value& out, Value* args, int) { out = core::makeLogic(valuesSame(args[0], args[1])); }
void nLesser(Value& out, Value* args, int) { out = core::makeLogic(order(args) < 0); }
void nGreater(Value& out, Value* args, int) { out = core::makeLogic(order(args) > 0); }
void nLesserOrEqual(Value& out, Value* args, int) { out = core::makeLogic(order(args) <= 0); }
void nGreaterOrEqual(Value& out, Value* args, int) { out = core::makeLogic(order(args) >= 0); }

// Pairs and tuples pick per component; other values by the ordering.
template <bool Max>
void extremum(Value& out, Value* args, int) {
  const Value& a = args[0];
  const Value& b = args[1];
  auto pick = [](auto x, auto y) { return Max ? (x < y ? y : x) : (y < x ? y : x); };
  if (a.type == Type::Pair && b.type == Type::Pair) {
    out = core::makePair(pick(a.u.pair.x, b.u.pair.x), pick(a.u.pair.y, b.u.pair.y));
  } else if (a.type == Type::Tuple && b.type == Type::Tuple) {
    int length = std::min<int>(std::max(a.len, b.len), core::kMaxTupleLength);
    out = core::makeNone();
    for (int i = 0; i < length; i++) out.u.bytes[i] = pick(a.u.bytes[i], b.u.bytes[i]);
    out = finishTuple(out, length);
  } else if (Max) {
    out = order(args) < 0 ? b : a;
  } else {
    out = order(args) <= 0 ? a : b;
  }
}

const eval::NativeImpl kMathNatives[] = {
    {"add", nAdd},
    {"subtract", nSubtract},
    {"multiply", nMultiply},
    {"divide", nDivide},
    {"remainder", nRemainder},
    {"power", nPower},
    {"round", nRound},
    {"absolute", nAbsolute},
    {"negate", nNegate},
    {"square-root", mathNative<kSquareRoot, squareRoot>},
    {"exp", mathNative<kExp, exponential>},
    {"log-e", mathNative<kLogE, logE>},
    {"log-10", mathNative<kLog10, logTen>},
    {"log-2", mathNative<kLog2, logTwo>},
    {"sine", mathNative<kSine, sine>},
    {"cosine", mathNative<kCosine, cosine>},
    {"tangent", mathNative<kTangent, tangent>},
    {"arcsine", mathNative<kArcsine, arcsine>},
    {"arccosine", mathNative<kArccosine, arccosine>},
    {"arctangent", mathNative<kArctangent, arctangent>},
    {"random", nRandom},
    {"random/seed", nRandomSeed},
    {"even?", nEven},
    {"odd?", nOdd},
    {"zero?", nZero},
    {"positive?", nPositive},
    {"negative?", nNegative},
    {"minimum", extremum<false>},
    {"maximum", extremum<true>},
    {"equal?", nEqual},
    {"not-equal?", nNotEqual},
    {"lesser?", nLesser},
    {"greater?", nGreater},
    {"lesser-or-equal?", nLesserOrEqual},
    {"greater-or-equal?", nGreaterOrEqual},
    {"same?", nSame},
    {"strict-equal?", nStrictEqual},
    {"strict-not-equal?", nStrictNotEqual},
    {"not", nNot},
    {"and~", nAnd},
    {"or~", nOr},
    {"xor~", nXor},
};
NATIVE_LIST(kMathNatives);

}  // namespace
}  // namespace natives

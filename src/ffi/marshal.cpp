// Value to C and C to value conversions for each scalar native kind.
#include "ffi/marshal.h"
#include <cmath>
#include <cstring>
#include "core/gc.h"
#include "core/series.h"
#include "text/mold.h"

namespace ffi {
using core::Type;

namespace {

// Truth of a value for logic and bool: numbers by being non-zero.
bool truthFor(const Value& v) {
  // Integers, decimals and chars count as true when non-zero, a char by its first byte; every
  // other type, logic! and none included, goes to core::isTrue.
  switch (v.type) {
    case Type::Integer: return v.u.i != 0;
    case Type::Decimal: return v.u.d != 0;
    case Type::Char: return v.u.bytes[0] != 0;
    default: return core::isTrue(v);
  }
}

template <class T>
void put(uint8_t* p, T x) {
  std::memcpy(p, &x, sizeof x);
}
template <class T>
T get(const uint8_t* p) {
  T x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

}  // namespace

// Integer! values pass through unclamped, so callers that cast to a narrower C type keep the low
// bits. A decimal is compared with the bounds before the cast, which keeps the conversion in
// range: with the int32 bounds, 3.9 gives 3 and -1e12 gives INT32_MIN.
int64_t integerFor(const Value& v, int64_t lo, int64_t hi) {
  switch (v.type) {
    case Type::Integer: return v.u.i;
    case Type::Decimal: {
      double d = v.u.d;
      if (std::isnan(d)) return 0;
      if (d >= (double)hi) return hi;
      if (d <= (double)lo) return lo;
      return (int64_t)d;
    }
    case Type::Char: return v.u.bytes[0];
    case Type::Logic: return v.u.flag ? 1 : 0;
    default: return 0;
  }
}

void storeScalar(NativeKind kind, uint8_t* p, const Value& v) {
  switch (kind) {
    // The 32-bit rule runs first, then the cast keeps the low byte: 300 is stored as 44.
    case NativeKind::Char: put<uint8_t>(p, (uint8_t)integerFor(v, INT32_MIN, INT32_MAX)); break;
    case NativeKind::Logic: put<int32_t>(p, truthFor(v) ? 1 : 0); break;
    case NativeKind::Bool: put<uint8_t>(p, truthFor(v) ? 1 : 0); break;
    case NativeKind::Double:
      put<double>(p, v.type == Type::Decimal ? v.u.d : v.type == Type::Integer ? (double)v.u.i : 0.0);
      break;
    case NativeKind::Pair:
      put<int32_t>(p, v.type == Type::Pair ? (int32_t)v.u.pair.x : 0);
      put<int32_t>(p + 4, v.type == Type::Pair ? (int32_t)v.u.pair.y : 0);
      break;
    case NativeKind::Int64:
    case NativeKind::SizeT: put<int64_t>(p, integerFor(v, INT64_MIN, INT64_MAX)); break;
    case NativeKind::Pointer: put<int64_t>(p, v.type == Type::Integer ? v.u.i : 0); break;
    // Integer kind: an integer! is cut to its low 32 bits, so 4294967301 stores 5.
    default: put<int32_t>(p, (int32_t)integerFor(v, INT32_MIN, INT32_MAX)); break;
  }
}

Value loadScalar(NativeKind kind, const uint8_t* p) {
  switch (kind) {
    case NativeKind::Char: return core::makeChar(p[0]);
    case NativeKind::Logic: return core::makeLogic(get<int32_t>(p) != 0);
    case NativeKind::Bool: return core::makeLogic(p[0] != 0);
    case NativeKind::Double: return core::makeDecimal(get<double>(p));
    case NativeKind::Pair: return core::makePair(get<int32_t>(p), get<int32_t>(p + 4));
    case NativeKind::Int64:
    case NativeKind::SizeT:
    // These are read as signed 64-bit, so a size_t or address of 2^63 or more comes back as a
    // negative integer!.
    case NativeKind::Pointer: return core::makeInteger(get<int64_t>(p));
    default: return core::makeInteger(get<int32_t>(p));
  }
}

// The view points into v's series or into scratch, so it is only valid while both stay alive and
// unchanged.
std::string_view textForC(const Value& v, std::string& scratch) {
  if (core::isAnyString(v.type) || v.type == Type::Binary) return core::textOf(v);
  scratch = text::formText(v);
  return scratch;
}

// One extra byte holds the terminator. A NUL inside the text ends the string that C sees early.
char* copyTextForC(std::string_view text) {
  char* copy = static_cast<char*>(core::gcAllocAtomic(text.size() + 1));
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = 0;
  return copy;
}

}  // namespace ffi

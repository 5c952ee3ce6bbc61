// Equality and ordering of values: equal?, strict-equal?, same? and the
// three-way ordering, shared by the comparison natives, searching, sorting,
// the set natives and path selection.
#include "natives/compare.h"
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "natives/arith.h"

namespace natives {
using core::Type;

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kTupleOrderBytes = 12;  // tuples order over at most this many stored bytes

// The moment a date stands for: local day and time shifted by its zone.
__int128 instantOf(const Value& d) {  // wider than 64 bits for the far ends of the date range
  return (__int128)d.u.date.day * kSecondsPerDay + core::dateSeconds(d) - (int64_t)core::dateZone(d) * 60;
}

template <class T>
int sign(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

long double numberOf(const Value& v) { return v.type == Type::Integer ? (long double)v.u.i : (long double)v.u.d; }

// Bytes from each value's position: the shorter length decides a tie.
int compareBytes(std::string_view a, std::string_view b, bool caseSensitive) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; i++) {
    int ca = (unsigned char)a[i], cb = (unsigned char)b[i];
    if (!caseSensitive) {
      ca = std::tolower(ca);
      cb = std::tolower(cb);
    }
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return sign(a.size(), b.size());
}

// Text of any kind and binaries: compared by their bytes from the position.
bool isByteSeries(Type t) { return core::isAnyString(t) || t == Type::Binary; }

bool blocksEqual(const Value& a, const Value& b, bool strict) {
  if (a.u.series == b.u.series && core::seriesPos(a) == core::seriesPos(b)) return true;
  int32_t n = core::seriesRemaining(a);
  if (n != core::seriesRemaining(b)) return false;
  eval::DepthGuard guard;  // a block that holds itself must not exhaust the stack
  const Value* x = core::blockAt(a);
  const Value* y = core::blockAt(b);
  for (int32_t i = 0; i < n; i++)
    if (!(strict ? valuesStrictEqual(x[i], y[i]) : valuesEqual(x[i], y[i]))) return false;
  return true;
}

// The equality table for two values of one datatype; `strict` carries into
// the elements of blocks.
bool sameTypeEqual(const Value& a, const Value& b, bool strict) {
  if (isByteSeries(a.type)) return core::textOf(a) == core::textOf(b);
  switch (a.type) {
    case Type::None:
    case Type::Unset: return true;
    case Type::Integer:
    case Type::Money: return a.u.i == b.u.i;
    case Type::Decimal: return a.u.d == b.u.d;
    case Type::Char: return a.u.bytes[0] == b.u.bytes[0];
    case Type::Tuple: return a.len == b.len && std::memcmp(a.u.bytes, b.u.bytes, a.len) == 0;
    case Type::Pair: return a.u.pair.x == b.u.pair.x && a.u.pair.y == b.u.pair.y;
    // Paths compare by their elements like blocks, and bitsets by their bits:
    // two separately written `a/b` paths are equal.
    case Type::Block:
    case Type::Paren:
    case Type::Path:
    case Type::SetPath:
    case Type::GetPath:
    case Type::LitPath: return blocksEqual(a, b, strict);
    case Type::Bitset: return a.u.series->view() == b.u.series->view();
    case Type::Word:
    case Type::SetWord:
    case Type::GetWord:
    case Type::LitWord:
    case Type::Refinement: return a.u.word.sym->canon == b.u.word.sym->canon;
    case Type::Time: return totalNanos(a) == totalNanos(b);
    case Type::Date: return instantOf(a) == instantOf(b);
    default: return a.u.i == b.u.i;  // the same flag, type code, context, record or series
  }
}


}  // namespace

bool valuesEqual(const Value& a, const Value& b) {
  if (a.type == b.type) return sameTypeEqual(a, b, false);
  if (a.type == Type::Integer && b.type == Type::Decimal) return (double)a.u.i == b.u.d;
  if (a.type == Type::Decimal && b.type == Type::Integer) return a.u.d == (double)b.u.i;
  return false;
}

bool valuesStrictEqual(const Value& a, const Value& b) { return a.type == b.type && sameTypeEqual(a, b, true); }

bool valuesSame(const Value& a, const Value& b) {
  if (a.type != b.type) return false;
  if (isByteSeries(a.type) || a.type == Type::Block || a.type == Type::Paren) return a.u.series == b.u.series && a.index == b.index;
  return sameTypeEqual(a, b, true);
}

int compareValues(const Value& a, const Value& b, bool caseSensitive) {
  Type ta = a.type, tb = b.type;
  if (ta == Type::Integer && tb == Type::Integer) return sign(a.u.i, b.u.i);
  if ((ta == Type::Integer || ta == Type::Decimal) && (tb == Type::Integer || tb == Type::Decimal))
    return sign(numberOf(a), numberOf(b));  // exact for every 64-bit integer; NaN orders as 0
  if (core::isWordType(ta) && core::isWordType(tb)) {
    const core::Symbol* x = a.u.word.sym->canon;  // the lower-cased spellings
    const core::Symbol* y = b.u.word.sym->canon;
    return x == y ? 0 : compareBytes(x->view(), y->view(), true);
  }
  if (ta != tb) return 0;
  // Strings order by their bytes; the other text kinds and binaries of one
  // datatype order the same way.
  if (isByteSeries(ta)) return compareBytes(core::textOf(a), core::textOf(b), caseSensitive);
  switch (ta) {
    case Type::Char: return sign(a.u.bytes[0], b.u.bytes[0]);
    case Type::Pair: return a.u.pair.x != b.u.pair.x ? sign(a.u.pair.x, b.u.pair.x) : sign(a.u.pair.y, b.u.pair.y);
    case Type::Tuple: {
      int n = std::min<int>(std::max(a.len, b.len), kTupleOrderBytes);
      for (int i = 0; i < n; i++)
        if (a.u.bytes[i] != b.u.bytes[i]) return a.u.bytes[i] < b.u.bytes[i] ? -1 : 1;
      return 0;
    }
    case Type::Date: return sign(instantOf(a), instantOf(b));
    case Type::Time: return sign(totalNanos(a), totalNanos(b));
    case Type::Money: return sign(a.u.i, b.u.i);
    default: return 0;
  }
}

}  // namespace natives

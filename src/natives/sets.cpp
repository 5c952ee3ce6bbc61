// Sets and bitsets: union, intersect, difference, exclude and unique on
// blocks and bitsets, complement, charset and the integer shift.
//
// Block operations keep the order in which members first appear and decide
// membership by the find equality (case-insensitive chars and strings, a
// datatype matching values of its type, otherwise equal?). They index the
// members in a hash table whose hash agrees with that equality, so each
// operation is linear in the sizes of its arguments.
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>
#include "core/series.h"
#include "core/symbol.h"
#include "eval/registry.h"
#include "natives/arith.h"
#include "natives/compare.h"
#include "natives/search.h"

namespace natives {
using core::Series;
using core::Type;

namespace {

constexpr int kBitsetBytes = 32;     // 256 bits, one per byte value
constexpr int kMaxHashDepth = 3;     // nested blocks below this depth hash by length only
constexpr uint64_t kSecondsPerDay = 86400;

// ---- bitsets --------------------------------------------------------------

// Byte i of a bitset; a short series reads as zeros past its end.
uint8_t bitsetByte(const Value& v, int i) {
  const Series* s = v.u.series;
  return i < s->length ? s->bytes()[i] : 0;
}

void setBit(Value& bits, uint8_t c) { bits.u.series->bytes()[c >> 3] |= (uint8_t)(1u << (c & 7)); }

enum class SetOp { Union, Intersect, Difference, Exclude };

Value combineBitsets(SetOp op, const Value& a, const Value& b) {
  Value out = core::makeBitset();
  uint8_t* d = out.u.series->bytes();
  for (int i = 0; i < kBitsetBytes; i++) {
    uint8_t x = bitsetByte(a, i), y = bitsetByte(b, i);
    switch (op) {
      case SetOp::Union: d[i] = x | y; break;
      case SetOp::Intersect: d[i] = x & y; break;
      case SetOp::Difference: d[i] = x ^ y; break;
      case SetOp::Exclude: d[i] = x & (uint8_t)~y; break;
    }
  }
  return out;
}

// ---- membership -------------------------------------------------------------

// The two equalities a member index can decide by: the find equality of
// the set operations, or equal? (case counts, no datatype rule) for unique.
enum class Equality { Find, Equal };

uint64_t mix(uint64_t h) {  // a 64-bit finalizer: spreads every input bit
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  return h ^ (h >> 33);
}
uint64_t combine(uint64_t h, uint64_t v) { return mix(h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2))); }

uint64_t hashBytes(std::string_view s, bool foldCase) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) h = (h ^ (foldCase ? (unsigned char)std::tolower(c) : c)) * 1099511628211ULL;
  return h;
}

uint64_t hashNumber(double d) {
  if (d == 0) d = 0;  // 0.0 and -0.0 compare equal
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// A hash that agrees with both equalities: values that match hash alike
// (a datatype matching values of its type is answered apart, by type).
// Integers and decimals hash by their value as a double, so 1 and 1.0 meet;
// strings hash case-folded when `foldCase` (a coarser hash stays correct).
uint64_t hashValue(const Value& v, bool foldCase, int depth = 0) {
  Type tag = v.type == Type::Decimal ? Type::Integer : v.type;
  uint64_t h = mix((uint64_t)tag + 1);
  switch (v.type) {
    case Type::None:
    case Type::Unset: return h;
    case Type::Integer: return combine(h, hashNumber((double)v.u.i));
    case Type::Decimal: return combine(h, hashNumber(v.u.d));
    case Type::Char: return combine(h, foldCase ? std::tolower(v.u.bytes[0]) : v.u.bytes[0]);
    case Type::Tuple: return combine(h, hashBytes({(const char*)v.u.bytes, v.len}, false));
    case Type::Pair: return combine(combine(h, (uint64_t)v.u.pair.x), (uint64_t)v.u.pair.y);
    case Type::String: return combine(h, hashBytes(core::textOf(v), foldCase));
    case Type::Binary:
    case Type::File:
    case Type::Url:
    case Type::Email:
    case Type::Issue:
    case Type::Tag: return combine(h, hashBytes(core::textOf(v), false));
    case Type::Block:
    case Type::Paren: {
      int32_t n = core::seriesRemaining(v);
      h = combine(h, (uint64_t)n);
      if (depth >= kMaxHashDepth) return h;
      const Value* e = core::blockAt(v);
      for (int32_t i = 0; i < n; i++) h = combine(h, hashValue(e[i], foldCase, depth + 1));
      return h;
    }
    case Type::Word:
    case Type::SetWord:
    case Type::GetWord:
    case Type::LitWord:
    case Type::Refinement: return combine(h, (uint64_t)(uintptr_t)v.u.word.sym->canon);
    case Type::Time: {
      __int128 t = totalNanos(v);
      return combine(combine(h, (uint64_t)t), (uint64_t)(t >> 64));
    }
    case Type::Date:  // the instant, modulo 2^64
      return combine(h, (uint64_t)v.u.date.day * kSecondsPerDay + (uint64_t)core::dateSeconds(v) -
                            (uint64_t)((int64_t)core::dateZone(v) * 60));
    case Type::Datatype: return combine(h, (uint64_t)v.u.code);
    default: return combine(h, (uint64_t)v.u.i);  // compared by their first payload field
  }
}

// A decimal NaN equals nothing, so it never needs a place in an index.
bool matchesNothing(const Value& v) { return v.type == Type::Decimal && std::isnan(v.u.d); }

// An index over the cells of one block series: answers "does any indexed
// cell match this value?" in constant expected time. Cells are kept by their
// position in the series, which may grow while the index is in use.
class MemberIndex {
 public:
  MemberIndex(const Series* cells, Equality equality)
      : cells_(cells), equality_(equality), slots_(kInitialSlots, kEmpty) {}

  // Indexes the cell at `pos`, unless a strictly equal cell is indexed
  // already (it would match exactly the same values).
  void add(int32_t pos) {
    const Value& v = cells_->cells()[pos];
    types_ |= uint64_t{1} << (int)v.type;
    if (matchesNothing(v)) return;
    uint64_t h = hashValue(v, foldCase());
    size_t i = findSlot(h, [&](const Slot& s) { return valuesStrictEqual(at(s), v); });
    if (slots_[i].pos != kEmptyPos) return;
    slots_[i] = {h, pos};
    if (++used_ * 2 > slots_.size()) grow();
  }

  bool contains(const Value& sought) const {
    bool find = equality_ == Equality::Find;
    if (find && sought.type == Type::Datatype && sought.u.code >= 0 && sought.u.code < core::kTypeCount &&
        (types_ >> sought.u.code & 1))
      return true;  // some indexed value is of the sought datatype
    uint64_t h = hashValue(sought, foldCase());
    size_t i = findSlot(h, [&](const Slot& s) {
      return find ? findEqual(at(s), sought, false) : valuesEqual(at(s), sought);
    });
    return slots_[i].pos != kEmptyPos;
  }

 private:
  struct Slot {
    uint64_t hash;
    int32_t pos;
  };
  static constexpr int32_t kEmptyPos = -1;
  static constexpr Slot kEmpty = {0, kEmptyPos};
  static constexpr size_t kInitialSlots = 16;  // a power of two

  const Value& at(const Slot& s) const { return cells_->cells()[s.pos]; }
  bool foldCase() const { return equality_ == Equality::Find; }

  // The slot of the first entry with hash h that `hit` accepts, or the empty
  // slot that ends h's probe sequence.
  template <class Hit>
  size_t findSlot(uint64_t h, Hit hit) const {
    size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.pos == kEmptyPos || (s.hash == h && hit(s))) return i;
    }
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2, kEmpty);
    old.swap(slots_);
    size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
      if (s.pos == kEmptyPos) continue;
      size_t i = s.hash & mask;
      while (slots_[i].pos != kEmptyPos) i = (i + 1) & mask;
      slots_[i] = s;
    }
  }

  const Series* cells_;
  Equality equality_;
  std::vector<Slot> slots_;  // positions only: the cells stay in collected memory
  size_t used_ = 0;
  uint64_t types_ = 0;       // bit t: some indexed cell has type code t
};

// Every cell of a block series, from its head, indexed for find equality.
MemberIndex indexWholeBlock(const Value& block) {
  MemberIndex index(block.u.series, Equality::Find);
  for (int32_t i = 0; i < block.u.series->length; i++) index.add(i);
  return index;
}

// The block being built: values are appended and indexed at once.
class ResultBlock {
 public:
  explicit ResultBlock(Equality equality) : value_(core::makeBlock()), index_(value_.u.series, equality) {}
  // Appends v unless a value already taken matches it.
  void addNew(const Value& v) {
    if (index_.contains(v)) return;
    append(v);
  }
  void append(const Value& v) {
    core::appendCell(value_.u.series, v);
    index_.add(value_.u.series->length - 1);
  }
  const Value& value() const { return value_; }

 private:
  Value value_;
  MemberIndex index_;
};

Value combineBlocks(SetOp op, const Value& a, const Value& b) {
  const Series* sa = a.u.series;
  const Series* sb = b.u.series;
  ResultBlock out(Equality::Find);
  switch (op) {
    case SetOp::Union:
      for (int32_t i = 0; i < sa->length; i++) out.addNew(sa->cells()[i]);
      for (int32_t i = 0; i < sb->length; i++) out.addNew(sb->cells()[i]);
      break;
    case SetOp::Intersect:
    case SetOp::Exclude: {
      MemberIndex inB = indexWholeBlock(b);
      bool keepMembers = op == SetOp::Intersect;
      for (int32_t i = 0; i < sa->length; i++)
        if (inB.contains(sa->cells()[i]) == keepMembers) out.append(sa->cells()[i]);
      break;
    }
    case SetOp::Difference: {
      MemberIndex inA = indexWholeBlock(a), inB = indexWholeBlock(b);
      for (int32_t i = 0; i < sa->length; i++)
        if (!inB.contains(sa->cells()[i])) out.addNew(sa->cells()[i]);
      for (int32_t i = 0; i < sb->length; i++)
        if (!inA.contains(sb->cells()[i])) out.addNew(sb->cells()[i]);
      break;
    }
  }
  return out.value();
}

// Two bitsets combine bit by bit, two blocks as sets of values; any other
// pair of arguments gives the first one back unchanged.
template <SetOp Op>
void nSetOperation(Value& out, Value* args, int) {
  const Value& a = args[0];
  const Value& b = args[1];
  if (a.type == Type::Bitset && b.type == Type::Bitset) out = combineBitsets(Op, a, b);
  else if (a.type == Type::Block && b.type == Type::Block) out = combineBlocks(Op, a, b);
  else out = a;
}

// unique: a new block of the values from the position on, each kept once
// (equality of equal?, so strings differing in case both stay); any other
// value comes back unchanged.
void nUnique(Value& out, Value* args, int) {
  const Value& v = args[0];
  if (v.type != Type::Block) {
    out = v;
    return;
  }
  ResultBlock result(Equality::Equal);
  int32_t n = core::seriesRemaining(v);
  for (int32_t i = 0; i < n; i++) result.addNew(core::blockAt(v)[i]);
  out = result.value();
}

// complement: integers bit by bit, logic values negated, a new bitset with
// every bit inverted; any other value comes back unchanged.
void nComplement(Value& out, Value* args, int) {
  const Value& v = args[0];
  switch (v.type) {
    case Type::Integer: out = core::makeInteger(~v.u.i); break;
    case Type::Logic: out = core::makeLogic(!v.u.flag); break;
    case Type::Bitset: {
      out = core::makeBitset();
      for (int i = 0; i < kBitsetBytes; i++) out.u.series->bytes()[i] = (uint8_t)~bitsetByte(v, i);
      break;
    }
    default: out = v;
  }
}

// ---- charset ----------------------------------------------------------------

bool isWordSpelled(const Value& v, std::string_view spelling) {
  return v.type == Type::Word && v.u.word.sym->view() == spelling;
}

// The character a range bound stands for: a word's first letter or a char.
bool rangeBound(const Value& v, uint8_t& c) {
  if (v.type == Type::Word) {
    c = (uint8_t)v.u.word.sym->text[0];
    return true;
  }
  if (v.type == Type::Char) {
    c = v.u.bytes[0];
    return true;
  }
  return false;
}

// charset: a new bitset from a block of chars, strings (characters below
// 128), binaries, bitsets and ranges whose ends are words (their first
// letters) or chars (`a - z`, `#"a" - #"z"`, `#"0" - nine`); other values,
// and a word that starts no range, are passed over. A chars that is not a
// block gives an empty bitset.
void nCharset(Value& out, Value* args, int) {
  constexpr uint8_t kFirstNonAscii = 128;  // string bytes from here on are skipped
  out = core::makeBitset();
  const Value& chars = args[0];
  if (chars.type != Type::Block) return;
  const Series* s = chars.u.series;
  for (int32_t i = 0; i < s->length; i++) {
    const Value& v = s->cells()[i];
    uint8_t first, last;
    if (rangeBound(v, first) && i + 2 < s->length && isWordSpelled(s->cells()[i + 1], "-") &&
        rangeBound(s->cells()[i + 2], last)) {
      for (int c = first; c <= last; c++) setBit(out, (uint8_t)c);
      i += 2;
      continue;
    }
    switch (v.type) {
      case Type::Char: setBit(out, v.u.bytes[0]); break;
      case Type::String:
        for (unsigned char c : core::textOf(v))
          if (c < kFirstNonAscii) setBit(out, c);
        break;
      case Type::Binary:
        for (int32_t j = 0; j < v.u.series->length; j++) setBit(out, v.u.series->bytes()[j]);
        break;
      case Type::Bitset:
        for (int j = 0; j < kBitsetBytes; j++) out.u.series->bytes()[j] |= bitsetByte(v, j);
        break;
      default: break;
    }
  }
}

// shift: an integer shifted left by bits mod 64 (zeros come in), or for a
// negative bits right by -bits mod 64 (the sign bit is copied); any other
// data comes back unchanged. The direction comes from the sign of bits alone.
void nShift(Value& out, Value* args, int) {
  constexpr uint64_t kBitsMask = 63;  // shifts count modulo the 64-bit width
  const Value& data = args[0];
  const Value& bits = args[1];
  if (data.type != Type::Integer || bits.type != Type::Integer) {
    out = data;
    return;
  }
  if (bits.u.i >= 0) {
    out = core::makeInteger((int64_t)((uint64_t)data.u.i << ((uint64_t)bits.u.i & kBitsMask)));
  } else {
    uint64_t places = (0 - (uint64_t)bits.u.i) & kBitsMask;
    out = core::makeInteger(data.u.i >> places);
  }
}

const eval::NativeImpl kSetNatives[] = {
    {"union", nSetOperation<SetOp::Union>},
    {"intersect", nSetOperation<SetOp::Intersect>},
    {"difference", nSetOperation<SetOp::Difference>},
    {"exclude", nSetOperation<SetOp::Exclude>},
    {"unique", nUnique},
    {"complement", nComplement},
    {"charset", nCharset},
    {"shift", nShift},
};
NATIVE_LIST(kSetNatives);

}  // namespace
}  // namespace natives

// The scanned-image format. An image is the table of spellings its words
// use (count, then length and bytes of each), then the top block's series.
// A series is its element kind, its loaded-text flag and its length, then
// its bytes, or for a block each cell: the 24 bytes of the cell with its
// pointer cleared, followed by the series it points to or the index of its
// word's spelling. Only cells without pointers, series values and unbound
// words can be stored, which is all scanning makes.
#include "text/scanned_image.h"
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "core/series.h"
#include "core/symbol.h"

namespace text {
using core::Series;
using core::Type;

namespace {

bool holdsSeries(Type t) { return core::isSeriesType(t) || t == Type::Bitset; }

bool holdsNoPointer(Type t) {
  switch (t) {
    case Type::None: case Type::Unset: case Type::Logic: case Type::Integer: case Type::Decimal:
    case Type::Char: case Type::Tuple: case Type::Pair: case Type::Datatype: case Type::Time:
    case Type::Date: case Type::Money:
      return true;
    default:
      return false;
  }
}

struct Encoder {
  std::string out;
  std::string spellings;
  uint32_t spellingCount = 0;
  std::unordered_map<const core::Symbol*, uint32_t> spellingIndex;
  std::unordered_set<const Series*> seen;

  template <typename T>
  void put(std::string& to, T x) {
    to.append(reinterpret_cast<const char*>(&x), sizeof x);
  }

  uint32_t spellingOf(const core::Symbol* sym) {
    auto [it, added] = spellingIndex.emplace(sym, spellingCount);
    if (added) {
      put(spellings, sym->length);
      spellings.append(sym->text, sym->length);
      spellingCount++;
    }
    return it->second;
  }

  void series(const Series* s) {
    if (!seen.insert(s).second) throw std::runtime_error("a series shared by two values");
    put(out, (uint8_t)s->kind);
    put(out, s->loadedText);
    put(out, s->length);
    if (s->kind != core::ElemKind::Cells) {
      out.append(s->chars(), (size_t)s->length);
      return;
    }
    for (int32_t i = 0; i < s->length; i++) cell(s->cells()[i]);
  }

  void cell(const Value& v) {
    Value stored = v;
    if (core::isWordType(v.type)) {
      if (v.u.word.binding) throw std::runtime_error("a bound word");
      stored.u.word.sym = nullptr;
      put(out, stored);
      put(out, spellingOf(v.u.word.sym));
    } else if (holdsSeries(v.type)) {
      stored.u.series = nullptr;
      put(out, stored);
      series(v.u.series);
    } else if (holdsNoPointer(v.type)) {
      put(out, stored);
    } else {
      throw std::runtime_error(std::string("a value of type ") + core::typeName((int)v.type));
    }
  }
};

struct Decoder {
  const char* p;
  std::vector<core::Symbol*> symbols;

  template <typename T>
  T take() {
    T x;
    std::memcpy(&x, p, sizeof x);
    p += sizeof x;
    return x;
  }

  Series* series() {
    auto kind = (core::ElemKind)take<uint8_t>();
    uint8_t loadedText = take<uint8_t>();
    int32_t length = take<int32_t>();
    Series* s = core::createSeries(kind, length);
    s->loadedText = loadedText;
    if (kind == core::ElemKind::Cells) {
      Value* cells = static_cast<Value*>(s->data);
      for (int32_t i = 0; i < length; i++) cells[i] = cell();
    } else {
      std::memcpy(s->data, p, (size_t)length);
      p += length;
    }
    s->length = length;
    return s;
  }

  Value cell() {
    Value v;
    uint64_t header = take<uint64_t>(), w1 = take<uint64_t>();
    v.setWords(header, w1, take<uint64_t>());
    if (core::isWordType(v.type)) v.u.word.sym = symbols[take<uint32_t>()];
    else if (holdsSeries(v.type)) v.u.series = series();
    return v;
  }
};

bool sameSeries(const Series* a, const Series* b) {
  if (a->kind != b->kind || a->loadedText != b->loadedText || a->length != b->length) return false;
  if (a->kind != core::ElemKind::Cells) return std::memcmp(a->data, b->data, (size_t)a->length) == 0;
  for (int32_t i = 0; i < a->length; i++)
    if (!sameScannedValues(a->cells()[i], b->cells()[i])) return false;
  return true;
}

}  // namespace

std::string encodeScannedImage(const Value& block) {
  Encoder e;
  e.series(block.u.series);
  std::string image;
  e.put(image, e.spellingCount);
  return image + e.spellings + e.out;
}

Value decodeScannedImage(std::string_view image) {
  if (image.empty()) return core::makeBlock();  // as scanning an empty text
  Decoder d{image.data(), {}};
  uint32_t count = d.take<uint32_t>();
  d.symbols.reserve(count);
  for (uint32_t i = 0; i < count; i++) {
    uint32_t length = d.take<uint32_t>();
    d.symbols.push_back(core::intern(std::string_view(d.p, length)));
    d.p += length;
  }
  return core::makeSeriesValue(Type::Block, d.series());
}

bool sameScannedValues(const Value& a, const Value& b) {
  if (core::isWordType(a.type) || holdsSeries(a.type)) {
    Value x = a, y = b;  // compared without the pointers
    x.u.record = y.u.record = nullptr;
    if (std::memcmp(&x, &y, sizeof x) != 0) return false;
    if (core::isWordType(a.type)) return a.u.word.sym == b.u.word.sym;
    return sameSeries(a.u.series, b.u.series);
  }
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace text

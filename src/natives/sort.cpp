// Ordering natives: sort, reverse, minimum-of and maximum-of.
//
// sort is a stable merge sort over the records of the stretch (single values
// without /skip). It orders copies of the records' keys and writes the values
// back from a snapshot only once every comparison has been made, so an error
// raised by a /compare function, or a comparator that changes the block, can
// never lose or duplicate values.
#include <algorithm>
#include <array>
#include <vector>
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "natives/compare.h"
#include "natives/series.h"

namespace natives {
using core::GcVector;
using core::Type;

namespace {

// How sort orders two records: by the values at `field` within each record,
// through the /compare function when there is one.
struct SortOrder {
  bool caseSensitive = false;
  bool all = false;
  bool reverse = false;
  const Value* comparator = nullptr;  // a function! or native!
  int32_t recordSize = 1;
  int32_t field = 0;
};

// The sign of a /compare function's answer: numbers by their sign, true
// positive, false negative, anything else equal.
int signOfAnswer(const Value& v) {
  switch (v.type) {
    case Type::Integer: return v.u.i > 0 ? 1 : (v.u.i < 0 ? -1 : 0);
    case Type::Decimal: return v.u.d > 0 ? 1 : (v.u.d < 0 ? -1 : 0);
    case Type::Logic: return v.u.flag ? 1 : -1;
    default: return 0;
  }
}

constexpr int kSmallFrame = 8;  // comparators with few refinements need no heap frame

int callComparator(const Value& fn, const Value& earlier, const Value& later) {
  int size = std::max(fn.u.func->frameSize, 2);
  Value small[kSmallFrame];
  GcVector<Value> large;
  Value* frame = small;
  if (size > kSmallFrame) {
    large.resize((size_t)size);
    frame = large.data();
  }
  std::fill(frame, frame + size, core::makeNone());
  frame[0] = earlier;
  frame[1] = later;
  return signOfAnswer(eval::callFunction(fn, frame, std::min(fn.u.func->frameSize, eval::kMaxFrame)));
}

// Positive when `earlier` sorts after `later`.
int orderOf(const SortOrder& o, const Value& earlier, const Value& later) {
  int order;
  if (o.comparator) order = callComparator(*o.comparator, earlier, later);
  else if (o.all && earlier.type != later.type) order = earlier.type < later.type ? -1 : 1;
  else order = compareValues(earlier, later, o.caseSensitive);
  return o.reverse ? -order : order;
}

// A record to be sorted: its key value and its number in the stretch.
struct Keyed {
  Value key;
  int32_t record;
};

constexpr int32_t kInsertionRun = 16;  // runs this short are sorted in place first

// Stable merge sort. `after(a, b)` is positive when a, met before b, must
// follow it; only then do the two change places, so equal keys keep their
// order. Short runs are sorted by insertion, then merged pairwise.
template <class After>
void mergeSort(GcVector<Keyed>& items, After after) {
  int32_t n = (int32_t)items.size();
  for (int32_t lo = 0; lo < n; lo += kInsertionRun) {
    int32_t hi = std::min(lo + kInsertionRun, n);
    for (int32_t i = lo + 1; i < hi; i++) {
      Keyed moving = items[(size_t)i];
      int32_t j = i;
      for (; j > lo && after(items[(size_t)j - 1].key, moving.key) > 0; j--)
        items[(size_t)j] = items[(size_t)j - 1];
      items[(size_t)j] = moving;
    }
  }
  GcVector<Keyed> merged(items.size());
  for (int32_t width = kInsertionRun; width < n; width *= 2) {
    for (int32_t lo = 0; lo < n; lo += 2 * width) {
      int32_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      int32_t a = lo, b = mid, k = lo;
      while (a < mid && b < hi) {
        if (after(items[(size_t)a].key, items[(size_t)b].key) > 0) merged[(size_t)k++] = items[(size_t)b++];
        else merged[(size_t)k++] = items[(size_t)a++];
      }
      while (a < mid) merged[(size_t)k++] = items[(size_t)a++];
      while (b < hi) merged[(size_t)k++] = items[(size_t)b++];
    }
    items.swap(merged);
  }
}

constexpr int kKeyDigits = 8;      // a 64-bit key read as eight bytes
constexpr int kDigitValues = 256;

// A stretch of integers alone, sorted by value order, needs no snapshot: no
// user code runs, so the cells are sorted where they are, by a stable radix
// sort on the bytes of their keys (least significant first; a byte that
// every key shares takes no pass). Flipping the sign bit makes the unsigned
// order of the keys the signed order of the integers; complementing the keys
// sorts in reverse, equal values still keeping their order.
bool sortIntegersInPlace(Value* cells, int32_t n, const SortOrder& o) {
  if (o.comparator || o.recordSize != 1) return false;
  if (!std::all_of(cells, cells + n, [](const Value& v) { return v.type == Type::Integer; })) return false;
  uint64_t flip = (uint64_t)1 << 63;
  if (o.reverse) flip = ~flip;
  auto keyOf = [flip](const Value& v) { return (uint64_t)v.u.i ^ flip; };
  std::vector<std::array<uint32_t, kDigitValues>> counts(kKeyDigits);  // zeroed
  for (int32_t i = 0; i < n; i++) {
    uint64_t key = keyOf(cells[i]);
    for (int d = 0; d < kKeyDigits; d++) counts[d][(key >> (8 * d)) & 0xFF]++;
  }
  std::vector<Value> spare((size_t)n);  // integers hold no references to collected memory
  Value* from = cells;
  Value* to = spare.data();
  for (int d = 0; d < kKeyDigits; d++) {
    if (counts[d][(keyOf(cells[0]) >> (8 * d)) & 0xFF] == (uint32_t)n) continue;
    uint32_t next = 0;
    for (uint32_t& c : counts[d]) {
      uint32_t here = c;
      c = next;
      next += here;
    }
    for (int32_t i = 0; i < n; i++) to[counts[d][(keyOf(from[i]) >> (8 * d)) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != cells) std::copy(from, from + n, cells);
  return true;
}

// sort: block! and paren! values are sorted in place from the position (to
// the tail, or for /part that many values); other series come back unchanged.
void nSort(Value& out, Value* args, int count) {
  const Value& series = args[0];
  out = series;
  if (series.type != Type::Block && series.type != Type::Paren) {
    if (isPositionSeries(series.type)) return;
    core::raiseExpectArg("sort", "series", "series!");
  }
  SortOrder o;
  int slot = 0;
  o.caseSensitive = eval::hasRefinement(args, count, "case");
  o.all = eval::hasRefinement(args, count, "all");
  o.reverse = eval::hasRefinement(args, count, "reverse");
  if (eval::hasRefinement(args, count, "skip", &slot)) {
    if (args[slot].type != Type::Integer) core::raiseExpectArg("sort", "size", "integer!");
    if (args[slot].u.i > 1) o.recordSize = (int32_t)std::min<int64_t>(args[slot].u.i, INT32_MAX);
  }
  if (eval::hasRefinement(args, count, "compare", &slot)) {
    const Value& c = args[slot];
    if (c.type == Type::Function || c.type == Type::Native) o.comparator = &c;
    else if (c.type == Type::Integer && o.recordSize > 1)
      o.field = (int32_t)std::clamp<int64_t>(c.u.i - 1, 0, o.recordSize - 1);
  }
  int32_t pos = core::seriesPos(series);
  int64_t length = core::seriesRemaining(series);
  if (eval::hasRefinement(args, count, "part", &slot))
    length = std::min(length, rangeCount(series, args[slot], "sort"));
  int32_t records = (int32_t)(length / o.recordSize);
  if (records < 2) return;
  int32_t used = records * o.recordSize;

  if (sortIntegersInPlace(series.u.series->mutableCells() + pos, used, o)) return;
  const Value* cells = series.u.series->cells() + pos;
  GcVector<Value> snapshot(cells, cells + used);
  GcVector<Keyed> items((size_t)records);
  for (int32_t r = 0; r < records; r++) items[(size_t)r] = {snapshot[(size_t)r * o.recordSize + o.field], r};
  mergeSort(items, [&o](const Value& a, const Value& b) { return orderOf(o, a, b); });

  // A comparator may have shortened the block: write back what still fits.
  core::Series* s = series.u.series;
  for (int32_t r = 0; r < records; r++)
    for (int32_t k = 0; k < o.recordSize; k++) {
      int32_t at = pos + r * o.recordSize + k;
      if (at < s->length) s->mutableCells()[at] = snapshot[(size_t)items[(size_t)r].record * o.recordSize + k];
    }
}

// reverse: a pair swaps x and y; a string, binary or block is reversed in
// place from its position to the tail (or the /part end); any other value is
// returned unchanged.
void nReverse(Value& out, Value* args, int count) {
  const Value& v = args[0];
  out = v;
  if (v.type == Type::Pair) {
    out.u.pair.x = v.u.pair.y;
    out.u.pair.y = v.u.pair.x;
    return;
  }
  if (v.type != Type::String && v.type != Type::Binary && v.type != Type::Block) return;
  core::Series* s = v.u.series;
  int32_t pos = core::seriesPos(v);
  int64_t end = s->length;
  int slot = 0;
  if (eval::hasRefinement(args, count, "part", &slot)) {
    const Value& range = args[slot];
    if (range.type == Type::Integer) end = pos + std::max<int64_t>(range.u.i, 0);
    else if (core::isSeriesType(range.type)) end = range.index;
    else core::raiseExpectArg("reverse", "range", "integer! series!");
    end = std::clamp<int64_t>(end, pos, s->length);
  }
  if (v.type == Type::Block) std::reverse(s->mutableCells() + pos, s->mutableCells() + end);
  else std::reverse(s->bytes() + pos, s->bytes() + end);
}

// minimum-of, maximum-of: a block of the extreme value of the whole series
// and its index from the head, the first of equal values winning; an empty
// block for an empty series. Text gives chars, a binary integers.
void extremeOf(Value& out, Value* args, int sign, const char* native) {
  const Value& series = args[0];
  if (!isElementSeries(series.type)) core::raiseExpectArg(native, "series", "series!");
  out = core::makeBlock(2);
  const core::Series* s = series.u.series;
  if (s->length == 0) return;
  auto valueAt = [&](int32_t i) {
    if (core::isAnyString(series.type)) return core::makeChar(s->bytes()[i]);
    if (series.type == Type::Binary) return core::makeInteger(s->bytes()[i]);
    return s->cells()[i];
  };
  int32_t best = 0;
  Value bestValue = valueAt(0);
  for (int32_t i = 1; i < s->length; i++) {
    Value candidate = valueAt(i);
    if (compareValues(candidate, bestValue, true) * sign > 0) {
      best = i;
      bestValue = candidate;
    }
  }
  core::appendCell(out.u.series, bestValue);
  core::appendCell(out.u.series, core::makeInteger(best + 1));
}

void nMinimumOf(Value& out, Value* args, int) { extremeOf(out, args, -1, "minimum-of"); }
void nMaximumOf(Value& out, Value* args, int) { extremeOf(out, args, 1, "maximum-of"); }

const eval::NativeImpl kSortNatives[] = {
    {"sort", nSort},
    {"reverse", nReverse},
    {"minimum-of", nMinimumOf},
    {"maximum-of", nMaximumOf},
};
NATIVE_LIST(kSortNatives);

}  // namespace
}  // namespace natives

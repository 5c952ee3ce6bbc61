// Segmented cell stack. Segments are allocated uncollectable (the collector
// scans them as roots) and kept for reuse once allocated.
#include "eval/cell_stack.h"
#include <new>
#include <vector>
#include "core/gc.h"

namespace eval {
using core::Value;

namespace {

constexpr size_t kSegmentCells = 1 << 16;  // a larger request gets a segment of its own size
// The first segment is static data, which the collector scans as a root on
// every collection: kept small, it covers ordinary nesting.
constexpr size_t kFirstSegmentCells = 1 << 12;
Value gFirstSegment[kFirstSegmentCells];

}  // namespace

CellStackState gCellStack = {gFirstSegment, gFirstSegment + kFirstSegmentCells};

namespace {

struct Segment {
  Value* cells;
  size_t size;
};

struct Segments {
  std::vector<Segment> list;
  size_t current = 0;
};

Segments& segments() {
  static Segments* s = new Segments{{Segment{gFirstSegment, kFirstSegmentCells}}, 0};
  return *s;
}

Segment newSegment(size_t atLeast) {
  size_t size = atLeast > kSegmentCells ? atLeast : kSegmentCells;
  auto* cells = static_cast<Value*>(GC_MALLOC_UNCOLLECTABLE(sizeof(Value) * size));
  if (!cells) throw std::bad_alloc();
  return Segment{cells, size};
}

void enter(Segments& s, size_t index, Value* top) {
  s.current = index;
  gCellStack.top = top;
  gCellStack.limit = s.list[index].cells + s.list[index].size;
}

}  // namespace

Value* pushCellsSlow(size_t n) {
  Segments& s = segments();
  size_t next = s.current + 1;
  if (next == s.list.size()) s.list.push_back(newSegment(n));
  else if (s.list[next].size < n) s.list[next] = newSegment(n);
  enter(s, next, s.list[next].cells + n);
  return s.list[next].cells;
}

void popCellsSlow(Value* mark) {
  Segments& s = segments();
  enter(s, s.current - 1, mark);  // the segment below holds the mark
}

}  // namespace eval

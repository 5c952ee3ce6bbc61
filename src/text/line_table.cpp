// Line tables of scanned scripts and the registry that keeps them.
#include "text/line_table.h"
#include <algorithm>
#include <vector>
#include "core/error.h"
#include "core/gc.h"
#include "text/scan.h"

namespace text {
using core::Series;

namespace {

// One loaded text. The series are sorted by address; the lines of series i
// are lines[first[i] .. first[i] + count[i]).
struct LineTable {
  const char* name;
  int32_t seriesCount;
  // Kept in ascending address order (by std::less) so that lineInTable can binary-search it.
  Series** series;  // collected memory: keeps the text's blocks alive with the table
  // first, count and lines hold no pointers, so they come from atomic memory that the collector
  // does not scan.
  int32_t* first;
  int32_t* count;
  int32_t* lines;
};

LineTable* gMainScript = nullptr;
// Ring of tables for loaded texts. gNextRecent is the slot written next, so the 65th loaded text
// replaces the oldest table.
LineTable* gRecent[kRecentSources];
int gNextRecent = 0;

template <class T>
T* atomicArray(size_t n) {
  // A zero count still allocates one element, so the allocator never gets a zero-size request.
  return static_cast<T*>(core::gcAllocAtomic(sizeof(T) * (n ? n : 1)));
}

LineTable* buildTable(std::string_view source, const char* name, int32_t firstLine, ValueStarts& starts) {
  // Line feeds before each offset, by one walk over the text in offset order.
  std::vector<int32_t> order(starts.size());
  for (size_t i = 0; i < starts.size(); i++) order[i] = (int32_t)i;
  // The sort is stable, so values that share an offset keep the order the scanner gave.
  std::stable_sort(order.begin(), order.end(),
                   [&](int32_t a, int32_t b) { return starts[a].offset < starts[b].offset; });
  auto* lines = atomicArray<int32_t>(starts.size());
  int32_t line = firstLine;
  size_t scanned = 0;
  for (int32_t i : order) {
    size_t upTo = std::min<size_t>((size_t)starts[i].offset, source.size());
    for (; scanned < upTo; scanned++)
      if (source[scanned] == '\n') line++;
    lines[i] = line;
  }
  // Group by series, keeping each series' values in order.
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    // Within each series the entries stay in text order, and lineInTable looks them up by cell
    // position.
    return std::less<const Series*>()(starts[a].series, starts[b].series);
  });
  auto* t = static_cast<LineTable*>(core::gcAlloc(sizeof(LineTable)));
  t->name = core::gcStrdup(name);
  size_t seriesCount = 0;
  for (size_t i = 0; i < order.size(); i++)
    if (i == 0 || starts[order[i]].series != starts[order[i - 1]].series) seriesCount++;
  t->seriesCount = (int32_t)seriesCount;
  // This array holds series pointers, so it uses scanned memory, unlike the index arrays below.
  t->series = static_cast<Series**>(core::gcAlloc(sizeof(Series*) * (seriesCount ? seriesCount : 1)));
  t->first = atomicArray<int32_t>(seriesCount);
  t->count = atomicArray<int32_t>(seriesCount);
  t->lines = atomicArray<int32_t>(order.size());
  // k starts at -1 so that the first entry opens series slot 0.
  int32_t k = -1;
  for (size_t i = 0; i < order.size(); i++) {
    const ValueStart& v = starts[order[i]];
    if (k < 0 || t->series[k] != v.series) {
      k++;
      t->series[k] = v.series;
      t->first[k] = (int32_t)i;
      t->count[k] = 0;
    }
    t->lines[i] = lines[order[i]];
    t->count[k]++;
  }
  return t;
}

bool lineInTable(const LineTable* t, const Series* s, int32_t index, SourceLine& out) {
  const Series* const* begin = t->series;
  const Series* const* end = begin + t->seriesCount;
  const Series* const* found = std::lower_bound(begin, end, s, std::less<const Series*>());
  if (found == end || *found != s) return false;
  int32_t k = (int32_t)(found - begin);
  int32_t n = t->count[k];
  out.name = t->name;
  // Every series in a table has at least one entry, so n >= 1. An index past the last cell gets
  // the last line, and a negative index gets the first: with count 3, index 7 reads lines[first +
  // 2].
  out.line = t->lines[t->first[k] + std::clamp(index, 0, n - 1)];
  return true;
}

}  // namespace

core::Value scanSource(std::string_view source, const char* name, int32_t firstLine, SourceKind kind,
                       Reading reading, core::Value* header) {
  ValueStarts starts;
  core::Value block = scanText(source, header, &starts, reading, firstLine);
  LineTable* t = buildTable(source, name, firstLine, starts);
  if (kind == SourceKind::MainScript) {
    // A later main-script scan replaces this table; it is not added to the ring.
    gMainScript = t;
  } else {
    gRecent[gNextRecent] = t;
    gNextRecent = (gNextRecent + 1) % kRecentSources;
  }
  return block;
}

bool findSourceLine(const Series* s, int32_t index, SourceLine& out) {
  // The main script is searched first, then the ring in slot order (not newest first). Slots still
  // null before the ring fills are skipped.
  if (gMainScript && lineInTable(gMainScript, s, index, out)) return true;
  for (const LineTable* t : gRecent)
    if (t && lineInTable(t, s, index, out)) return true;
  return false;
}

}  // namespace text

// Series storage: the growable element buffer behind strings, binaries,
// bitsets and blocks; growth by doubling, removal and partial copies.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include "core/value.h"

namespace core {

enum class ElemKind : int32_t { Bytes = 3, Text = 5, Cells = 10 };

struct Series {
  ElemKind kind;
  int32_t length;     // elements in use
  int32_t capacity;   // elements allocated, at least 1
  uint8_t loadedText; // set only on the top-level block scan-text returns
  uint8_t runs;       // evaluations from the head since the cells last changed
  uint8_t outsideHeap; // bytes from malloc, freed with the series (series.cpp)
  void* data;         // bytes (text: capacity + 1, NUL after the last) or cells
  // The evaluator's decoded form of a block's cells (eval/decoded.h).
  // It describes the cells as they were when it was made, so anything that
  // changes them goes through mutableCells(), which drops it.
  void* code;

  uint8_t* bytes() const { return static_cast<uint8_t*>(data); }
  char* chars() const { return static_cast<char*>(data); }
  const Value* cells() const { return static_cast<const Value*>(data); }
  Value* mutableCells() {
    noteChange();
    return static_cast<Value*>(data);
  }
  void noteChange() {
    code = nullptr;
    runs = 0;
  }
  // Cells whose word slot caches the evaluator refreshes: the caches only
  // speed up lookups, they never change what a cell means.
  Value* cacheCells() const { return static_cast<Value*>(data); }
  std::string_view view() const { return {chars(), (size_t)length}; }
};

// Byte buffers of at least this many bytes come from malloc instead of the
// collected heap and are freed by a finalizer on their series (series.cpp).
constexpr size_t kOutsideHeapFrom = size_t(1) << 20;

// A new empty series with room for n elements (at least 1).
Series* createSeries(ElemKind kind, int32_t n);
// Ensures capacity >= needed, doubling.
void growSeries(Series* s, int32_t needed);
void appendCell(Series* s, const Value& v);
void appendByte(Series* s, uint8_t b);
void appendBytes(Series* s, const void* p, size_t n);
inline void appendText(Series* s, std::string_view t) { appendBytes(s, t.data(), t.size()); }
// Removes up to count elements at pos; returns the new length.
int32_t removeElements(Series* s, int32_t pos, int32_t count);
// A new series holding elements [from, from+n) of src, capacity n + 1.
Series* copySeriesPart(const Series* src, int32_t from, int32_t n);

// Value constructors backed by a new series.
Value makeString(std::string_view text, Type t = Type::String);
Value makeBinary(const void* bytes, size_t n);
// A string whose text is the first n bytes of `buffer`, a collected atomic
// buffer of at least n + 1 bytes that the series takes over (no copy).
Value adoptString(void* buffer, size_t n);
// A byte or text series whose storage is `buffer`, `bytes` bytes from malloc
// (more than length: a text keeps its NUL after the last byte), taken over as
// a buffer outside the collected heap.
Series* adoptOutsideBuffer(ElemKind kind, void* buffer, size_t length, size_t bytes);
Value makeBlock(int32_t capacity = 8, Type t = Type::Block);
Value makeBitset();

// Elements visible from a value: from its position (clamped) to the length.
inline int32_t seriesPos(const Value& v) {
  int32_t len = v.u.series->length;
  return v.index < 0 ? 0 : (v.index > len ? len : v.index);
}
inline int32_t seriesRemaining(const Value& v) { return v.u.series->length - seriesPos(v); }
inline const Value* blockAt(const Value& v) { return v.u.series->cells() + seriesPos(v); }
inline Value* mutableBlockAt(const Value& v) { return v.u.series->mutableCells() + seriesPos(v); }
inline std::string_view textOf(const Value& v) {
  return std::string_view(v.u.series->chars() + seriesPos(v), (size_t)seriesRemaining(v));
}

}  // namespace core

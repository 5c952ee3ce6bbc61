// Series storage: allocation, doubling growth, removal and partial copies.
#include "core/series.h"
#include <algorithm>
#include <cstring>
#include "core/gc.h"

namespace core {

static size_t elemSize(ElemKind k) { return k == ElemKind::Cells ? sizeof(Value) : 1; }

static void* allocData(ElemKind k, int32_t cap) {
  if (k == ElemKind::Cells) return gcAlloc(sizeof(Value) * (size_t)cap);
  size_t n = (size_t)cap + (k == ElemKind::Text ? 1 : 0);
  void* p = gcAllocAtomic(n);
  std::memset(p, 0, n);
  return p;
}

// Buffers up to this many bytes share one allocation with their series
// record (one allocation instead of two for the many small strings and
// blocks scripts make); a series that grows past it moves its elements to a
// buffer of their own. The shared block is scanned, which is harmless for
// bytes and needed for cells.
constexpr size_t kInlineBufferBytes = 96;
constexpr size_t kMinInlineBytes = 24;

// A series record with a buffer of `bytes` bytes, zeroed unless `cleared`
// is false (a byte buffer the caller fills at once).
static Series* newSeries(ElemKind kind, int32_t capacity, size_t bytes, bool cleared = true) {
  Series* s;
  if (bytes <= kInlineBufferBytes) {
    // Byte buffers get at least kMinInlineBytes and every buffer the rest of
    // the collector's last granule: room for short texts to grow into
    // (a copied word with a number appended, say) without moving.
    size_t want = kind == ElemKind::Cells ? bytes : std::max(bytes, kMinInlineBytes);
    size_t total = (sizeof(Series) + want + kSmallObjectGranule - 1) / kSmallObjectGranule * kSmallObjectGranule;
    s = static_cast<Series*>(gcAlloc(total));  // zero-filled
    s->data = reinterpret_cast<char*>(s) + sizeof(Series);
    capacity += (int32_t)((total - sizeof(Series) - bytes) / elemSize(kind));
  } else {
    s = gcNew<Series>();
    s->data = cleared ? allocData(kind, capacity) : gcAllocAtomic(bytes);
  }
  s->kind = kind;
  s->length = 0;
  s->capacity = capacity;
  s->loadedText = 0;
  return s;
}

static size_t bufferBytes(ElemKind kind, int32_t capacity) {
  return elemSize(kind) * (size_t)capacity + (kind == ElemKind::Text ? 1 : 0);
}

Series* createSeries(ElemKind kind, int32_t n) {
  int32_t capacity = n < 1 ? 1 : n;
  return newSeries(kind, capacity, bufferBytes(kind, capacity));
}

void growSeries(Series* s, int32_t needed) {
  if (s->capacity >= needed) return;
  int64_t cap = s->capacity;
  while (cap < needed) cap *= 2;
  if (cap > INT32_MAX) cap = INT32_MAX;
  size_t es = elemSize(s->kind);
  size_t extra = s->kind == ElemKind::Text ? 1 : 0;
  void* nd;
  if (s->kind == ElemKind::Cells) {
    nd = gcAlloc(es * (size_t)cap);
    std::memcpy(nd, s->data, es * (size_t)s->length);
  } else {
    nd = gcAllocAtomic((size_t)cap + extra);
    std::memcpy(nd, s->data, (size_t)s->length);
    std::memset(static_cast<char*>(nd) + s->length, 0, (size_t)(cap - s->length) + extra);
  }
  s->data = nd;
  s->capacity = (int32_t)cap;
}

static void terminate(Series* s) {
  if (s->kind == ElemKind::Text) s->chars()[s->length] = 0;
}

void appendCell(Series* s, const Value& v) {
  if (s->length >= s->capacity) growSeries(s, s->length + 1);
  s->mutableCells()[s->length++] = v;
}

void appendByte(Series* s, uint8_t b) {
  if (s->length >= s->capacity) growSeries(s, s->length + 1);
  s->bytes()[s->length++] = b;
  terminate(s);
}

void appendBytes(Series* s, const void* p, size_t n) {
  if (n == 0) return;
  growSeries(s, s->length + (int32_t)n);
  std::memmove(s->bytes() + s->length, p, n);
  s->length += (int32_t)n;
  terminate(s);
}

int32_t removeElements(Series* s, int32_t pos, int32_t count) {
  if (pos < 0) pos = 0;
  if (pos >= s->length || count <= 0) return s->length;
  if (count > s->length - pos) count = s->length - pos;
  size_t es = elemSize(s->kind);
  s->noteChange();
  char* d = static_cast<char*>(s->data);
  std::memmove(d + es * pos, d + es * (pos + count), es * (size_t)(s->length - pos - count));
  s->length -= count;
  if (s->kind == ElemKind::Cells)  // drop stale references past the end
    std::memset(d + es * s->length, 0, es * (size_t)count);
  terminate(s);
  return s->length;
}

Series* copySeriesPart(const Series* src, int32_t from, int32_t n) {
  if (from < 0) from = 0;
  if (from > src->length) from = src->length;
  if (n > src->length - from) n = src->length - from;
  if (n < 0) n = 0;
  Series* s = createSeries(src->kind, n + 1);
  std::memcpy(s->data, static_cast<const char*>(src->data) + elemSize(src->kind) * from, elemSize(src->kind) * (size_t)n);
  s->length = n;
  terminate(s);
  return s;
}

namespace {

// A byte or text series holding a copy of n bytes, with room for one more.
// The buffer is written once (only the bytes past the copy are cleared):
// large results such as decompressed data cost one pass over their memory.
Series* byteSeriesOf(ElemKind kind, const void* bytes, size_t n) {
  int32_t capacity = (int32_t)n + 1;
  size_t allocated = bufferBytes(kind, capacity);
  Series* s = newSeries(kind, capacity, allocated, false);
  if (n) std::memcpy(s->data, bytes, n);
  std::memset(s->bytes() + n, 0, allocated - n);
  s->length = (int32_t)n;
  return s;
}

}  // namespace

Value makeString(std::string_view text, Type t) {
  return makeSeriesValue(t, byteSeriesOf(ElemKind::Text, text.data(), text.size()));
}

Value makeBinary(const void* bytes, size_t n) {
  return makeSeriesValue(Type::Binary, byteSeriesOf(ElemKind::Bytes, bytes, n));
}

Value makeBlock(int32_t capacity, Type t) {
  return makeSeriesValue(t, createSeries(ElemKind::Cells, capacity));
}

Value makeBitset() {
  Series* s = createSeries(ElemKind::Bytes, 32);
  s->length = 32;
  return makeSeriesValue(Type::Bitset, s);
}

}  // namespace core

// Series storage: allocation, doubling growth, removal and partial copies;
// large byte buffers kept outside the collected heap.
#include "core/series.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include "core/gc.h"
#include "core/huge_pages.h"

namespace core {

static size_t elemSize(ElemKind k) { return k == ElemKind::Cells ? sizeof(Value) : 1; }

static size_t bufferBytes(ElemKind kind, int32_t capacity) {
  return elemSize(kind) * (size_t)capacity + (kind == ElemKind::Text ? 1 : 0);
}

namespace {

// Byte buffers from kOutsideHeapFrom bytes up live outside the collected
// heap. The collector never scans or clears them, growing one moves its pages
// rather than its bytes (realloc), and the buffer a growth leaves is released
// at once rather than at the next collection.
// Collections are paced by these buffers as well as by the collected heap:
// once this much has been taken for them since the last collection, and at
// least half of what they held after it, the collector runs (and frees the
// buffers of dropped series) before more is taken.
constexpr size_t kOutsidePaceMin = size_t(64) << 20;

struct OutsideBytes {
  size_t live = 0;             // held by series now
  size_t sinceCollection = 0;  // taken since the last collection
  size_t liveAfterCollection = 0;
} gOutside;

void releaseOutside(void* object, void*) {
  Series* s = static_cast<Series*>(object);
  gOutside.live -= bufferBytes(s->kind, s->capacity);
  std::free(s->data);
  s->data = nullptr;
}

// Accounts for n more bytes about to be taken, collecting first when due.
// Finalizers run only here: the buffers of dropped series are freed while
// taking a large buffer, never in the middle of other work.
void paceOutside(size_t n) {
  static bool onDemand = (GC_set_finalize_on_demand(1), true);
  (void)onDemand;
  if (gOutside.sinceCollection >= kOutsidePaceMin && gOutside.sinceCollection >= gOutside.liveAfterCollection / 2) {
    GC_gcollect();
    GC_invoke_finalizers();
    gOutside.sinceCollection = 0;
    gOutside.liveAfterCollection = gOutside.live;
  }
  gOutside.sinceCollection += n;
}

void* outsideAlloc(size_t n, bool cleared) {
  paceOutside(n);
  void* p = cleared ? std::calloc(1, n) : std::malloc(n);  // calloc's fresh pages are not written
  if (!p) throw std::bad_alloc();
  adviseHugePages(p, n);
  gOutside.live += n;
  return p;
}

// Makes p, a buffer from malloc, the outside buffer of s.
void attachOutside(Series* s, void* p) {
  s->data = p;
  s->outsideHeap = 1;
  GC_register_finalizer_no_order(s, releaseOutside, nullptr, nullptr, nullptr);
}

// Gives a series whose buffer is still in the collected heap an outside
// buffer of `bytes` bytes, its first `keep` bytes copied over.
void moveOutside(Series* s, size_t bytes, size_t keep) {
  void* p = outsideAlloc(bytes, false);
  std::memcpy(p, s->data, keep);
  attachOutside(s, p);
}

// Resizes an outside buffer from `from` to `to` bytes, keeping its contents.
void resizeOutside(Series* s, size_t from, size_t to) {
  paceOutside(to > from ? to - from : 0);
  void* p = std::realloc(s->data, to);
  if (!p) throw std::bad_alloc();
  if (to > from) adviseHugePages(p, to);
  gOutside.live += to - from;
  s->data = p;
}

void* allocData(ElemKind k, int32_t cap) {
  if (k == ElemKind::Cells) return gcAlloc(sizeof(Value) * (size_t)cap);
  size_t n = bufferBytes(k, cap);
  void* p = gcAllocAtomic(n);
  std::memset(p, 0, n);
  return p;
}

}  // namespace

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
  } else if (kind != ElemKind::Cells && bytes >= kOutsideHeapFrom) {
    s = gcNew<Series>();
    attachOutside(s, outsideAlloc(bytes, cleared));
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

Series* createSeries(ElemKind kind, int32_t n) {
  int32_t capacity = n < 1 ? 1 : n;
  return newSeries(kind, capacity, bufferBytes(kind, capacity));
}

void growSeries(Series* s, int32_t needed) {
  if (s->capacity >= needed) return;
  int64_t cap = s->capacity * (int64_t)2;
  // A jump past double (one large insertion) takes just what it needs: a
  // series built in one step is usually not grown again.
  if (cap < needed) cap = needed;
  if (cap > INT32_MAX) cap = INT32_MAX;
  const size_t oldBytes = bufferBytes(s->kind, s->capacity);
  const size_t newBytes = bufferBytes(s->kind, (int32_t)cap);
  if (s->kind == ElemKind::Cells) {
    void* nd = gcAlloc(newBytes);
    std::memcpy(nd, s->data, sizeof(Value) * (size_t)s->length);
    s->data = nd;
  } else if (s->outsideHeap) {
    resizeOutside(s, oldBytes, newBytes);
  } else if (newBytes >= kOutsideHeapFrom) {
    moveOutside(s, newBytes, (size_t)s->length);
  } else {
    // Bytes past the length are never read before they are written; text
    // keeps its NUL after the last byte (terminate()).
    void* nd = gcAllocAtomic(newBytes);
    std::memcpy(nd, s->data, (size_t)s->length);
    s->data = nd;
  }
  s->capacity = (int32_t)cap;
  if (s->kind == ElemKind::Text) s->chars()[s->length] = 0;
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
  // Bytes of the series itself (appending a series to itself) are found
  // again after growing, which may move or free the old buffer.
  const uint8_t* from = static_cast<const uint8_t*>(p);
  const bool own = from >= s->bytes() && from < s->bytes() + s->length;
  const size_t offset = own ? (size_t)(from - s->bytes()) : 0;
  growSeries(s, s->length + (int32_t)n);
  if (own) from = s->bytes() + offset;
  std::memmove(s->bytes() + s->length, from, n);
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

namespace {

// A byte or text series holding a copy of n bytes, with room for one more.
// The buffer is written once (only the bytes past the copy are cleared):
// large results such as copies and decompressed data cost one pass over
// their memory.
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

Series* copySeriesPart(const Series* src, int32_t from, int32_t n) {
  if (from < 0) from = 0;
  if (from > src->length) from = src->length;
  if (n > src->length - from) n = src->length - from;
  if (n < 0) n = 0;
  if (src->kind != ElemKind::Cells) return byteSeriesOf(src->kind, src->bytes() + from, (size_t)n);
  Series* s = createSeries(src->kind, n + 1);
  std::memcpy(s->data, src->cells() + from, sizeof(Value) * (size_t)n);
  s->length = n;
  return s;
}

Value makeString(std::string_view text, Type t) {
  return makeSeriesValue(t, byteSeriesOf(ElemKind::Text, text.data(), text.size()));
}

Value makeBinary(const void* bytes, size_t n) {
  return makeSeriesValue(Type::Binary, byteSeriesOf(ElemKind::Bytes, bytes, n));
}

Value adoptString(void* buffer, size_t n) {
  Series* s = gcNew<Series>();
  s->kind = ElemKind::Text;
  s->data = buffer;
  s->length = (int32_t)n;
  s->capacity = (int32_t)n;
  terminate(s);
  return makeSeriesValue(Type::String, s);
}

Series* adoptOutsideBuffer(ElemKind kind, void* buffer, size_t length, size_t bytes) {
  paceOutside(bytes);
  gOutside.live += bytes;
  Series* s = gcNew<Series>();
  attachOutside(s, buffer);
  s->kind = kind;
  s->capacity = (int32_t)(bytes - (kind == ElemKind::Text ? 1 : 0));
  s->length = (int32_t)length;
  terminate(s);
  return s;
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

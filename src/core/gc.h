// Collected memory: every record that holds pointers to other collected
// storage is allocated here, so the collector can see what it reaches.
// Byte and text buffers use the atomic variants (never scanned for pointers).
#pragma once
#define GC_THREADS
#include <gc/gc.h>
#include <gc/gc_allocator.h>
#include <cstddef>
#include <new>
#include <vector>

namespace core {

// Small objects come from per-size free lists that the collector fills a
// batch at a time (GC_malloc_many): taking one is a pop, where a collector
// call per object costs far more. The lists hang off static roots, so the
// collector keeps their objects; only the interpreter thread allocates.
constexpr size_t kSmallObjectGranule = 16;
constexpr size_t kSmallObjectMax = 256;
extern void* gSmallFreeLists[kSmallObjectMax / kSmallObjectGranule + 1];
void* refillSmallObjects(size_t sizeClass);

inline void* gcAlloc(size_t n) {
  if (n <= kSmallObjectMax) [[likely]] {
    size_t sizeClass = (n + kSmallObjectGranule - 1) / kSmallObjectGranule;
    void* p = gSmallFreeLists[sizeClass];
    if (!p) [[unlikely]]
      return refillSmallObjects(sizeClass);
    gSmallFreeLists[sizeClass] = GC_NEXT(p);
    GC_NEXT(p) = nullptr;
    return p;  // zero-filled
  }
  void* p = GC_MALLOC(n);
  if (!p) throw std::bad_alloc();
  return p;  // zero-filled
}
// Memory the collector need not scan. Small sizes share the scanned lists
// above (a few bytes scanned for nothing cost less than a collector call).
inline void* gcAllocAtomic(size_t n) {
  if (n <= kSmallObjectMax) return gcAlloc(n);
  void* p = GC_MALLOC_ATOMIC(n);
  if (!p) throw std::bad_alloc();
  return p;  // not zero-filled
}
// Constructs a T in collected, scanned memory.
template <class T, class... A>
T* gcNew(A&&... a) { return new (gcAlloc(sizeof(T))) T(static_cast<A&&>(a)...); }

// A vector whose buffer the collector scans: use it for any temporary list of
// Values that lives in the heap (plain std::vector memory is invisible to it).
template <class T>
using GcVector = std::vector<T, gc_allocator<T>>;

}  // namespace core

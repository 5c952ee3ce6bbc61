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

inline void* gcAlloc(size_t n) {
  void* p = GC_MALLOC(n);
  if (!p) throw std::bad_alloc();
  return p;  // zero-filled
}
inline void* gcAllocAtomic(size_t n) {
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

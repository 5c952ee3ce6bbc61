// Huge-page sizing, aligned allocation and advice (madvise MADV_HUGEPAGE)
// for large malloc'd buffers.
#include "core/huge_pages.h"
#include <sys/mman.h>
#include <cstdint>
#include <cstdlib>

namespace core {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kHugeFrom = 2 * kHugePage;

}  // namespace

size_t hugePageRounded(size_t n) {
  if (n < kHugeFrom || n > SIZE_MAX - kHugePage) return n;
  return (n + kHugePage - 1) & ~(kHugePage - 1);
}

void* allocateHugePages(size_t n) {
  if (n < kHugeFrom) return std::malloc(n);
  void* p = nullptr;
  if (posix_memalign(&p, kHugePage, n) != 0) return nullptr;
  adviseHugePages(p, n);
  return p;
}

void adviseHugePages(void* p, size_t n) {
  if (n < kHugeFrom) return;
  // Only stretches that lie wholly inside the buffer, so memory that is not
  // the buffer's (a neighbour in malloc's heap) is never affected.
  uintptr_t start = ((uintptr_t)p + kHugePage - 1) & ~(kHugePage - 1);
  uintptr_t end = ((uintptr_t)p + n) & ~(kHugePage - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

}  // namespace core

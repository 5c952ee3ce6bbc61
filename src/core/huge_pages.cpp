// Huge-page advice for large malloc'd buffers (madvise MADV_HUGEPAGE).
#include "core/huge_pages.h"
#include <sys/mman.h>
#include <cstdint>

namespace core {

void adviseHugePages(void* p, size_t n) {
  constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
  if (n < 2 * kHugePage) return;
  // Only stretches that lie wholly inside the buffer, so memory that is not
  // the buffer's (a neighbour in malloc's heap) is never affected.
  uintptr_t start = ((uintptr_t)p + kHugePage - 1) & ~(kHugePage - 1);
  uintptr_t end = ((uintptr_t)p + n) & ~(kHugePage - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

}  // namespace core

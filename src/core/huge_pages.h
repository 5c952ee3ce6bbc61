// Large buffers backed by huge pages: filling a fresh 100 MB buffer page by
// page costs tens of thousands of page faults (and TLB misses afterwards);
// with 2 MiB pages it costs fifty.
#pragma once
#include <cstddef>

namespace core {

// Asks the kernel to back the whole 2 MiB-aligned stretches of the buffer
// [p, p + n) with huge pages; buffers under 4 MiB are left alone. Only
// advice: where the kernel does not follow it nothing changes.
void adviseHugePages(void* p, size_t n);

}  // namespace core

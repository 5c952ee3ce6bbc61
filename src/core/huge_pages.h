// Large buffers backed by huge pages: filling a fresh 100 MB buffer page by
// page costs tens of thousands of page faults (and TLB misses afterwards);
// with 2 MiB pages it costs fifty.
#pragma once
#include <cstddef>

namespace core {

// The size to allocate for a buffer of n bytes: from 4 MiB up, n rounded up
// to whole 2 MiB pages, so no stretch of it is left to small pages.
size_t hugePageRounded(size_t n);

// A block of n bytes that free() and realloc() accept; from 4 MiB up it
// starts on a 2 MiB boundary and is advised for huge pages, so a block of
// hugePageRounded size is huge pages from end to end. Null when out of memory.
void* allocateHugePages(size_t n);

// Asks the kernel to back the whole 2 MiB-aligned stretches of the buffer
// [p, p + n) with huge pages; buffers under 4 MiB are left alone. Only
// advice: where the kernel does not follow it nothing changes.
void adviseHugePages(void* p, size_t n);

}  // namespace core

// The small-object free lists behind gcAlloc: refilled a batch at a time.
#include "core/gc.h"

namespace core {

void* gSmallFreeLists[kSmallObjectMax / kSmallObjectGranule + 1];

void* refillSmallObjects(size_t sizeClass) {
  void* batch = GC_malloc_many(sizeClass == 0 ? kSmallObjectGranule : sizeClass * kSmallObjectGranule);
  if (!batch) throw std::bad_alloc();
  gSmallFreeLists[sizeClass] = GC_NEXT(batch);
  GC_NEXT(batch) = nullptr;
  return batch;
}

}  // namespace core

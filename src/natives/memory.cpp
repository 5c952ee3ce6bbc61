// Memory natives: recycle forces a collection; stats reports the bytes of
// collected memory in use.
#include "core/gc.h"
#include "eval/registry.h"

namespace natives {
using namespace core;

namespace {

void nRecycle(Value& out, Value*, int) {
  GC_gcollect();
  out = makeNone();
}

void nStats(Value& out, Value*, int) {
  out = makeInteger((int64_t)(GC_get_heap_size() - GC_get_free_bytes()));
}

const eval::NativeImpl kMemoryNatives[] = {{"recycle", nRecycle}, {"stats", nStats}};
NATIVE_LIST(kMemoryNatives);

}  // namespace
}  // namespace natives

// Loading a lazily linked library and finding one of its symbols for the
// stub that was called first.
#include "host/lazy_library.h"
#include <dlfcn.h>
#include <atomic>
#include <mutex>
#include "core/error.h"

extern "C" void* plexaLazyResolve(const host::LazyLibraryTable* table, uint32_t index) {
  static std::mutex loading;
  std::lock_guard<std::mutex> hold(loading);
  void*& handle = table->handles[table->owner[index]];
  // Global, as if linked at start-up: plug-ins the library loads in turn
  // (GTK's input methods, SDL's audio back-ends) may look for its symbols.
  if (!handle) handle = dlopen(table->sonames[table->owner[index]], RTLD_LAZY | RTLD_GLOBAL);
  void* address = handle ? dlsym(handle, table->names[index]) : nullptr;
  if (!address) core::raiseError("not-available", table->feature, dlerror());
  std::atomic_ref<void*>(table->slots[index]).store(address, std::memory_order_release);
  return address;
}

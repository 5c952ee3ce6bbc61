// Shared libraries loaded on first use. A subsystem that links a large
// library (GTK, SDL, libcurl) reaches it through generated stubs
// (cmake/lazy_stubs.py), so the process starts without loading it; the first
// call of each symbol comes here to load the library and find the symbol.
#pragma once
#include <cstdint>

namespace host {

// One subsystem's stubs, laid out by cmake/lazy_stubs.py: handles[i] is the
// loaded library sonames[i] (null until loaded), and symbol j, named
// names[j], lives in library owner[j] and is called through slots[j].
struct LazyLibraryTable {
  const char* feature;           // what the user lacks when loading fails, e.g. "View"
  const char* const* sonames;
  void** handles;
  const char* const* names;
  const uint8_t* owner;
  void** slots;
  uint32_t libraryCount;
  uint32_t symbolCount;
};

}  // namespace host

// Loads the library of symbol `index` if need be, stores the symbol's address
// in its slot and returns it. When the library or symbol cannot be found it
// raises not-available naming the table's feature and the loader's reason.
// Called by plexa_lazy_resolve with the argument registers of the stubbed
// call saved.
extern "C" void* plexaLazyResolve(const host::LazyLibraryTable* table, uint32_t index);

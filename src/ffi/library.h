// Libraries: shared objects opened with dlopen, looked up with dlsym and
// closed once by `free`.
#pragma once
#include "core/value.h"

namespace ffi {
using core::Value;

struct LibraryRecord {
  void* handle;      // null once released
  const char* name;  // the name it was loaded by, as given
};

inline LibraryRecord* libraryOf(const Value& v) { return static_cast<LibraryRecord*>(v.u.record); }

// load/library name: opens the text of a string! or file! from its
// position, as given, then (when it holds no "/") with ".so" added, then
// as "lib" name ".so". Raises cannot-open with the name as given and the
// first failure's reason.
Value loadLibrary(const Value& name);
// The address of an exported symbol; raises invalid-arg "library!" when the
// library has been released and cannot-open with the name when there is no
// such symbol.
void* librarySymbol(const LibraryRecord* library, const char* name);
// Raises invalid-arg "library!" when the library has been released.
void checkLibraryOpen(const LibraryRecord* library);

}  // namespace ffi

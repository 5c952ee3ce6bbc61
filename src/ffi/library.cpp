// Opening, searching and releasing shared libraries, and the `free` native.
#include "ffi/library.h"
#include <dlfcn.h>
#include <string>
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "eval/registry.h"

namespace ffi {
using core::Type;

namespace {

// Bound and immediately resolved, so a missing symbol fails here instead of
// aborting the process at its first call; kept local so that one library's
// names never stand in for another's.
void* openLibrary(const std::string& name) { return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL); }

// free value: a library is closed once and marked released (every copy of
// it and every routine made from it then raises invalid-arg "library!");
// other values, and a released library, are left alone. Returns none.
void nFree(Value& out, Value* args, int) {
  out = core::makeNone();
  if (args[0].type != Type::Library) return;
  LibraryRecord* library = libraryOf(args[0]);
  if (!library->handle) return;
  dlclose(library->handle);
  library->handle = nullptr;
}

const eval::NativeImpl kLibraryNatives[] = {
    {"free", nFree},
};
NATIVE_LIST(kLibraryNatives);

}  // namespace

Value loadLibrary(const Value& nameValue) {
  std::string name(core::textOf(nameValue));
  // A NUL inside the text would open the library its first part names.
  if (name.empty() || name.find('\0') != std::string::npos) core::raiseError("cannot-open", name.c_str());
  void* handle = openLibrary(name);
  std::string reason = handle ? "" : dlerror();
  if (!handle && name.find('/') == std::string::npos) {
    handle = openLibrary(name + ".so");
    if (!handle) handle = openLibrary("lib" + name + ".so");
  }
  if (!handle) core::raiseError("cannot-open", name.c_str(), reason.c_str());
  auto* library = core::gcNew<LibraryRecord>();
  library->handle = handle;
  library->name = core::gcStrdup(name.c_str());
  return core::makeCell(core::cellHeader(Type::Library), core::pointerWord(library));
}

void checkLibraryOpen(const LibraryRecord* library) {
  if (!library->handle) core::raiseError("invalid-arg", "library!");
}

void* librarySymbol(const LibraryRecord* library, const char* name) {
  checkLibraryOpen(library);
  void* address = dlsym(library->handle, name);
  if (!address) core::raiseError("cannot-open", name);
  return address;
}

}  // namespace ffi

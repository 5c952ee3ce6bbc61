// Connects this layer to the core at start-up: fills the hooks through
// which make, load, paths, ordinals and mold reach libraries, routines and
// structs.
#include "eval/path.h"
#include "ffi/hooks.h"
#include "ffi/library.h"
#include "ffi/routine.h"
#include "ffi/struct_record.h"

namespace ffi {
namespace {

int structFieldCount(const Value& structValue) { return structOf(structValue)->layout->fieldCount; }

StructFieldView structField(const Value& structValue, int i) {
  const StructRecord* r = structOf(structValue);
  const StructField& f = r->layout->fields[i];
  return {f.name->view(), f.typeName, fieldValue(r, i)};
}

struct Installer {
  Installer() {
    FfiHooks& hooks = ffiHooks();
    hooks.makeStruct = makeStruct;
    hooks.makeRoutine = makeRoutine;
    hooks.loadLibrary = loadLibrary;
    hooks.structOrdinal = structOrdinal;
    hooks.structFieldCount = structFieldCount;
    hooks.structField = structField;
    eval::gPathHooks.readStructField = readField;
    eval::gPathHooks.writeStructField = writeField;
  }
};
Installer gInstaller;

}  // namespace
}  // namespace ffi

// The narrow entry points through which the core (make, load, ordinals,
// mold) reaches libraries, routines and structs. The foreign-function layer
// fills them once at start-up; a null hook means this binary was built
// without it, and the caller raises an error saying the datatype is not
// available.
#pragma once
#include <string_view>
#include "core/value.h"

namespace ffi {

// One struct field as mold shows it: its name, its type name as declared
// (empty when the declaration gave none) and its current value.
struct StructFieldView {
  std::string_view name;
  std::string_view typeName;
  core::Value value;
};

struct FfiHooks {
  // make struct! spec init (init is none when not given).
  core::Value (*makeStruct)(const core::Value& spec, const core::Value& init) = nullptr;
  // make routine! spec library name (library is a library! value).
  core::Value (*makeRoutine)(const core::Value& spec, const core::Value& library, const core::Value& name) = nullptr;
  // load/library name: a string! or file!.
  core::Value (*loadLibrary)(const core::Value& name) = nullptr;
  // first (1), second (2) or third (3) of a struct; none for other n.
  core::Value (*structOrdinal)(const core::Value& structValue, int n) = nullptr;
  int (*structFieldCount)(const core::Value& structValue) = nullptr;
  StructFieldView (*structField)(const core::Value& structValue, int i) = nullptr;
};

inline FfiHooks& ffiHooks() {
  static FfiHooks hooks;
  return hooks;
}

}  // namespace ffi

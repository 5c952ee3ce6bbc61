// Routine records, their libffi call interfaces, and calling them.
#include "ffi/routine.h"
#include <ffi.h>
#include <algorithm>
#include <cstring>
#include <string>
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/function.h"
#include "ffi/library.h"
#include "ffi/marshal.h"
#include "ffi/struct_record.h"
#include "text/mold.h"

namespace ffi {
using core::Type;

namespace {

struct RoutineRecord {
  LibraryRecord* library;
  void* address;
  int32_t paramCount;
  NativeKind params[kMaxRoutineParams];
  bool hasResult;
  NativeKind result;
  const StructLayout* resultLayout;  // a struct result's declarations, or null
  ffi_type* argTypes[kMaxRoutineParams];
  ffi_cif cif;
};

// The pair kind: struct { int32 x, y } passed by value.
ffi_type* gPairElements[] = {&ffi_type_sint32, &ffi_type_sint32, nullptr};
ffi_type gPairType = {0, 0, FFI_TYPE_STRUCT, gPairElements};

ffi_type* ffiTypeOf(NativeKind kind) {
  switch (kind) {
    case NativeKind::Char: return &ffi_type_sint8;
    case NativeKind::Bool: return &ffi_type_uint8;
    case NativeKind::String:
    case NativeKind::Struct:
    case NativeKind::Pointer: return &ffi_type_pointer;
    case NativeKind::Double: return &ffi_type_double;
    case NativeKind::Pair: return &gPairType;
    case NativeKind::Int64: return &ffi_type_sint64;
    case NativeKind::SizeT: return &ffi_type_uint64;
    default: return &ffi_type_sint32;
  }
}

// A variable argument of C is promoted: char and bool travel as int.
ffi_type* promotedTypeOf(NativeKind kind) {
  return kind == NativeKind::Char || kind == NativeKind::Bool ? &ffi_type_sint32 : ffiTypeOf(kind);
}

bool isNamed(const Value& v, const char* spelling) {
  return (v.type == Type::Word || v.type == Type::LitWord || v.type == Type::SetWord) &&
         v.u.word.sym->canon == core::intern(spelling)->canon;
}

// The kind a type block's first element names (Unknown for an empty block).
NativeKind kindOfTypeBlock(const Value& typeBlock) {
  if (core::seriesRemaining(typeBlock) == 0) return NativeKind::Unknown;
  return kindOfName(typeNameOf(core::blockAt(typeBlock)[0]));
}

// The text of a string parameter: a text series' own characters from the
// position (C may write into them), none as an empty text, anything else a
// NUL-terminated copy of its text (a binary's bytes, a value's formed text).
const char* stringArgument(const Value& a) {
  if (core::isAnyString(a.type) && a.u.series->kind == core::ElemKind::Text)
    return a.u.series->chars() + core::seriesPos(a);
  if (a.type == Type::None) return copyTextForC("");
  std::string scratch;
  return copyTextForC(textForC(a, scratch));
}

// A pointer parameter: an integer as the address, a struct's data, a
// string's or binary's own bytes from the position; none and anything else
// null.
void* pointerArgument(const Value& a) {
  if (a.type == Type::Integer) return reinterpret_cast<void*>(a.u.i);
  if (a.type == Type::Struct) return structOf(a)->data;
  if (core::isSeriesType(a.type) && a.u.series->kind != core::ElemKind::Cells)
    return a.u.series->bytes() + core::seriesPos(a);
  return nullptr;
}

// Writes argument a for a parameter of the kind into an 8-byte slot.
void storeArgument(NativeKind kind, uint8_t* slot, const Value& a) {
  void* address;
  switch (kind) {
    case NativeKind::String: address = const_cast<char*>(stringArgument(a)); break;
    case NativeKind::Struct: address = a.type == Type::Struct ? structOf(a)->data : nullptr; break;
    case NativeKind::Pointer: address = pointerArgument(a); break;
    default: storeScalar(kind, slot, a); return;
  }
  std::memcpy(slot, &address, sizeof address);
}

// The value of a call's result as the routine declares it.
Value resultValue(const RoutineRecord* r, const uint8_t* result) {
  if (!r->hasResult) return core::makeUnset();
  if (r->result != NativeKind::String && r->result != NativeKind::Struct) return loadScalar(r->result, result);
  const void* address;
  std::memcpy(&address, result, sizeof address);
  if (!address) return core::makeNone();
  if (r->result == NativeKind::String) return core::makeString(static_cast<const char*>(address));
  if (!r->resultLayout) return core::makeNone();
  // Every call gets its own struct: earlier results keep their contents.
  StructRecord* s = newStruct(r->resultLayout);
  std::memcpy(s->data, address, (size_t)r->resultLayout->size);
  return makeStructValue(s);
}

// The implementation behind every routine! value: the running record's
// routine is the one called.
void callRoutine(Value& out, Value* args, int count) {
  const auto* r = static_cast<const RoutineRecord*>(eval::gEval.runningNative->routine);
  checkLibraryOpen(r->library);
  alignas(16) uint8_t slots[kMaxRoutineParams][8] = {};
  void* argPointers[kMaxRoutineParams];
  for (int32_t i = 0; i < r->paramCount; i++) {
    storeArgument(r->params[i], slots[i], i < count ? args[i] : core::makeNone());
    argPointers[i] = slots[i];
  }
  alignas(16) uint8_t result[16] = {};
  ffi_call(const_cast<ffi_cif*>(&r->cif), FFI_FN(r->address), result, argPointers);
  out = resultValue(r, result);
}

// The C name of make routine!'s fourth argument.
std::string routineName(const Value& name) {
  if (name.type == Type::String || name.type == Type::File) return std::string(core::textOf(name));
  return text::formText(name);
}

}  // namespace

Value makeRoutine(const Value& spec, const Value& library, const Value& nameValue) {
  if (library.type != Type::Library) core::raiseError("invalid-arg", "routine!");
  checkLibraryOpen(libraryOf(library));
  if (spec.type != Type::Block) core::raiseError("invalid-arg", "routine!");
  std::string name = routineName(nameValue);
  if (name.find('\0') != std::string::npos) core::raiseError("cannot-open", name.c_str());

  auto* r = core::gcNew<RoutineRecord>();
  r->library = libraryOf(library);
  r->address = librarySymbol(r->library, name.c_str());
  auto* params = static_cast<core::Param*>(core::gcAlloc(sizeof(core::Param) * kMaxRoutineParams));
  int32_t fixedCount = -1;  // parameters before `...`, -1 when not variadic
  const Value* cell = core::blockAt(spec);
  const int32_t n = core::seriesRemaining(spec);
  for (int32_t i = 0; i < n; i++) {
    const bool typed = i + 1 < n && cell[i + 1].type == Type::Block;
    if (isNamed(cell[i], "...") && !typed) {
      if (fixedCount < 0) fixedCount = r->paramCount;
    } else if ((cell[i].type == Type::Word || cell[i].type == Type::LitWord) && typed) {
      if (r->paramCount < kMaxRoutineParams) {
        NativeKind kind = kindOfTypeBlock(cell[i + 1]);
        if (kind == NativeKind::Unknown) core::raiseError("invalid-arg", "routine!");
        params[r->paramCount] = {cell[i].u.word.sym, core::kArgEvaluated};
        r->params[r->paramCount++] = kind;
      }
      i++;
    } else if (cell[i].type == Type::SetWord && isNamed(cell[i], "return") && typed) {
      const Value& typeBlock = cell[i + 1];
      r->result = kindOfTypeBlock(typeBlock);
      r->hasResult = r->result != NativeKind::Unknown;
      if (r->result == NativeKind::Struct && core::seriesRemaining(typeBlock) >= 2 &&
          core::blockAt(typeBlock)[1].type == Type::Block)
        r->resultLayout = layoutFromSpec(core::blockAt(typeBlock)[1]);
      i++;
    }
  }

  for (int32_t i = 0; i < r->paramCount; i++)
    r->argTypes[i] = fixedCount >= 0 && i >= fixedCount ? promotedTypeOf(r->params[i]) : ffiTypeOf(r->params[i]);
  ffi_type* resultType = r->hasResult ? ffiTypeOf(r->result) : &ffi_type_void;
  ffi_status status =
      fixedCount >= 0
          ? ffi_prep_cif_var(&r->cif, FFI_DEFAULT_ABI, (unsigned)fixedCount, (unsigned)r->paramCount, resultType,
                             r->argTypes)
          : ffi_prep_cif(&r->cif, FFI_DEFAULT_ABI, (unsigned)r->paramCount, resultType, r->argTypes);
  if (status != FFI_OK) core::raiseError("invalid-arg", "routine!");

  auto* f = core::gcNew<core::FunctionRecord>();
  f->name = core::intern(name);
  f->spec = spec;
  f->body = core::makeBlock(1);
  f->isRoutine = true;
  f->nativeIndex = -1;
  f->impl = callRoutine;
  f->routine = r;
  f->paramCount = r->paramCount;
  f->params = params;
  f->frameSize = r->paramCount;
  return core::makeFunctionValue(Type::Routine, f);
}

}  // namespace ffi

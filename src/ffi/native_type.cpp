// The table of native type names and the field size of each kind.
#include "ffi/native_type.h"
#include <strings.h>
#include "core/series.h"
#include "core/symbol.h"

namespace ffi {
namespace {

struct KindName {
  const char* name;
  NativeKind kind;
};

// "bool" is C's one-byte _Bool; "logic" and "boolean" are the 32-bit truth
// value. "long" and "float" keep their 32-bit-Windows meanings (int and
// double): declare a Linux long as int64.
constexpr KindName kKindNames[] = {
    {"integer!", NativeKind::Integer}, {"integer", NativeKind::Integer}, {"int", NativeKind::Integer},
    {"long", NativeKind::Integer},     {"int32", NativeKind::Integer},   {"word", NativeKind::Integer},
    {"char!", NativeKind::Char},       {"char", NativeKind::Char},       {"byte", NativeKind::Char},
    {"int8", NativeKind::Char},        {"logic!", NativeKind::Logic},    {"logic", NativeKind::Logic},
    {"boolean", NativeKind::Logic},    {"string!", NativeKind::String},  {"string", NativeKind::String},
    {"file!", NativeKind::String},     {"c-string", NativeKind::String}, {"struct!", NativeKind::Struct},
    {"struct", NativeKind::Struct},    {"decimal!", NativeKind::Double}, {"decimal", NativeKind::Double},
    {"float", NativeKind::Double},      {"double", NativeKind::Double},   {"pair!", NativeKind::Pair},
    {"pair", NativeKind::Pair},        {"int64", NativeKind::Int64},     {"pointer", NativeKind::Pointer},
    {"size_t", NativeKind::SizeT},     {"bool", NativeKind::Bool},
};

}  // namespace

NativeKind kindOfName(std::string_view name) {
  for (const KindName& k : kKindNames)
    if (name.size() == std::strlen(k.name) && strncasecmp(name.data(), k.name, name.size()) == 0) return k.kind;
  return NativeKind::Unknown;
}

std::string typeNameOf(const Value& first) {
  using core::Type;
  switch (first.type) {
    case Type::String: return std::string(core::textOf(first));
    case Type::Word:
    case Type::LitWord: return std::string(first.u.word.sym->view());
    case Type::Datatype: return core::typeName(first.u.code);
    case Type::Struct: return "struct!";
    default: return "";
  }
}

int32_t fieldSize(NativeKind kind) {
  switch (kind) {
    case NativeKind::Char:
    case NativeKind::Bool: return 1;
    case NativeKind::String:
    case NativeKind::Struct:
    case NativeKind::Pointer: return kPointerSize;
    case NativeKind::Double:
    case NativeKind::Pair:
    case NativeKind::Int64:
    case NativeKind::SizeT: return 8;
    default: return 4;
  }
}

}  // namespace ffi

// Native type names: the kinds of C value a struct field or a routine
// parameter holds, named by the first element of a type block, with their
// sizes in a struct.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "core/value.h"

namespace ffi {
using core::Value;

enum class NativeKind : uint8_t {
  Unknown,  // a name this layer does not know
  Integer,  // C int (32-bit)
  Char,     // 8-bit
  Logic,    // 32-bit truth value
  String,   // pointer to NUL-terminated text
  Struct,   // pointer to a struct's data (or a struct laid out in place)
  Double,
  Pair,     // struct { int32 x, y } by value
  Int64,
  Pointer,  // an address held as an integer
  SizeT,
  Bool,     // C _Bool (one byte)
};

constexpr int32_t kPointerSize = 8;

// The kind a name stands for, compared ignoring letter case.
NativeKind kindOfName(std::string_view name);
// The name a type block's first element gives: a string's text from its
// position, a word's spelling, a datatype's name, "struct!" for a struct
// value; empty for anything else.
std::string typeNameOf(const Value& first);
// Bytes a field of this kind takes in a struct (a struct kind here is a
// pointer; structs laid out in place add up their own fields).
int32_t fieldSize(NativeKind kind);

}  // namespace ffi

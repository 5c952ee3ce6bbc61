// Structs: blocks of raw memory with named, typed fields, passed to C by
// address.
//
// Layout: fields follow each other in declaration order with no padding
// (each offset is the sum of the sizes before it). Sizes: char and bool 1;
// integer, logic and unknown names 4; double, pair, int64, size_t 8; string,
// struct and pointer fields 8 (a pointer). A struct type followed by a block
// of declarations is laid out in place with the size its declarations add
// up to, using the same sizes; it reads and writes as an integer in its
// first bytes (at most four).
//
// Ownership: the data buffer and the per-field side slots live in collected,
// scanned memory. A string field's side slot holds the NUL-terminated copy
// whose address the field holds; a struct field's side slot holds the
// struct record whose data address the field holds. So while a struct is
// reachable, so is every text and struct that its fields point to. Reading
// such a field gives back the copy or the struct the script stored; an
// address C wrote into the field is never followed (declare the field as
// `pointer` to see it).
#pragma once
#include <cstdint>
#include "core/symbol.h"
#include "ffi/native_type.h"

namespace ffi {

struct StructField {
  core::Symbol* name;
  const char* typeName;  // as declared; empty when the declaration gave none
  NativeKind kind;       // Unknown names are stored as Integer
  bool inPlace;          // a nested struct laid out in place
  int32_t offset;
  int32_t size;
};

struct StructLayout {
  int32_t fieldCount;
  StructField* fields;
  int32_t size;  // total bytes
};

struct StructRecord {
  const StructLayout* layout;
  uint8_t* data;  // at least one byte
  void** owned;   // per field: its text copy or its StructRecord, or null
};

// Nested declarations deeper than this raise invalid-arg "struct!" (a spec
// block that contains itself would otherwise recurse without end).
constexpr int kMaxStructNesting = 32;
// Declarations one make may lay out, nested ones counted each time they are
// laid out; more raise invalid-arg "struct!". Nested specs shared at every
// level would otherwise multiply the work without bound. As no field takes
// more than 8 bytes, this also keeps a struct within 8 MiB.
constexpr int64_t kMaxStructDeclarations = 1 << 20;

inline StructRecord* structOf(const Value& v) { return static_cast<StructRecord*>(v.u.record); }
inline Value makeStructValue(StructRecord* r) {
  return core::makeCell(core::cellHeader(core::Type::Struct), core::pointerWord(r));
}

// The layout a spec block declares; raises invalid-arg "struct!" when it is
// not a block, nests too deep or grows too large.
const StructLayout* layoutFromSpec(const Value& spec);
// A new zero-filled struct of the layout.
StructRecord* newStruct(const StructLayout* layout);
// make struct! spec init: init a block of field values in order, or a
// binary of exactly the struct's size; anything else leaves it zero.
Value makeStruct(const Value& spec, const Value& init);

// Field access by name, ignoring letter case; false when there is no such
// field.
bool readField(const Value& structValue, const core::Symbol* name, Value& out);
bool writeField(const Value& structValue, const core::Symbol* name, const Value& v);
// The value of field i.
Value fieldValue(const StructRecord* r, int32_t i);

// first: the field names as words; second: their values; third: a binary
// copy of the data. None for other n.
Value structOrdinal(const Value& structValue, int n);

}  // namespace ffi

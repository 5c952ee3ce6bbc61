// Struct layouts from spec blocks, struct records, field reads and writes,
// and the ordinals of a struct.
#include "ffi/struct_record.h"
#include <algorithm>
#include <cstring>
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "ffi/marshal.h"

namespace ffi {
using core::Type;

namespace {

struct DeclaredType {
  NativeKind kind;
  std::string typeName;
  const Value* inPlace;  // the block of a nested struct laid out in place, or null
};

// The type a declaration's block names by its first element.
DeclaredType declaredType(const Value& typeBlock) {
  const Value* cell = core::blockAt(typeBlock);
  int32_t n = core::seriesRemaining(typeBlock);
  if (n == 0) return {NativeKind::Integer, "", nullptr};
  std::string name = typeNameOf(cell[0]);
  DeclaredType t{kindOfName(name), name, nullptr};
  if (t.kind == NativeKind::Unknown) t.kind = NativeKind::Integer;
  // Only a struct type whose second element is a block is laid out in place. A struct type without
  // that block stays an 8-byte pointer field.
  if (t.kind == NativeKind::Struct && n >= 2 && cell[1].type == Type::Block) t.inPlace = &cell[1];
  return t;
}

// Calls f(name, typeBlock) for each word or lit-word followed by a block;
// other values are skipped.
template <class F>
void eachDeclaration(const Value& spec, F&& f) {
  const Value* cell = core::blockAt(spec);
  int32_t n = core::seriesRemaining(spec);
  // The bound i + 1 < n drops a trailing name that has no block after it. The i++ on the match
  // skips the consumed block, so that block is never taken as a name.
  for (int32_t i = 0; i + 1 < n; i++) {
    bool isName = cell[i].type == Type::Word || cell[i].type == Type::LitWord;
    if (isName && cell[i + 1].type == Type::Block) {
      f(cell[i], cell[i + 1]);
      i++;
    }
  }
}

// One budget is shared by a whole layoutFromSpec call, nested recursion included. The decrement
// comes before the test, so exactly kMaxStructDeclarations declarations pass and the next one
// raises.
struct LayoutBudget {
  int64_t declarationsLeft = kMaxStructDeclarations;
  void spend() {
    if (--declarationsLeft < 0) core::raiseError("invalid-arg", "struct!");
  }
};

// Declared ahead because declaredSize and nestedSize call each other.
int64_t declaredSize(const DeclaredType& t, int depth, LayoutBudget& budget);

// The bytes the declarations of a nested spec add up to.
int64_t nestedSize(const Value& spec, int depth, LayoutBudget& budget) {
  // Top-level fields are sized at depth 0 and their first nested block at depth 1. A spec that
  // contains itself therefore raises once depth reaches 33.
  if (depth > kMaxStructNesting) core::raiseError("invalid-arg", "struct!");
  int64_t total = 0;
  eachDeclaration(spec, [&](const Value&, const Value& typeBlock) {
    budget.spend();
    total += declaredSize(declaredType(typeBlock), depth, budget);
  });
  return total;
}

int64_t declaredSize(const DeclaredType& t, int depth, LayoutBudget& budget) {
  return t.inPlace ? nestedSize(*t.inPlace, depth + 1, budget) : fieldSize(t.kind);
}

// Names are compared by canon, so letter case is ignored. With duplicate names the first field
// wins.
int32_t indexOfField(const StructRecord* r, const core::Symbol* name) {
  for (int32_t i = 0; i < r->layout->fieldCount; i++)
    if (r->layout->fields[i].name->canon == name->canon) return i;
  return -1;
}

// Stores v into field i by the field's kind.
void writeFieldAt(StructRecord* r, int32_t i, const Value& v) {
  const StructField& f = r->layout->fields[i];
  uint8_t* p = r->data + f.offset;
  // Only the first min(size, 4) bytes of an in-place struct are written. For a 10-byte nested
  // layout, bytes 4 to 9 keep their old contents.
  if (f.inPlace) {
    int32_t x = (int32_t)integerFor(v, INT32_MIN, INT32_MAX);
    std::memcpy(p, &x, std::min<int32_t>(f.size, 4));
  } else if (f.kind == NativeKind::String) {
    char* copy = nullptr;
    if (v.type != Type::None) {
      std::string scratch;
      copy = copyTextForC(textForC(v, scratch));
    }
    // The side slot keeps the new copy reachable. A none value stores a null pointer and clears
    // the slot, dropping any earlier copy.
    r->owned[i] = copy;
    std::memcpy(p, &copy, kPointerSize);
  } else if (f.kind == NativeKind::Struct) {
    // A value that is not a struct leaves both the field bytes and the side slot as they were.
    if (v.type != Type::Struct) return;
    StructRecord* target = structOf(v);
    r->owned[i] = target;
    // The field holds the target's data address, so this struct and the target share those bytes.
    std::memcpy(p, &target->data, kPointerSize);
  } else {
    storeScalar(f.kind, p, v);
  }
}

}  // namespace

const StructLayout* layoutFromSpec(const Value& spec) {
  if (spec.type != Type::Block) core::raiseError("invalid-arg", "struct!");
  LayoutBudget budget;
  core::GcVector<StructField> fields;
  int64_t offset = 0;
  eachDeclaration(spec, [&](const Value& name, const Value& typeBlock) {
    budget.spend();
    DeclaredType t = declaredType(typeBlock);
    int64_t size = declaredSize(t, 0, budget);
    // The int32 casts hold because the declaration budget caps a struct at 8 MiB.
    fields.push_back({name.u.word.sym, core::gcStrdup(t.typeName.c_str()), t.kind, t.inPlace != nullptr,
                      (int32_t)offset, (int32_t)size});
    offset += size;
  });
  auto* layout = core::gcNew<StructLayout>();
  layout->fieldCount = (int32_t)fields.size();
  // At least one element is allocated, so a spec with no declarations still gets a field array.
  layout->fields = static_cast<StructField*>(core::gcAlloc(sizeof(StructField) * std::max<size_t>(fields.size(), 1)));
  std::copy(fields.begin(), fields.end(), layout->fields);
  layout->size = (int32_t)offset;
  return layout;
}

StructRecord* newStruct(const StructLayout* layout) {
  auto* r = core::gcNew<StructRecord>();
  r->layout = layout;
  r->data = static_cast<uint8_t*>(core::gcAlloc(std::max(layout->size, 1)));
  r->owned = static_cast<void**>(core::gcAlloc(sizeof(void*) * std::max(layout->fieldCount, 1)));
  return r;
}

Value makeStruct(const Value& spec, const Value& init) {
  StructRecord* r = newStruct(layoutFromSpec(spec));
  if (init.type == Type::Block) {
    const Value* cell = core::blockAt(init);
    // Init values pair with fields by position. Extra values are ignored, and fields past the last
    // value stay zero.
    int32_t n = std::min(core::seriesRemaining(init), r->layout->fieldCount);
    for (int32_t i = 0; i < n; i++) writeFieldAt(r, i, cell[i]);
  } else if (init.type == Type::Binary && r->layout->size > 0 && core::seriesRemaining(init) == r->layout->size) {
    std::memcpy(r->data, core::textOf(init).data(), r->layout->size);
  }
  return makeStructValue(r);
}

Value fieldValue(const StructRecord* r, int32_t i) {
  const StructField& f = r->layout->fields[i];
  const uint8_t* p = r->data + f.offset;
  if (f.inPlace) {
    int32_t x = 0;
    std::memcpy(&x, p, std::min<int32_t>(f.size, 4));
    return core::makeInteger(x);
  }
  // String and struct fields are read from the side slot, never from the address in the data
  // bytes.
  if (f.kind == NativeKind::String)
    return r->owned[i] ? core::makeString(static_cast<const char*>(r->owned[i])) : core::makeNone();
  if (f.kind == NativeKind::Struct)
    return r->owned[i] ? makeStructValue(static_cast<StructRecord*>(r->owned[i])) : core::makeNone();
  return loadScalar(f.kind, p);
}

bool readField(const Value& structValue, const core::Symbol* name, Value& out) {
  const StructRecord* r = structOf(structValue);
  int32_t i = indexOfField(r, name);
  if (i < 0) return false;
  out = fieldValue(r, i);
  return true;
}

bool writeField(const Value& structValue, const core::Symbol* name, const Value& v) {
  StructRecord* r = structOf(structValue);
  int32_t i = indexOfField(r, name);
  if (i < 0) return false;
  writeFieldAt(r, i, v);
  return true;
}

Value structOrdinal(const Value& structValue, int n) {
  const StructRecord* r = structOf(structValue);
  const int32_t count = r->layout->fieldCount;
  if (n == 3) return core::makeBinary(r->data, (size_t)r->layout->size);
  if (n != 1 && n != 2) return core::makeNone();
  // A capacity of at least one lets a struct with no fields still yield an empty block.
  Value block = core::makeBlock(std::max(count, 1));
  for (int32_t i = 0; i < count; i++)
    core::appendCell(block.u.series,
                     n == 1 ? core::makeWordSym(Type::Word, r->layout->fields[i].name) : fieldValue(r, i));
  return block;
}

}  // namespace ffi

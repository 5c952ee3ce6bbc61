// Reading face objects: a field by name, with the type checks every reader
// of faces needs (a missing field or one of another type counts as absent).
#pragma once
#include <algorithm>
#include <cmath>
#include "core/context.h"
#include "core/symbol.h"
#include "core/value.h"

namespace image {

// Face numbers are kept within 32 bits so that sums of sizes cannot overflow.
constexpr int64_t kFaceNumberLimit = int64_t(1) << 31;

// The field of an object (letter case ignored), or null for a non-object or
// a missing field.
inline const core::Value* fieldOf(const core::Value& object, const char* name) {
  if (object.type != core::Type::Object) return nullptr;
  return core::findValue(object.u.context, core::intern(name));
}
// The field when it has type t, else null.
inline const core::Value* typedField(const core::Value& object, const char* name, core::Type t) {
  const core::Value* v = fieldOf(object, name);
  return v && v->type == t ? v : nullptr;
}
inline int64_t limitFaceNumber(int64_t v) { return std::clamp(v, -kFaceNumberLimit, kFaceNumberLimit); }
// A pair field's x and y, or false.
inline bool pairField(const core::Value& object, const char* name, int64_t& x, int64_t& y) {
  const core::Value* v = typedField(object, name, core::Type::Pair);
  if (!v) return false;
  x = limitFaceNumber(v->u.pair.x);
  y = limitFaceNumber(v->u.pair.y);
  return true;
}

}  // namespace image

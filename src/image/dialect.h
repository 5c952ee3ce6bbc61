// Reading the blocks of the draw dialect and of face effects: words compared
// by name without regard to case, and colours from tuples.
#pragma once
#include "core/symbol.h"
#include "core/value.h"
#include "image/raster.h"

namespace image {

// True for a word! spelled like name, letter case ignored.
inline bool isWordNamed(const core::Value& v, const char* name) {
  return v.type == core::Type::Word && v.u.word.sym->canon == core::intern(name)->canon;
}

// The first three components of a tuple; black for any other value.
inline Colour colourOf(const core::Value& v) {
  if (v.type != core::Type::Tuple) return {0, 0, 0};
  return {v.u.bytes[0], v.u.bytes[1], v.u.bytes[2]};
}

}  // namespace image

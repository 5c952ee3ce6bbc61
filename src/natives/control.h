// Argument checks shared by the control natives' files.
#pragma once
#include "core/error.h"
#include "core/value.h"

namespace natives {

// A block argument that a native runs as code: block! or paren!, else
// expect-arg naming the native and the argument.
inline void requireBlock(const core::Value& v, const char* native, const char* arg) {
  if (v.type != core::Type::Block && v.type != core::Type::Paren) core::raiseExpectArg(native, arg, "block!");
}

}  // namespace natives

// Routines: one exported C function of a library with a declared
// signature, callable like any function. The call interface is prepared
// with libffi once, when the routine is made; each call converts its
// arguments by the parameters' native kinds (see marshal.h).
#pragma once
#include "core/value.h"

namespace ffi {
using core::Value;

// At most this many parameters are declared; later ones are ignored.
constexpr int kMaxRoutineParams = 16;

// make routine! spec library name. The spec declares parameters as a word
// followed by a type block, the result as `return:` followed by a type
// block (a struct type may carry the result's declarations as a second
// block), and the start of a variadic C function's variable parameters with
// the word `...`. Raises invalid-arg "routine!" for a spec that is not a
// block or a parameter of unknown type, invalid-arg "library!" for a
// released library and cannot-open with the name for a missing symbol.
Value makeRoutine(const Value& spec, const Value& library, const Value& name);

}  // namespace ffi

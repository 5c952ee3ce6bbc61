// Objects: making an object from a spec block (optionally from a prototype,
// whose entries are copied deeply and whose functions are cloned).
#pragma once
#include "core/context.h"
#include "core/value.h"

namespace eval {
using core::Context;
using core::Value;

// make object! spec / make prototype spec. Returns an object! cell.
Value makeObjectFromSpec(const Value& spec, Context* prototype);
// True when v is an object whose context holds __port set to true.
bool isPortObject(const Value& v);

}  // namespace eval

// Find equality: the match test of find, select and the set natives.
#pragma once
#include "core/value.h"

namespace natives {

// True when `candidate` (taken from a series) matches `sought`: a datatype
// matches values of that type; without `caseSensitive`, chars and strings
// match ignoring letter case; otherwise the equality of equal? decides.
bool findEqual(const core::Value& candidate, const core::Value& sought, bool caseSensitive);

}  // namespace natives

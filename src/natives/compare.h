// Equality and ordering of values: the relations behind equal?, strict-equal?,
// same? and the ordering natives, shared by searching, sorting, the set
// natives and path selection.
#pragma once
#include "core/value.h"

namespace natives {
using core::Value;

// equal?: numbers across integer!/decimal! by value, text byte for byte
// (case counts), words by spelling ignoring case.
bool valuesEqual(const Value& a, const Value& b);
// strict-equal?: same datatype and exactly equal content.
bool valuesStrictEqual(const Value& a, const Value& b);
// same?: identity (same series and position, same context, or equal immediates).
bool valuesSame(const Value& a, const Value& b);
// Three-way ordering used by lesser?/greater? and sort: <0, 0, >0.
// `caseSensitive` selects case-sensitive text comparison.
int compareValues(const Value& a, const Value& b, bool caseSensitive = true);

}  // namespace natives

// Conversions shared by `to`, the to-* natives and `make`: one converter per
// target datatype, and the rule that reads a date from a block.
#pragma once
#include <cstdint>
#include "core/value.h"

namespace natives {
using core::Type;
using core::Value;

// `to` for a target type code: the value converted, or the default value
// of that target; a target with no converter gives the value unchanged.
Value convertTo(int code, const Value& v);

// Date from a block or paren: day, month, year (or year, month, day when the
// first number is above 99), an optional time of day and an optional zone.
// False when the elements do not describe a date.
bool dateFromBlock(const Value& block, Value& out);

// A number from an element of a tuple, pair, time or date block: an integer
// as is, a decimal rounded half away from zero, a char its code, else 0.
int64_t elementNumber(const Value& v);

// A new series of type t holding the formed text of v.
Value formedAs(Type t, const Value& v);

}  // namespace natives

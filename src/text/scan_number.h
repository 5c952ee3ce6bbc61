// Number-shaped literals of the scanner: integer, decimal, time, date, pair,
// tuple and money. Each reader leaves the cursor just after what it used.
#pragma once
#include "core/value.h"

namespace text {

// number: [sign] digits (":" time | "-"/"/" date | "." decimal-or-tuple |
// exponent | "x" pair | nothing: integer), or [sign] "." digits (decimal).
// `p` is on a sign, a digit or a dot; false (p unchanged) when no number
// starts there, so the token is a word.
bool scanNumber(const char*& p, const char* end, core::Value& out);

// money: "$" [sign] digits ["." digits] [exponent]. `p` is on the "$";
// false (p unchanged) when no number follows it.
bool scanMoney(const char*& p, const char* end, core::Value& out);

}  // namespace text

// Mold and form: values to text. Mold writes source form that the scanner
// reads back; form writes the human-readable text used by print and joins.
#pragma once
#include <string>
#include "core/series.h"
#include "core/value.h"

namespace text {
using core::Value;

// MoldAll is mold that `load` gives back equal: none, logic and unset in
// their construction forms (#[none]), money with every decimal it holds.
enum class MoldMode { Form = 0, Mold = 1, MoldAll = 2 };

// Each writer raises stack-overflow for values nested beyond its limit.
// Appends the text of v to an output text series.
void writeValue(core::Series* out, const Value& v, MoldMode mode);
// A new string! holding the text.
Value moldToString(const Value& v, MoldMode mode);
// The text as a std::string (diagnostics, the console, error messages).
std::string moldToText(const Value& v, MoldMode mode);
inline std::string moldText(const Value& v) { return moldToText(v, MoldMode::Mold); }
inline std::string formText(const Value& v) { return moldToText(v, MoldMode::Form); }

}  // namespace text

// The scanner: source text to values. It never raises: text that fits no
// literal form becomes a word, and unterminated forms end with the text.
#pragma once
#include <string_view>
#include "core/value.h"

namespace text {
using core::Value;

// Reads every value of the text into a new block carrying the loaded-text
// flag. When `header` is given, a leading `plexa [...]` pair is taken off and
// stored there (none when absent); without it the pair is also taken off.
Value scanText(std::string_view source, Value* header = nullptr);
// Reads one value starting at `cursor` (advanced past it); the end of text
// or a closing `)`/`]` gives unset (the end marker).
Value scanValue(const char*& cursor, const char* end);

}  // namespace text

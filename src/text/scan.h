// The scanner: source text to values. It never raises: text that fits no
// literal form becomes a word, and unterminated forms end with the text.
#pragma once
#include <string_view>
#include "core/gc.h"
#include "core/value.h"

namespace text {
using core::Value;

// Where a scanned value began: the series it was appended to and its byte
// offset in the text. Each series' values are listed in order.
struct ValueStart {
  core::Series* series;
  int32_t offset;
};
using ValueStarts = core::GcVector<ValueStart>;

// Reads every value of the text into a new block carrying the loaded-text
// flag. When `header` is given, a leading `plexa [...]` pair is taken off and
// stored there (none when absent); without it the pair is also taken off.
// When `starts` is given it receives where every value in the result began.
Value scanText(std::string_view source, Value* header = nullptr, ValueStarts* starts = nullptr);
// Reads one value starting at `cursor` (advanced past it); the end of text
// or a closing `)`/`]` gives unset (the end marker).
Value scanValue(const char*& cursor, const char* end);

}  // namespace text

// The scanner: source text to values. Reading data never raises: text that
// fits no literal form becomes a word, and unterminated forms end with the
// text. Reading code checks that brackets and strings are closed.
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
// Code (a script, `do` of text, a --do line) is read with Reading::Code: a
// block, paren, string or braced string left open, or a `]`/`)` with nothing
// to close, then raises `syntax` with what is wrong and its line ("missing
// ]", "line 3") instead of being read leniently; `firstLine` is the number
// of the text's first line.
enum class Reading { Data, Code };
Value scanText(std::string_view source, Value* header = nullptr, ValueStarts* starts = nullptr,
               Reading reading = Reading::Data, int32_t firstLine = 1);
inline Value scanCode(std::string_view source, Value* header = nullptr) {
  return scanText(source, header, nullptr, Reading::Code);
}
// Reads one value starting at `cursor` (advanced past it); the end of text
// or a closing `)`/`]` gives unset (the end marker).
Value scanValue(const char*& cursor, const char* end);

}  // namespace text

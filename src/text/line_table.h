// Line tables: for the texts of scripts, the line each value was read from,
// so that an error report can say where the failing code is written. A
// table is built once per loaded text, beside its blocks (values carry no
// line of their own), and only for scripts, never for data or the
// embedded start-up scripts.
#pragma once
#include <cstdint>
#include <string_view>
#include "core/series.h"
#include "core/value.h"
#include "text/scan.h"

namespace text {

// Tables kept besides the main script's: the newest loaded texts (a script
// that loads files over and over keeps only these).
constexpr int kRecentSources = 64;

enum class SourceKind {
  MainScript,  // kept for the whole run
  Loaded,      // one of the recent texts
};

// Scans like scanText and keeps a line table for the result. `name` is the
// file shown in reports (null for text typed or given on the command line);
// `firstLine` is the line number of the text's first line. Script files and
// --do lines are read as code (unclosed brackets raise syntax), console
// lines as data.
core::Value scanSource(std::string_view source, const char* name, int32_t firstLine, SourceKind kind,
                       Reading reading, core::Value* header = nullptr);

struct SourceLine {
  const char* name;  // null when the text came from no file
  int32_t line;
};
// Where cell `index` of series s was read, when s came from a text with a
// line table (the nearest earlier cell's line for cells added later).
bool findSourceLine(const core::Series* s, int32_t index, SourceLine& out);

}  // namespace text

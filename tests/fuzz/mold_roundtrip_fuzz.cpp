// Fuzz target for the mold/load round trip: the values scanned from any text,
// once molded, scan back to values that mold to the very same text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "text/mold.h"
#include "text/scan.h"

namespace {

constexpr size_t kReportContext = 40;  // characters shown on each side of a difference

// The values of a scanned text in a plain block, so that mold writes no
// loaded-text line break and the text scans back to one block.
core::Value plainBlockOf(const core::Value& scanned) {
  const core::Series* s = scanned.u.series;
  core::Value block = core::makeBlock(s->length + 1);
  for (int32_t i = 0; i < s->length; ++i) core::appendCell(block.u.series, s->cells()[i]);
  return block;
}

// Mold of the one block that `text` holds (empty when it holds something else).
std::string remold(const std::string& text) {
  core::Value scanned = text::scanText(text);
  const core::Series* s = scanned.u.series;
  if (s->length != 1 || s->cells()[0].type != core::Type::Block) return std::string();
  return text::moldText(s->cells()[0]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  GC_INIT();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  std::string first, second;
  try {
    first = text::moldText(plainBlockOf(text::scanText(source)));
    second = remold(first);
  } catch (const core::ScriptError&) {
    return 0;  // nesting too deep for the scanner or the molder
  }
  if (first != second) {
    size_t at = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin();
    size_t from = at < kReportContext ? 0 : at - kReportContext;
    std::fprintf(stderr, "mold round trip differs at %zu\nfirst:  %s\nsecond: %s\n", at,
                 first.substr(from, 2 * kReportContext).c_str(), second.substr(from, 2 * kReportContext).c_str());
    std::abort();
  }
  return 0;
}

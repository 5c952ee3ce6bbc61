// Fuzz target: `load` of arbitrary bytes (image sniffing, then the scanner
// and the single-value rule) never crashes; errors are allowed.
#include <cstddef>
#include <cstdint>
#include "core/series.h"
#include "fuzz_world.h"

namespace {
core::Value gCode;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzworld::build();
  gCode = text::scanText("load fuzz-data");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzworld::setGlobal("fuzz-data", core::makeBinary(data, size));
  fuzzworld::run(gCode);
  return 0;
}

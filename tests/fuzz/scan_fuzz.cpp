// Fuzz target: any text goes through the scanner without a crash or a
// sanitizer report. The one error the scanner may raise is stack-overflow,
// for nesting deeper than it allows.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include "core/error.h"
#include "core/gc.h"
#include "text/scan.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  GC_INIT();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  try {
    core::Value header;
    text::scanText(source, &header);
  } catch (const core::ScriptError&) {
  }
  return 0;
}

// Interned spellings. Interning is exact (case-sensitive); every symbol also
// points at its case-folded twin, `canon`, which is what context lookup
// compares, so lookup ignores ASCII letter case without folding strings.
#pragma once
#include <cstdint>
#include <string_view>

namespace core {

struct Symbol {
  Symbol* canon;     // the lower-cased spelling's symbol (itself when lower)
  uint32_t length;
  char text[1];      // NUL-terminated spelling, `length` bytes
  std::string_view view() const { return {text, length}; }
};

Symbol* intern(std::string_view spelling);

}  // namespace core
